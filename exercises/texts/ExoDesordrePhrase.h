#pragma once
// ExoDesordrePhrase: the sentence reordering exercise ("Remise en ordre"). The elements of a
// sentence (words or groups, separated by "/"), with intruders perhaps, lie shuffled on a pool
// line; the pupil clicks them one after the other onto the answer line. The check accepts the
// leading run in order (green, fixed) and sends the rest back; the first wrong label costs
// Int(N / 3) errors, and a wrong intruder is struck out for good.
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Exercice, Texte.Intrus, and at the run's level
// Flag.Modele<n>, Flag.ImageMasquee<n>, Flag.SansIntrus<n> (Flag.Montrer<n> and
// Flag.Silence<n> are the frame's).
//
// The page's items are its elements (not the intruders), counted again at each Btn_Mélanger.
// The error and give-up lines are written on every exercise page; the count line on counted
// pages.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueOrdre.h"

class EtiquetteClic;
class QFrame;
class QLabel;

class ExoDesordrePhrase : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoDesordrePhrase(QWidget* parent = nullptr);

    QLabel* etiqConsigne;
    QFrame* LigneEtiquettes;
    QFrame* Trait;
    QFrame* Trait2;
    QList<EtiquetteClic*> EtiqMot;
    QLabel* EtiqModèle;
    QLabel* Etiq_Commentaire;

    const PhraseOrdre& Phrase() const { return phrase_; }

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Btn_Vérifier_Click() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;

private:
    // The intruders of the page at the run's level.
    QStringList Intrus() const;
    void DécoupeEtiquettes();
    void MélangeEtiquettes();
    void EtiqMot_Click(int index);
    void AfficheEtiquettes();
    // The top of the words still to place (twips).
    int YPool() const;

    QString texte_;
    QString intrus_;
    bool modele_ = false;
    bool imageMasquee_ = false;
    bool sansIntrus_ = false;
    QFont police_;
    int hauteur_ = 0;  // twips
    PhraseOrdre phrase_;
};
