#pragma once
// ExoReconstitution, the text reconstitution: the words of a text are hidden, each shown as a row
// of "_" (or of bullets, one per letter); the pupil types one word at a time in the typing bar
// and validates it with Btn_Vérifier ("BtnT_Placer"), Enter or the space key. A word of the text is
// revealed wherever it occurs; any other word goes into the trash list and counts as an error. A
// limited number of flashes show the whole text for a moment. The page ends when every word is
// found, or on "Langue au chat", which shows the missed words in red. A text longer than its
// area scrolls; a text of more pieces than kMorceauxTexteMaxi refuses its page.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's: those of
// LitPageReconstitution (ModeleReconstitution.h). The text's state is TexteReconstitution.
#include "exercises/frame/ExoCommun.h"
#include "exercises/words/ModeleReconstitution.h"

class QLineEdit;
class QListWidget;
class QScrollArea;
class QTimer;

class ExoReconstitution : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoReconstitution(QWidget* parent = nullptr);

    const TexteReconstitution& Texte() const { return texte_; }
    const PageReconstitution& PageTexte() const { return page_; }
    int FlashsUtilises() const { return flashsUtilises_; }
    // The time of the flash running, ms.
    int DureeFlash() const { return dureeFlash_; }

    // Lays out the text labels, the hidden words shown (montrer) or hidden.
    void PlaceMots(bool montrer);

    QLabel* EtiqConsigne;
    QLabel* Dessin;
    QFrame* Support_Saisie;
    QPushButton* Btn_Flash;
    QLabel* Etiq_NombreFlash;
    QLineEdit* Saisie_Mot;
    QScrollArea* ZoneTexte;
    QList<QLabel*> EtiqMot;
    QListWidget* Liste_poubelle;
    QLabel* ImagePoubelle;
    QLabel* Etiq_NbMotsRejetés;
    QTimer* minuterie;

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    // The word typed, then the words of the text found and the words thrown away.
    QStringList EtatReponse() const override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Btn_Flash_Click();
    void minuterie_Timer();
    // The label takes what its word shows now.
    void RendMot(int index, bool montrer);
    void MontrePoubelle(bool visible);
    // The report lines of a counted page that ends: the trash, the flashes.
    void LignesFinPage();

    PageReconstitution page_;
    TexteReconstitution texte_;
    QWidget* contenu_;  // the labels' sheet inside ZoneTexte
    int flashsUtilises_ = 0;
    int dureeFlash_ = 0;
    bool enVerification_ = false;
};
