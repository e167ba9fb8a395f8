#pragma once
// The group settings window, opened by the teacher menu under the name "Parametres_Groupe".
//
// Edits each group of the school: its name, method, pupils' password and "[EVALSTRICT]"; removes
// the pupils' passwords; moves a group up or down and deletes a group with its pupils and
// results. Each item of the group list keeps its group's number (the files may leave gaps).
// Opened with no request; returns nothing.
#include "core/FenetreFixe.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Parametres_Groupe : public FenetreFixe {
    Q_OBJECT
public:
    explicit Parametres_Groupe(QWidget* parent = nullptr);

    void AfficheGroupe();
    void TesteBoutons();

    // The commands, as clicks run them.
    void Btn_Enregistrer_Click();
    void Btn_MonterGroupe_Click() { DeplaceGroupe(-1); }
    void Btn_DescendreGroupe_Click() { DeplaceGroupe(1); }
    void Btn_SupprimerGroupe_Click();
    void Btn_SupprimerMotPasse_Click();

    // The number of the group on show, -1 when none.
    int GroupeAffiche() const { return numero_; }
    bool GroupeModifié() const { return modifie_; }

private:
    void Liste_groupes_Change(int ligne);
    void Modifie();
    // Settles an edit not yet applied: asks, and saves on Yes.
    void RegleModification();
    void DeplaceGroupe(int sens);
    // The "Patience" label, busy window and pending events, around a renumbering.
    void Patience(bool active);
    void SelectionneSansQuestion(int ligne);
    int NumeroLigne(int ligne) const;

    QListWidget* Liste_groupes = nullptr;
    QPushButton* Btn_MonterGroupe = nullptr;
    QPushButton* Btn_DescendreGroupe = nullptr;
    QPushButton* Btn_SupprimerGroupe = nullptr;
    QLineEdit* Saisie_Nom = nullptr;
    QListWidget* Liste_Methodes = nullptr;
    QCheckBox* Coche_MotPasseEleves = nullptr;
    QPushButton* Btn_SupprimerMotPasse = nullptr;
    QCheckBox* Coche_Evaluation = nullptr;
    QPushButton* Btn_Enregistrer = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QLabel* etiq_comment = nullptr;

    int numero_ = -1;
    bool modifie_ = false;
    bool sansQuestion_ = false;   // a selection made by the window itself
    bool affichage_ = false;      // fields being filled, not edited
};

void InscritParametresGroupe();
