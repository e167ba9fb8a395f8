/*
 * Shows an RTF help text in a fixed window, driven by a keyed request passed through the global
 * TexteEchange. DemandeAide builds that request and the constructor reads it back, so it must be
 * in TexteEchange before the window is constructed; a later change has no effect on a window
 * already built.
 */
#include "core/Aide.h"

#include "core/BoiteImage.h"
#include "core/Dialogue.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/RtfRestreint.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QPushButton>

QString DemandeAide(const QString& fichierRTF)
{
    return QStringLiteral("[TITRE] - Aide\r\n[CHFICHIER_IMAGE_BOUTON]") + CheminSur(ImageRessource(QStringLiteral("BtnT_Fermer.gif")))
        + QStringLiteral("\r\n[CHFICHIER_TEXTE_RTF]") + CheminSur(fichierRTF) + QStringLiteral("\r\n");
}

aide::aide(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("aide"));
    FixeTailleInterieure(this, 9765, 4485);
    AfficheRTF = new BoiteImage(this);
    AfficheRTF->setObjectName(QStringLiteral("AfficheRTF"));
    PlaceTwips(AfficheRTF, 60, 60, 9615, 4335);
    // The close button stands over the lower right corner of the text.
    Btn_Fermer = new QPushButton(this);
    Btn_Fermer->setObjectName(QStringLiteral("Btn_Fermer"));
    Btn_Fermer->setAccessibleName(QStringLiteral("Fermer"));
    PlaceTwips(Btn_Fermer, 7980, 3960, 1695, 435);
    DeclareCalque(Btn_Fermer, AfficheRTF);
    connect(Btn_Fermer, &QPushButton::clicked, this, &QDialog::accept);

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Aide"));
    // Setting the background erases the box, so this must stay before DessineRTF, or the help text
    // would be wiped.
    AfficheRTF->FixeCouleurFond(palette().color(QPalette::Window));

    const QString demande = TexteEchange;
    DonneImageBouton(Btn_Fermer, ChargeImage(LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON]"), demande)));
    const QString fichier = LitCle(QStringLiteral("[CHFICHIER_TEXTE_RTF]"), demande);
    // Without the file the box stays blank, and the window still opens and closes normally.
    if (FichierExiste(fichier))
        DessineRTF(*AfficheRTF, ChargeRTF(fichier));
    move(TwipsVersPixels(10), TwipsVersPixels(10));
    // With the focus on the button, the keyboard can close the window at once.
    Btn_Fermer->setFocus();
}
