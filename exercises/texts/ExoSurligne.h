#pragma once
// ExoSurligne: the highlighting exercise. The page shows its text as one label per word or
// group and up to four category buttons; the pupil picks a category, then paints the words of
// that category; the check judges every word against the category marked in the text. By the
// keys, Tab reaches the category buttons and the words, Space presses them, and the keys 1 to n
// choose the n categories shown, from left to right (each button's tooltip names its key).
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Exercice (groups "<" ">" yellow, "{" "}" red,
// "[" "]" blue, "(" ")" green), Texte.DelimiteurJaune, Texte.DelimiteurRouge,
// Texte.DelimiteurBleu, Texte.DelimiteurVert (captions; a green "Hors sélection" makes the
// green words those that must stay uncoloured), Texte.Commentaires, Flag.ConsigneMasqueeF/M/D,
// Flag.EtiqMasqueeF/M/D.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueSurligne.h"

#include <array>

class EtiquetteClic;
class QLabel;
class QPushButton;

class ExoSurligne : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoSurligne(QWidget* parent = nullptr);

    // The caption of the first category button of that colour; "" when none.
    QString fn_RendLibelléOption(const QColor& couleur) const;
    // Gives word i that back colour and lets pending events run.
    void clignote(int i, const QColor& couleur);
    void EtiqMot_Click(int i);
    void OptionCouleur_Click(int categorie);
    // The category chosen, -1 when none.
    int Choix() const;

    QLabel* etiqConsigne;
    QLabel* Etiq_Commentaire;
    std::array<QPushButton*, kCategories> OptionCouleur{};
    QList<EtiquetteClic*> EtiqMot;
    // The first line of the text's words (window coordinates), empty when no word shows.
    QRect PremiereLigne() const;

protected:
    void PrépareFormulaire() override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    bool ToucheClavier(QKeyEvent* evenement) override;
    QStringList EtatReponse() const override;

private:
    // Builds the word labels; false, with none built, when the words cannot fit in the window.
    bool PrépareMots(const QString& texte);
    void Peint(int i, int peinture);
    void Encadre(int i, bool bordure, bool rouge);
    // Word i is read with its paint and its red writing.
    void DecritMot(int i);
    QColor Claire(int categorie) const;

    QString texte_;
    std::array<QString, kCategories> libelles_;
    QString commentaires_;
    bool consigneMasquee_ = false;
    bool etiqMasquee_ = false;
    bool horsSelection_ = false;
    bool clics_ = false;
    QList<int> enOrdre_;    // the categories shown, from left to right
    QList<int> peintures_;  // per word: kSansPeinture, kPeintureNoire or a category
    QList<bool> bordures_;
};
