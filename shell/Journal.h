#pragma once
// The report of a run: the whole RTF report drawn in a picture box that scrolls, shown at its
// end, a picture of the mark, a cheer for a perfect mark, and an export to "Bilan.rtf" opened
// for printing.
//
// Request (TexteEchange): DemandeJournal, "[TEXTE_RTF]" with the body on one line ("¬" for CR LF)
// and "[ASPECT_FENETRE]".
#include <QDialog>

class BoiteImage;
class QLabel;
class QScrollArea;

// The RTF head put in front of every report body: Arial, red as colour 1, green as colour 2.
extern const QString EnteteRTFJournal;

// The digit (0 to 5) of the mark picture for a report body; -1 when it holds no mark out of 10.
int ChiffreImageScore(const QString& corps, int* noteSur10 = nullptr);

class Journal : public QDialog {
    Q_OBJECT
public:
    explicit Journal(QWidget* parent = nullptr);

    // Writes "Bilan.rtf" in the documents folder and opens it with its associated program.
    void Imprime();

    // The box scrolled to the report's end.
    void AfficheFin();

private:
    QString corps_;
    QScrollArea* defilement_ = nullptr;
    BoiteImage* saisieTexte_ = nullptr;
    QLabel* imageScore_ = nullptr;
};
