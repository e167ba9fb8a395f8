#pragma once
// The update program's window: "Rechercher les mises à jour" fetches the new packs (WebImport),
// then installs them (Installation); "Quitter" ends the program. The window says which signature
// rule holds; with no key and no permission for unsigned packs it fetches and installs nothing.
#include "core/FenetreFixe.h"
#include "updater/Installation.h"

class QFrame;
class QLabel;
class QPushButton;

class Depart_RMO : public FenetreFixe {
    Q_OBJECT
public:
    Depart_RMO(DossiersMiseAJour dossiers, RegleSignature regle, Horloge horloge = {}, QWidget* parent = nullptr);

    // The download step; tests replace it (the default is LanceTelechargement).
    void RemplaceTelechargement(std::function<void()> telechargement) { telechargement_ = std::move(telechargement); }

    void Btn_Rechercher_Click();

signals:
    // The program is to end: the user quit, or a script could not be read.
    void arret();

private:
    DossiersMiseAJour dossiers_;
    RegleSignature regle_;
    Horloge horloge_;
    std::function<void()> telechargement_;
    QLabel* etiqCommentaire_;
    QFrame* barreMax_;
    QFrame* barreProgression_;
    QLabel* etiq_;
    QLabel* etiqSignature_;
    QPushButton* btnRechercher_;
    QPushButton* btnQuitter_;
    int pas_ = 0;
};
