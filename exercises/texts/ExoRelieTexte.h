#pragma once
// ExoRelieTexte: the linking exercise. The page holds pairs of texts (a beginning and its end, a
// word and its definition); the left texts and the right texts stand in two shuffled columns and
// the pupil joins each left text to its right text by clicking one, then the other. The check
// (shown once every row is joined) confirms the right pairs in green and separates the wrong
// ones; the page ends when every pair is right, or by the give-up, which completes the rows in
// red.
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Exercice, one pair a line, "gauche|droite" (a
// line without "|" is left out). No level choice.
//
// The page's items are its distinct pairs; each wrong pair at a check and each pair the give-up
// completes is an error.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueRelier.h"

class EtiquetteClic;
class QLabel;

class ExoRelieTexte : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoRelieTexte(QWidget* parent = nullptr);

    QLabel* etiqConsigne;
    // One label of each column a row; row 0 exists at design, the others are made per page.
    QList<EtiquetteClic*> texte_gauche;
    QList<EtiquetteClic*> texte_droit;

    const PlateauRelier& Plateau() const { return plateau_; }
    // The row's label positions say it is joined.
    bool fn_EstAccroché(int rang) const;
    bool fn_TesteFin() const;

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Btn_Vérifier_Click() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;

private:
    EtiquetteClic* CreeEtiquette(bool gauche, int rang);
    void Mélange();
    void Accroche(int rang);
    void Décroche(int rang);
    void AfficheRang(int rang, int couleur);
    void Selectionne(EtiquetteClic* etiquette, bool choisie);
    void texte_gauche_MouseDown(int rang);
    void texte_droit_MouseDown(int rang);
    void Clic(const ClicRelier& clic, bool gauche);

    QString texteExercice_;
    PlateauRelier plateau_;
    QFont police_;
};
