#pragma once
// ExoQCM: the multiple-choice exercise. A page asks a question with up to five answers, each
// right ("V"), acceptable ("P") or wrong ("F"), with a check box; it may show an RTF document
// and a picture beside the question.
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Question, Texte.Reponse1..5,
// Texte.Commentaire1..5, Flag.ReponseVrai1..5, Flag.ReponsePossible1..5, Flag.R1F..Flag.R5D
// (answer hidden at that level), Data.DocumentRTF.Fichier. Without Data.Police, "Arial".
//
// The check marks each ticked answer, shows the comments of the ticked answers in the message
// window and lets the pupil tick more until every right answer is found ("Ce n'est pas tout !").
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueQCM.h"

class BoiteImage;
class CocheImage;
class EtiquetteClic;
class QFrame;
class QLabel;

class ExoQCM : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoQCM(QWidget* parent = nullptr);

    static constexpr int kRangs = 5;
    QLabel* etiqConsigne;
    BoiteImage* AfficheDocumentRTF;
    QFrame* ligne_question;
    QWidget* Support_Questions;
    QLabel* etiq_question;
    CocheImage* Coche_vrai[kRangs] = {};
    EtiquetteClic* Etiq_Réponse[kRangs] = {};

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override { return question_; }
    void AfficheEcranType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;

private:
    void Coche_vrai_Click(int rang);
    void Etiq_Réponse_Click(int rang);
    void ColoreReponse(int rang, int couleur);
    void ActiveCoches(bool actif);

    QString question_;
    QList<ReponseQCM> reponses_;
    FichierPaquet documentRTF_;
};
