#pragma once
// ExoSegmente: the word-segmentation exercise. The page shows a text whose words run together
// in one box; the pupil puts the spaces back by clicking between two letters or by typing a
// space; nothing else can be typed. The check compares the pupil's text with the answer
// character by character.
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Exercice (the answer with its spaces; "_" a
// fixed space that is not to be found, "¬" a line break), Flag.ModeleF/M/D (the answer shown
// above the box).
//
// The pupil's text and the answer are kept as model strings (CR LF line breaks, fixed spaces
// U+00A0); the box only shows the pupil's text, where a line break is one character.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueSegmente.h"

#include <QTextEdit>

#include <functional>

class QLabel;

// The box of the pupil's text: it hands clicks and keys to the window, which edits the model
// and shows it again; a mouse move selects nothing.
class BoiteSegmente : public QTextEdit {
public:
    explicit BoiteSegmente(QWidget* parent = nullptr);
    std::function<void(int position)> clic;          // at the box position under the mouse
    std::function<bool(QKeyEvent* evenement)> touche; // true when the window took the key

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
};

class ExoSegmente : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoSegmente(QWidget* parent = nullptr);

    // The pupil's text and the answer, as the model keeps them.
    const QString& TexteEleve() const { return eleve_; }
    const QString& Reponse() const { return reponse_; }

    void Saisie_Texte_MouseDown(int c);
    // Space, Backspace and Delete at the caret; true when the key was one of them.
    bool Saisie_Texte_KeyPress(QKeyEvent* evenement);

    QLabel* etiqConsigne;
    QLabel* Etiq_Commentaire;
    QLabel* Affiche_Modèle;
    BoiteSegmente* Saisie_Texte;

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override { return {eleve_}; }

private:
    void Montre(int caret);
    int Caret() const;
    void Verrouille(bool verrou);
    void Colore(const QColor& fond, const QColor& texte);
    // Plays the marks of a walk, then keeps its texts and counts.
    const ResultatSegmente& Applique(const ResultatSegmente& r);

    QString texte_;
    bool modele_ = false;
    QString eleve_;
    QString reponse_;
    bool verrou_ = true;
};
