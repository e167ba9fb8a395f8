#pragma once
// The sentence reordering page without a screen: the elements cut at "/", the pool line and the
// answer line (left positions in twips), the clicks that move a label between them, the
// exchange of equal captions and the check's walk along the answer line.
//
// Labels 0 to N - 1 hold the elements in sentence order; the labels after them hold the
// intruders.
#include <QList>
#include <QString>
#include <QStringList>

// The elements of a "/"-separated text: a final "/" is optional, an empty element between two
// "/" is kept, an empty text gives one empty element.
QStringList DecoupeElements(const QString& texte);

// The state a label's tag holds.
enum class EtatEtiquette {
    Neuve,  // just built
    EnJeu,  // in play; xPool is where it returns when sent back
    Placee, // accepted at its place on the answer line ("Placé")
    Figee,  // frozen: shown solution, rejected intruder, finished page ("Figé")
};

struct EtiquetteOrdre {
    QString texte;
    int largeur = 0;  // twips
    bool intrus = false;
    EtatEtiquette etat = EtatEtiquette::Neuve;
    bool surReponse = false;  // on the answer line, else on the pool line
    int x = 0;                // left, twips
    int xPool = 0;
    bool juste = false;    // accepted: green
    bool rejete = false;   // rejected intruder: red, struck through
    bool donnee = false;   // shown by the give-up: red
    bool barree = false;   // struck through
};

// What a check did.
struct VerificationOrdre {
    QList<int> acceptees;  // labels newly accepted, in order (one "reussi" each)
    int erreur = -1;       // the label of the error, -1 when none
    QString texteErreur;   // its caption, with " (intrus)" for an intruder
    bool finie = false;    // the page is over
};

class PhraseOrdre {
public:
    static constexpr int kGauche = 300;  // left end of both lines
    static constexpr int kEcart = 45;    // between pool labels, and in the give-up's solution

    // Builds the labels: the elements, then the intruders; largeurs gives each caption's width.
    void Prepare(const QStringList& elements, const QStringList& intrus, const QList<int>& largeurs);
    // Show-first: every element frozen on the answer line, packed from the left.
    void MontreSolution();
    // The start: every label back in play (the shown solution ends), laid on the pool line.
    void Commence(const QList<int>& ordre);
    // The labels not yet placed laid on the pool line in the order given (label indexes).
    void Melange(const QList<int>& ordre);
    // A click on a label: true when it moved (false for a placed or frozen label).
    bool Clic(int i);
    // Every element stands on the answer line.
    bool Fini() const;
    // The labels of the answer line, left to right.
    QList<int> LigneReponse() const;
    // Equal captions on the answer line exchange places into index order; true when any did.
    bool F_OrdonneHomonymes();
    // The check; with final the missing elements are shown and the page ends.
    VerificationOrdre Verifie(bool final);

    const QList<EtiquetteOrdre>& Etiquettes() const { return etiquettes_; }
    int N() const { return n_; }
    int Placees() const { return placees_; }
    int Erreurs() const { return erreurs_; }

private:
    void Tasse();

    QList<EtiquetteOrdre> etiquettes_;
    int n_ = 0;
    int placees_ = 0;
    int erreurs_ = 0;
};
