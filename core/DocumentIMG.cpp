/*
 * Builds the text request for the picture window, computes the window's layout and constructs the
 * window from both. The constructor reads the two picture paths out of TexteEchange, so the
 * request must be there before the object is created. The picture's pixel size is converted to
 * twips, PlaceDocumentIMG turns it into an inner size and a button position, and these are then
 * applied to the widgets.
 */
#include "core/DocumentIMG.h"

#include "core/Dialogue.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr double LargeurBouton = 1695;
constexpr double HauteurBouton = 435;
constexpr double Marge = 60;

} // namespace

QString DemandeDocumentIMG(const QString& fichierImage)
{
    return QStringLiteral("[TITRE] - Document\r\n[CHFICHIER_IMAGE_BOUTON]") + CheminSur(ImageRessource(QStringLiteral("BtnT_Fermer.gif")))
        + QStringLiteral("\r\n[CHFICHIER_IMAGE]") + CheminSur(fichierImage) + QStringLiteral("\r\n");
}

PlacementDocument PlaceDocumentIMG(const QSizeF& image)
{
    // Without a picture the window keeps its own size, with an empty picture area.
    const QSizeF zone = image.isEmpty() ? QSizeF(4020, 3645 - HauteurBouton - 2 * Marge) : image;
    PlacementDocument p;
    // A small picture still leaves room for the whole close button.
    p.interieur = QSizeF(std::max(zone.width(), LargeurBouton + 2 * Marge), zone.height() + HauteurBouton + 2 * Marge);
    // Right-aligned, one margin below the picture: a 1000 x 800 picture gives an inner size of
    // 1815 x 1355 and the button at (60, 860).
    p.bouton = QPointF(p.interieur.width() - LargeurBouton - Marge, zone.height() + Marge);
    return p;
}

DocumentIMG::DocumentIMG(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("DocumentIMG"));
    SupportImage = new QLabel(this);
    SupportImage->setObjectName(QStringLiteral("SupportImage"));
    Btn_Fermer = new QPushButton(this);
    Btn_Fermer->setObjectName(QStringLiteral("Btn_Fermer"));
    Btn_Fermer->setAccessibleName(QStringLiteral("Fermer"));
    connect(Btn_Fermer, &QPushButton::clicked, this, &QDialog::accept);

    HabilleFeuille(this);

    const QString demande = TexteEchange;
    DonneImageBouton(Btn_Fermer, ChargeImage(LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON]"), demande)));
    const QImage image = ChargeImage(LitCle(QStringLiteral("[CHFICHIER_IMAGE]"), demande));
    // Stays a default QSizeF, which counts as empty, when the picture fails to load;
    // PlaceDocumentIMG then falls back to 4020 x 3645 inside, with the button at (2265, 3150).
    QSizeF taille;
    if (!image.isNull()) {
        SupportImage->setPixmap(QPixmap::fromImage(image));
        taille = QSizeF(PixelsVersTwips(image.width()), PixelsVersTwips(image.height()));
        PlaceTwips(SupportImage, 0, 0, taille.width(), taille.height());
    }
    const PlacementDocument p = PlaceDocumentIMG(taille);
    FixeTailleInterieure(this, p.interieur.width(), p.interieur.height());
    PlaceTwips(Btn_Fermer, p.bouton.x(), p.bouton.y(), LargeurBouton, HauteurBouton);
    move(TwipsVersPixels(160), TwipsVersPixels(160));
    Btn_Fermer->setFocus();
}
