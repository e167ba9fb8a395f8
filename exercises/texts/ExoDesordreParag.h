#pragma once
// ExoDesordreParag: the paragraph reordering exercise ("Elements en désordre"). The paragraphs
// of a text stand shuffled in boxes one above the other; the pupil moves a paragraph up one
// place with the arrow beside it, each move an animated exchange of two boxes. By the keys, the
// arrow buttons are reached by Tab and pressed by Space, and a box that has the focus (dotted
// frame) moves up or down one place with Ctrl and the up or down arrow. The check
// accepts the leading run in place (green, fixed) and counts one error when a paragraph is out
// of place; the give-up puts the text in order in red.
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Exercice (paragraphs separated by blank lines;
// a run of blank lines counts as one), Flag.Montrer<level> (the frame's).
//
// A text of fewer than two paragraphs is said to have nothing to reorder and its page is done
// as it stands (all found, no error). A check, give-up or abandon first ends a running exchange.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueParagraphes.h"

#include <QTimer>

class QLabel;
class QPlainTextEdit;

class ExoDesordreParag : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoDesordreParag(QWidget* parent = nullptr);

    QLabel* EtiqConsigne;
    QList<QPlainTextEdit*> Saisie_Paragraphe;
    QList<QPushButton*> Btn_Monter;
    QTimer Timer;

    const OrdreParagraphes& Ordre() const { return ordre_; }
    bool EchangeEnCours() const { return Timer.isActive(); }

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Btn_Vérifier_Click() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    // Ctrl with the up or down arrow moves the focused box one place.
    bool ToucheClavier(QKeyEvent* evenement) override;
    QStringList EtatReponse() const override;

private:
    // False when the paragraphs do not fit the page (the page is refused).
    bool PrépareParagraphes();
    QPushButton* CreeBoutonMonter();
    void Btn_Monter_Click(int index);
    void Timer_Timer();
    void FinitEchange();
    // Moves the paragraph one place up or down, as the move button of that place does.
    void DeplaceBoite(int paragraphe, bool versHaut);
    void PlaceBoite(int paragraphe, int haut, bool etroite);
    // Names the boxes by their places on screen, from the top: never by their paragraphs' ranks,
    // which are the answer.
    void NommeBoites();
    void MontreBoutons();
    void Colore(int paragraphe, const QColor& texte, const QColor& fond);
    QString TexteErreur(int paragraphe) const;

    QString texte_;
    QStringList paragraphes_;
    OrdreParagraphes ordre_;
    QList<int> places_;   // top of each place, twips
    QList<int> hauts_;    // top of each box, twips
    int hauteur_ = 0;     // box height, twips
    int haut_ = -1;       // the exchange: upper box and its place, lower box and its place
    int placeHaute_ = 0;
    int bas_ = -1;
    int placeBasse_ = 0;
    bool rendFocus_ = false;  // the exchange was started by a focused move button
};
