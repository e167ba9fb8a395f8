#pragma once
// The help window: draws one RTF help file of an exercise package.
//
// The caller puts a help request in TexteEchange ("[CHFICHIER_IMAGE_BOUTON]" the close
// button's picture, "[CHFICHIER_TEXTE_RTF]" the RTF file) and shows the window modally; the
// window leaves the request as it was.
#include "core/FenetreFixe.h"

class BoiteImage;
class QPushButton;

class aide : public FenetreFixe {
    Q_OBJECT
public:
    explicit aide(QWidget* parent = nullptr);

private:
    BoiteImage* AfficheRTF;
    QPushButton* Btn_Fermer;
};
