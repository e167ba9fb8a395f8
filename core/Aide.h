#pragma once
// The help window: draws one RTF help file of an exercise package.
//
// The caller puts a help request built by DemandeAide in TexteEchange
// ("[CHFICHIER_IMAGE_BOUTON]" the close button's picture, "[CHFICHIER_TEXTE_RTF]" the RTF file)
// and shows the window modally; the window leaves the request as it was.
#include "core/FenetreFixe.h"

// The help request for the RTF file (a full path): "[TITRE] - Aide", the close button
// "BtnT_Fermer.gif" of the resources, the file; paths made safe (CheminSur), the file's last.
QString DemandeAide(const QString& fichierRTF);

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
