#pragma once
// The document reader: one page with its explanation, picture and spoken instruction, a PDF to
// open, and above all a text read in the page-turner, timed, whose reading speed is scored.
//
// Request (TexteEchange): DemandeExercice. Answer: the completed result record after a reading;
// "" after Esc, Quitter, a reading left without the page-turner's "ok", or a package that cannot
// be used (the pupil is told why first); the request as it was when the window is closed from
// its title bar before any reading.
#include "exercises/frame/PageExercice.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class BoiteImage;
class QLabel;
class QPainter;
class QPushButton;

class ExoDocument : public QDialog {
    Q_OBJECT
public:
    explicit ExoDocument(QWidget* parent = nullptr);

    // The page of the package, as read at load.
    struct Page {
        FichierPaquet document;   // Data.DocumentFichier
        FichierPaquet pdf;        // Data.PDFFichier
        SonPaquet consigne;       // Data.ConsigneSonore.*
        FichierPaquet image;      // Data.ImageFichier
        FichierPaquet explication;  // Data.Explication.Fichier
    };
    const Page& page() const { return page_; }

    // The timed reading: the page-turner, then the record when the pupil left it with "ok".
    void LitDocument();
    // Opens the page's PDF, once per visit.
    void AfficheBtnPDF();

    // How long the reading took, for tests (the page-turner's own time otherwise).
    void FixeChronometre(std::function<qint64()> chronometre) { chronometre_ = std::move(chronometre); }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void LitEcran();
    void EcranInitialiser();
    void AfficheEcran();
    void Icones_Actives(bool actif);
    // Esc: closes with an empty TexteEchange.
    void FermeParEchap();
    // The instruction line, the line above the buttons and the page dots.
    void Dessine(QPainter& peintre) const;

    Page page_;
    QString texteBilan_;
    bool pagesLues_ = false;
    int voyants_ = 0;
    QWidget* calque_ = nullptr;
    std::function<qint64()> chronometre_;
    BoiteImage* afficheRTF_ = nullptr;
    QLabel* dessin_ = nullptr;
    QPushButton* afficherTXT_ = nullptr;
    QPushButton* afficherPDF_ = nullptr;
    QPushButton* consigneOrale_ = nullptr;
    QPushButton* abandonner_ = nullptr;
};
