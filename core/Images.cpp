#include "core/Images.h"

#include "platform/Chemins.h"
#include "platform/ImageWmf.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>

QImage ChargeImage(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return QImage();
    const QString fichier = ResoutSansCasse(chemin);
    QImageReader lecteur(fichier);
    lecteur.setDecideFormatFromContent(true);
    const QImage image = lecteur.read();
    if (!image.isNull())
        return image;
    // Qt reads no metafile: the packages' ".wmf" pictures are drawn by our own reader.
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return image;
    return LitMetafichier(f.readAll());
}

QImage ImageGrisee(const QImage& image)
{
    QImage grise = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grise.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(grise.scanLine(y));
        for (int x = 0; x < grise.width(); ++x) {
            // Brightness squeezed into the light greys: the symbol stays readable, the colour
            // and the contrast go, as on any disabled control.
            const int gris = 150 + qGray(ligne[x]) * 90 / 255;
            ligne[x] = qRgba(gris, gris, gris, qAlpha(ligne[x]));
        }
    }
    return grise;
}

void DonneImageBouton(QAbstractButton* bouton, const QImage& image, const QImage& imageDesactivee)
{
    if (image.isNull())
        return;
    QIcon icone;
    icone.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
    icone.addPixmap(QPixmap::fromImage(imageDesactivee.isNull() ? ImageGrisee(image) : imageDesactivee),
                    QIcon::Disabled);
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
        // The access key of the caption keeps working once the caption has left the face, and
        // people who cannot see the picture still hear the caption.
        const QKeySequence touche = QKeySequence::mnemonic(legende);
        bouton->setText(QString());
        bouton->setShortcut(touche);
        bouton->setAccessibleName(QString(legende).remove(QLatin1Char('&')));
    }
}

QString MotImageBouton(const QString& fichier)
{
    QString mot = QFileInfo(fichier).completeBaseName();
    for (const char* prefixe : {"BtnT_", "Btn_", "B_"})
        if (mot.startsWith(QLatin1String(prefixe))) {
            mot.remove(0, qstrlen(prefixe));
            break;
        }
    // The pictures' file names are written without accents.
    if (mot == QLatin1String("Verifier"))
        return QStringLiteral("Vérifier");
    return mot;
}

QIcon IconeOeil()
{
    QPixmap image(32, 20);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 3, 28, 14));
    p.setBrush(QColor(40, 90, 160));
    p.drawEllipse(QRectF(11, 5, 10, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(14, 8, 4, 4));
    return QIcon(image);
}
