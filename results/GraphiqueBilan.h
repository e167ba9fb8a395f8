#pragma once
// The one-page PDF bar chart "Bilan.pdf" of the results windows, drawn with a new daROZ writer:
// a title, a subtitle, one line of text for each result or pupil with a small bar to its left,
// at most 70 lines, and the publisher's web page as a footer.
//
// Both windows draw the same page; what differs is given here. Page coordinates are points on
// A4 portrait (595 x 842), y from the top. A bar p points wide ends at x = 122 (the writer puts
// a cell 3 points left of the x it is given) and grows to the left.
#include <QList>
#include <QString>

struct GraphiqueBilan {
    // Document information.
    QString titreDocument;
    QString createur;
    QString sujet;
    // The page.
    QString titre;            // bold 16 at (20, 45)
    QString sousTitre;        // regular, at x 160
    int tailleSousTitre = 12;
    double ySousTitre = 61;
    double premiereLigne = 75;  // y of the first line; the next ones 10 points lower
    int barreMinimum = 0;       // a bar is at least this many points wide
    double ecartPied = 5;       // the footer stands this far below the line after the last
    struct Ligne {
        QString texte;
        int pourcent = 0;
    };
    QList<Ligne> lignes;        // in the order they are drawn, the first at the top
};

inline constexpr int kLignesGraphique = 70;

// Writes the chart in place of the file. "" once written; otherwise the writer's reason, and
// an earlier file of that name stays whole.
QString EcritGraphiqueBilan(const GraphiqueBilan& graphique, const QString& chemin);

class QWidget;

// Writes "Bilan.pdf" in the documents folder under the busy pointer, then asks whether to open
// it (the folder named as the window shows it), or warns with the writer's reason.
void ExporteGraphique(QWidget* fenetre, const GraphiqueBilan& graphique, const QString& dossierAffiche);
