#pragma once
// ExoTransforme, the sentence transformation: the pupil rewrites a starting sentence (in the
// plural, as a question...) in a text box. The answer, made comparable under the page's
// tolerances (Transformation.h), is judged against the exact and the possible answers: an exact
// one ends the page, a possible one asks for better at no cost, a wrong one costs an error. A
// comment of the page may follow an exact or possible answer in the message window. The box
// has cut, copy and paste buttons over the system clipboard, which each page empties.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's:
// Texte.ExerciceDepart, Texte.ExerciceExact, Texte.ExercicePossible (answers separated by "|"),
// Texte.CommentaireExact, Texte.CommentairePossible, Data.NbPoints, Flag.ToleranceAccents,
// Flag.ToleranceMajuscules, Flag.TolerancePonctuation, Flag.ToleranceSautsLignes.
// A page scores (points - errors) / points; a page without points 100 when exact at once.
#include "exercises/frame/ExoCommun.h"
#include "exercises/words/Transformation.h"

class QPlainTextEdit;

class ExoTransforme : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoTransforme(QWidget* parent = nullptr);

    QLabel* EtiqConsigne;
    QLabel* Etiq_PhraseDépart;
    QPlainTextEdit* Saisie_Phrase;
    QLabel* Etiq_Corrigé;
    QLabel* etiq_commentaire;
    QPushButton* Btn_Couper;
    QPushButton* Btn_Copier;
    QPushButton* Btn_Coller;

    // The answers of the page shown, as the check compares them.
    const ReponsesPhrase& Reponses() const { return reponses_; }

protected:
    void PrépareFormulaire() override;
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void ApresSonsPage() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;
    void Recommence() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The change handler of the text box.
    void Saisie_Phrase_Change();
    // Enables the cut, copy and paste buttons as the box and the clipboard allow.
    void ActiveEdition();
    void Btn_Couper_Click();
    void Btn_Copier_Click();
    void Btn_Coller_Click();
    // The check of the pupil (abandon false) or of the give-up (true); true when it ends the page.
    bool vérification(bool abandon);
    // The give-up's check: only an exact answer escapes the page's points as errors.
    void VerificationLangueAuChat() { vérification(true); }
    void CouleurTexte(QWidget* controle, int couleur);

    QString depart_;
    QString exactes_;
    QString possibles_;
    QString commentaireExact_;
    QString commentairePossible_;
    QString premiereExacte_;
    TolerancesPhrase tolerances_;
    ReponsesPhrase reponses_;
    PagePoints page_;
    bool occupe_ = false;         // the page is being reset or shown: changes of the box are not the pupil's
    bool enVerification_ = false; // a check is at work (its sounds let events run)
};
