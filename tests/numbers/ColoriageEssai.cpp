/*
 * Makes a striped test picture and paints or reads its bands through the page's widgets; the
 * drawing, the click and the reading share one geometry, bands 20 pixels wide and 40 high, and
 * must change together.
 */
#include "ColoriageEssai.h"

#include "core/BoiteImage.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTest>

QByteArray DessinBandes(int n)
{
    QImage image(20 * n, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Two-pixel black lines part the bands: with n = 3 they start at x = 20 and 40, in a picture
    // 60 wide.
    for (int x = 20; x < image.width(); x += 20)
        for (int y = 0; y < 40; ++y) {
            image.setPixel(x, y, qRgb(0, 0, 0));
            image.setPixel(x + 1, y, qRgb(0, 0, 0));
        }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

void PeintAvecGodet(QWidget* fenetre, int pot, QPoint point)
{
    // The pots are made in their order.
    if (QPushButton* godet = fenetre->findChildren<QPushButton*>(QStringLiteral("Godet")).value(pot))
        godet->click();
    QTest::mouseClick(fenetre->findChild<BoiteImage*>(QStringLiteral("Picture1")), Qt::LeftButton, {}, point);
}

void PeintBande(QWidget* fenetre, int pot, int bande)
{
    // The middle of the band, clear of its black line: band 2 is clicked at (50, 20).
    PeintAvecGodet(fenetre, pot, QPoint(20 * bande + 10, 20));
}

QRgb CouleurBande(QWidget* fenetre, int bande)
{
    // Reads one pixel away diagonally from the point PeintBande clicks, so the colour must have
    // spread beyond it.
    return fenetre->findChild<BoiteImage*>(QStringLiteral("Picture1"))->Dessin().pixel(20 * bande + 11, 21);
}
