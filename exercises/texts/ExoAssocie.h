#pragma once
// ExoAssocie: the sorting exercise. The items of the page come one at a time above the
// categories (2 to 4 buttons with their lists); the pupil presses the button of the category
// an item belongs to, may take an item not yet validated back out of a list, and checks once
// every item is placed. Right items are validated ("=> "), wrong ones come back to be sorted
// again; the give-up lists the missing items under "-------- CORRIGÉ ------".
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon or Esc.
// Page keys read beside the common ones: Texte.Table1..4, Texte.Libelle1..4,
// Data.ImageFichier1..4, Data.NombreCategories, Data.NombreColonnes<level>,
// Flag.DispositionVerticale, Flag.Montrer<level> (the frame's).
//
// The page's items are the distinct items of its tables. A page without any item shows
// Btn_Vérifier at once, and its check ends it.
#include "exercises/frame/ExoCommun.h"
#include "exercises/texts/LogiqueAssocie.h"

class QLabel;
class QListWidget;
class QToolButton;

class ExoAssocie : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoAssocie(QWidget* parent = nullptr);

    static constexpr int kCategories = 4;
    QLabel* etiqConsigne;
    QFrame* Ligne2;
    QFrame* Ligne3;
    QList<QLabel*> EtiqMot;
    // Picture above caption, as a graphical button shows them.
    QToolButton* Btn_Ajout[kCategories] = {};
    QListWidget* Liste_Items[kCategories] = {};

    const TriCategories& Tri() const { return tri_; }

protected:
    void Icones_ActivesType(bool actif) override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Btn_Vérifier_Click() override;
    void Vérifier(ModeVerification mode) override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;
    // Space on a category list takes its current entry back, as a click does.
    bool ToucheClavier(QKeyEvent* evenement) override;

private:
    void TireItem();
    void AfficheMot(const QString& item);
    void InitialiseElément();
    void Btn_Ajout_Click(int k);
    void Liste_Items_Click(int k, int ligne);
    void ActiveBoutons(bool actif);
    void RemplitListes();

    QStringList tables_;
    QStringList libelles_;
    QList<FichierPaquet> images_;
    int nombre_ = 4;
    bool vertical_ = false;
    bool verrou_ = false;
    QFont police_;
    TriCategories tri_;
};
