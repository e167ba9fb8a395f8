#pragma once
// ExoCalculReflechi, mental-calculation writing ("Calcul réfléchi"): on each page a picture is
// shown for a short time after a countdown, then hidden; the pupil writes the matching
// arithmetic writing in letter slots. Btn_Flash shows the picture again, at the cost of a help.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's: Texte.Exercice
// (the accepted writings, "|"-separated; "{...}" given, "[...]" one slot), Texte.Clavier (kept
// only with Flag.IntrusF/M/D), Flag.EvalInterprete (its presence alone makes the page
// interpreted), Data.DureeAffichageF/M/D (the display time in tenths of a second),
// Data.ChaineSonore.Fichier with its volumes (the item sound, after the instruction and on a
// click on the picture).
//
// Scoring: a wrong try costs Int(slots to find / 3) + 1 errors; at the end of a counted page
// the slots to find are added to the items, and the errors are lowered to them before they
// count.
#include "exercises/words/ExoLettres.h"

class CadreArrondi;
class QTimer;

class ExoCalculReflechi : public ExoLettres {
public:
    explicit ExoCalculReflechi(QWidget* parent = nullptr);

    // Shows the picture again after a countdown, for the display time; one help, counted or not.
    void Btn_Flash_Click();
    // The end of the display time: the picture hides.
    void minuterie1_Timer();

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void Recommence() override;
    SonPaquet SonItem() const override;
    void ApresSonsPage() override;
    void Dessin_Click() override;

    QPushButton* Btn_Flash;
    CadreArrondi* Cadre_Correction;
    QTimer* minuterie1;

    // The page's values.
    QString exercice_;
    ClavierPage clavierPage_;
    bool interprete_ = false;
    int dureeMs_ = 0;
    SonPaquet chaine_;

private:
    // The picture shown with a countdown: the frame blinks in blue with "pointe" three times,
    // then "accroc", each waited for.
    void CompteARebours();
    // Starts the display time, never at 0 (the picture then stays).
    void LanceMinuterie();
    bool AvecImage() const;
    void MontreClavier(bool visible);

    bool minuterieDue_ = false;
};
