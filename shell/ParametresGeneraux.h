#pragma once
// The school settings window, opened by the teacher menu under the name "Parametres_Generaux".
//
// Edits "param.txt" of the school data folder: full-screen main window, tips, teacher password,
// pupils' registration and group creation, CSV separator and the windows' back colour, picked on
// a palette of 27 cells with a live preview through the exchange text. "&Appliquer" writes every
// setting at once; closing the window by any way forgets the preview colour.
#include "core/FenetreFixe.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

class Parametres_Generaux : public FenetreFixe {
    Q_OBJECT
public:
    explicit Parametres_Generaux(QWidget* parent = nullptr);

    // The commands, as clicks run them.
    void Palet_Click(int cellule);
    void Btn_Ok_Click();

    // The cell that shows the marker, -1 when it is hidden.
    int CelluleMarquee() const;

    void done(int resultat) override;

private:
    void PlacePointeur();

    QCheckBox* Coche_PleinEcran = nullptr;
    QCheckBox* Coche_Astuce = nullptr;
    std::array<QLineEdit*, 2> Saisie_MotPasse{};
    QCheckBox* Coche_nie = nullptr;
    QCheckBox* Coche_nag = nullptr;
    QComboBox* Liste_separateurs = nullptr;
    std::array<QFrame*, 27> Palet{};
    QFrame* PointeurCouleur = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QPushButton* Btn_Fermer = nullptr;
    // The colour to write, as the tags of the cells 0, 1 and 2 hold it in the window.
    QString rouge_, vert_, bleu_;
};

void InscritParametresGeneraux();
