#pragma once
// The linking page without a screen: the pair list, the deal of the texts into rows, the
// pupil's clicks and the judgement of the joined rows.
//
// A row holds a left text and a right text that move between rows as the pupil joins them. A
// row is separate, joined, or judged right ("trouvé"), which is final.
#include <QList>
#include <QString>
#include <QStringList>

// A pair as a line of Texte.Exercice gives it: the left text, "|", the right text.
struct PaireRelier {
    QString gauche;
    QString droite;
};

// The line cut at its first "|" (so the right text may hold "|").
PaireRelier CoupePaire(const QString& ligne);

// The pair list of the page: the text cut at every line feed, each line trimmed; blank lines,
// lines without "|" and lines equal to one already listed (letter case ignored) left out;
// sorted as the sorted lists of the program sort.
QStringList ListePaires(const QString& texteExercice);

// The rows that receive the texts of each entry: entry k puts its left text on row gauche[k]
// and its right text on row droite[k]. With two entries or more, gauche[k] differs from
// droite[k] for every k (the left order is drawn again until it does).
struct DonneRelier {
    QList<int> gauche;
    QList<int> droite;
};
DonneRelier MelangeRelier(int n);

// What a click did.
enum class EffetClic {
    Rien,       // a judged row, or clicks ignored
    Decroche,   // a joined row separated ("annule")
    Selection,  // the clicked label selected ("pointe")
    Accroche,   // the clicked text moved to the selected row, which is now joined ("accroc")
};

struct ClicRelier {
    EffetClic effet = EffetClic::Rien;
    int rang = -1;         // the row that changed
    int ancienneSelection = -1;  // Selection: the label of this column that lost the selection
};

// The verdict of a row at a check.
enum class Verdict { Juste, Faux, Complete };
struct JugementRang {
    int rang = 0;
    Verdict verdict = Verdict::Juste;
};

class PlateauRelier {
public:
    struct Rang {
        QString gauche;
        QString droite;
        bool accroche = false;
        bool trouve = false;
    };

    // The page's pairs, in list order; no row yet.
    void Prepare(const QStringList& paires);
    // Show-first: row k holds entry k, joined.
    void MontreSolution();
    // The deal (Mélange): every row separated and not judged, the texts dealt as the draw says.
    void Melange(const DonneRelier& donne);

    // The pupil's clicks on a label of row r.
    ClicRelier ClicGauche(int r) { return Clic(r, true); }
    ClicRelier ClicDroit(int r) { return Clic(r, false); }

    // Every row is joined (also without rows): the check may be asked for.
    bool TesteFin() const;

    // The judgement: every joined row not yet judged, in row order, is judged right when its
    // left text, "|" and its right text is a pair of the list (exactly); a wrong row is
    // separated. With final set, every row still not judged then gets the right text of the
    // first pair whose left text is its own, joined and judged. Returns the verdicts in order.
    QList<JugementRang> Verifie(bool final);

    const QList<Rang>& Rangs() const { return rangs_; }
    int NombreRangs() const { return static_cast<int>(rangs_.size()); }
    int SelectionGauche() const { return selGauche_; }
    int SelectionDroite() const { return selDroite_; }
    void Deselectionne() { selGauche_ = selDroite_ = -1; }

private:
    ClicRelier Clic(int r, bool gauche);

    QStringList liste_phrases_;
    QList<Rang> rangs_;
    int selGauche_ = -1;
    int selDroite_ = -1;
};
