#pragma once
// ExoCopieMots, word copying: each exercise page is a series of words (Btn_Suite walks it in the
// state "Série"); for each word the pupil may see its picture, hear its sound and see its model
// flashed, then writes it on the letter-slot keyboard. The page scores the share of its words
// written without any error.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's and the
// keyboard's (ExoLettres.h): every key whose name begins with "Texte.Mot" (one word each, a
// keyed text whose lines are separated by "¬": [MOT] the word with its markup, [IMAGE], [SON],
// [INDICE] the model and report text, [MOT] without markup when empty), Flag.Melange,
// Flag.MontrerAvantDeCommencer and Flag.MontrerF/M/D (flash the model before each word),
// Flag.AideF/M/D (the model may be flashed again), Flag.RecommenceF/M/D (a word judged with an
// error comes back at the end of the series).
#include "exercises/words/ExoLettres.h"

class QTimer;

// A word of a series.
struct DescripteurMot {
    QString mot;          // [MOT], with its markup
    FichierPaquet image;  // [IMAGE]
    FichierPaquet son;    // [SON]
    QString indice;       // [INDICE], or [MOT] without its markup
};
DescripteurMot LitDescripteurMot(const QString& texte);

// How long the model shows, in ms: t x (L - L / 5) for an [INDICE] of L characters, t being 500
// at level "F", 200 at "M" and 100 at "D".
qint64 DureeFlash(const QString& niveau, qint64 longueur);

// Shuffles the items in place: their indexes, written "0000", shuffled by blocks of four, then
// item k swapped with the item of the k-th index.
void MelangeListe(QStringList& liste);

class ExoCopieMots : public ExoLettres {
public:
    explicit ExoCopieMots(QWidget* parent = nullptr);

    // The eye button shows the model again.
    void Btn_Flash_Click();
    // The end of a flash.
    void minuterie1_Timer();

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    SonPaquet SonItem() const override;
    void ApresSonsPage() override;
    void Dessin_Click() override;

    QLabel* Etiq_NbMots;
    QPushButton* Btn_Flash;
    QTimer* Minuterie1;
    DescripteurMot motCourant_;

private:
    void Clignote();

    ClavierPage clavierPage_;
    bool melange_ = false;
    bool flash_ = false;
    bool aide_ = false;
    bool recommence_ = false;
};
