#pragma once
// ExoSouligne: the underlining exercise. The page shows its text as one label per word; the
// pupil clicks the words that answer the instruction, which underlines them (strikes them
// through with Flag.Barrer); the check judges the marks group by group.
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Exercice (groups "<" ">" to find, "[" "]"
// acceptable, "{" "}" wrong), Texte.Commentaires, Flag.Barrer.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueSouligne.h"

class EtiquetteClic;
class QLabel;

class ExoSouligne : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoSouligne(QWidget* parent = nullptr);

    void EtiqMot_Click(int i);
    // The state of the words on screen.
    const QList<MotSouligne>& Mots() const { return mots_; }

    QLabel* etiqConsigne;
    QLabel* Etiq_Commentaire;
    QList<EtiquetteClic*> EtiqMot;

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;

private:
    // Builds the word labels; false, with none built, when the words cannot fit in the window.
    bool PrépareMots(const QString& texte);
    void Montre(int i);
    void Juge(bool final);

    QString texte_;
    QString commentaires_;
    bool barrer_ = false;
    bool clics_ = false;
    QList<MotSouligne> mots_;
    QSet<QString> trouves_;  // the groups found on the page
};
