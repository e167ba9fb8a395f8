/*
 * Paints the counter's pictures into transparent images of the size asked for. The hundred, ten
 * and unit blocks share one grid painter and differ only in colour, columns and rows. The wheel is
 * built from back to front: case, shaded drum, three digits clipped to the drum, then the red
 * marks. No state is kept between calls.
 */
#include "exercises/numbers/ImagesCompteur.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Cells of one colour, darker edges between them.
QImage Cases(QSize taille, int colonnes, int lignes, const QColor& couleur)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // One pixel less than the image, so that the right and bottom edges stay inside: an image 101
    // wide has its edges at x 0 and 100.
    const QRectF cadre(0, 0, taille.width() - 1, taille.height() - 1);
    p.fillRect(cadre, couleur);
    p.setPen(QPen(couleur.darker(170), 1));
    // Starting at 1 draws the inner edges only: 10 columns over a width of 100 give x 10 to 90, a
    // single column gives none.
    for (int c = 1; c < colonnes; ++c) {
        const double x = cadre.width() * c / colonnes;
        p.drawLine(QPointF(x, 0), QPointF(x, cadre.height()));
    }
    for (int l = 1; l < lignes; ++l) {
        const double y = cadre.height() * l / lignes;
        p.drawLine(QPointF(0, y), QPointF(cadre.width(), y));
    }
    p.setPen(QPen(couleur.darker(250), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cadre);
    return image;
}

} // namespace

QImage ImageRoue(int chiffre, QSize taille)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF tout(0, 0, taille.width(), taille.height());

    // The case of the odometer, then the drum turning in it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(tout.adjusted(2, 2, -2, -2), 14, 14);
    const QRectF tambour = tout.adjusted(14, 10, -14, -10);
    QLinearGradient ombre(tambour.topLeft(), tambour.bottomLeft());
    ombre.setColorAt(0, QColor(120, 120, 120));
    ombre.setColorAt(0.3, QColor(250, 250, 245));
    ombre.setColorAt(0.7, QColor(250, 250, 245));
    ombre.setColorAt(1, QColor(120, 120, 120));
    p.setBrush(ombre);
    p.drawRoundedRect(tambour, 6, 6);

    p.save();
    // The neighbouring digits reach past the drum and would spill over the case. The restore below
    // lifts the clip before the marks are drawn.
    p.setClipRect(tambour);
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    police.setPixelSize(static_cast<int>(tambour.height() * 0.55));
    p.setFont(police);
    const double pas = tambour.height() * 0.62;
    // Adding 9 steps back one digit without going negative: 0 stands between 9 and 1, and 9
    // between 8 and 0.
    const int autour[3] = {(chiffre + 9) % 10, chiffre, (chiffre + 1) % 10};
    for (int k = 0; k < 3; ++k) {
        const QRectF place = tambour.translated(0, (k - 1) * pas);
        p.setPen(k == 1 ? QColor(20, 20, 60) : QColor(150, 150, 150));
        p.drawText(place, Qt::AlignCenter, QString::number(autour[k]));
    }
    p.restore();

    // The window's marks: where the digit is read.
    p.setPen(QPen(QColor(200, 40, 40), 3));
    const double milieu = tambour.center().y();
    // Half a step lies midway between two digits: a drum 100 high has a step of 62, so the marks
    // stand 31 above and below its middle.
    const double demi = pas / 2;
    p.drawLine(QPointF(tambour.left(), milieu - demi), QPointF(tambour.left() + 10, milieu - demi));
    p.drawLine(QPointF(tambour.right() - 10, milieu - demi), QPointF(tambour.right(), milieu - demi));
    p.drawLine(QPointF(tambour.left(), milieu + demi), QPointF(tambour.left() + 10, milieu + demi));
    p.drawLine(QPointF(tambour.right() - 10, milieu + demi), QPointF(tambour.right(), milieu + demi));
    return image;
}

QImage ImageCent(QSize taille)
{
    return Cases(taille, 10, 10, QColor(100, 170, 240));
}

QImage ImageDix(QSize taille)
{
    return Cases(taille, 1, 10, QColor(110, 200, 110));
}

QImage ImageUnite(QSize taille)
{
    return Cases(taille, 1, 1, QColor(250, 160, 60));
}
