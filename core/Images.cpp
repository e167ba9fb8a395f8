#include "core/Images.h"

#include "platform/Chemins.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QPixmap>

QImage ChargeImage(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return QImage();
    QImageReader lecteur(ResoutSansCasse(chemin));
    lecteur.setDecideFormatFromContent(true);
    return lecteur.read();
}

void DonneImageBouton(QAbstractButton* bouton, const QImage& image, const QImage& imageDesactivee)
{
    if (image.isNull())
        return;
    QIcon icone;
    icone.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
    if (!imageDesactivee.isNull())
        icone.addPixmap(QPixmap::fromImage(imageDesactivee), QIcon::Disabled);
    bouton->setIcon(icone);
    // A button whose size is already set shows its picture within it; any other takes the
    // picture's own size.
    QSize taille = image.size();
    if (bouton->testAttribute(Qt::WA_Resized)) {
        const QSize place = bouton->size() - QSize(6, 6);
        if (place.isValid() && (taille.width() > place.width() || taille.height() > place.height()))
            taille.scale(place, Qt::KeepAspectRatio);
    }
    bouton->setIconSize(taille);
    const QString legende = bouton->text();
    if (!legende.isEmpty()) {
        // The access key of the caption keeps working once the caption has left the face.
        const QKeySequence touche = QKeySequence::mnemonic(legende);
        bouton->setText(QString());
        bouton->setShortcut(touche);
        if (bouton->accessibleName().isEmpty())
            bouton->setAccessibleName(QString(legende).remove(QLatin1Char('&')));
    }
}
