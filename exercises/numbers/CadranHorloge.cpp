/*
 * Paints the analogue clock and draws the pictures that go with it. The widget keeps a face and a
 * list of hands; each setter stores its value and asks for a repaint, and paintEvent lays the
 * hands over the face, so moving or clearing them never alters the image. CadranSimple and
 * PaysageHeure keep no state: they return a new picture built from fixed numbers, so the same hour
 * always gives the same landscape.
 */
#include "exercises/numbers/CadranHorloge.h"

#include "core/Couleurs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

CadranHorloge::CadranHorloge(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Supp_Analogique"));
    setAccessibleName(QStringLiteral("Horloge"));
}

void CadranHorloge::FixeCadran(const QImage& cadran)
{
    cadran_ = cadran;
    // The hands already set are kept, and their ends are pixels of the earlier face, so a face of
    // another size needs new hands as well.
    resize(cadran_.size());
    update();
}

void CadranHorloge::FixeAiguilles(const QList<AiguilleHorloge>& aiguilles)
{
    aiguilles_ = aiguilles;
    update();
}

void CadranHorloge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, cadran_);
    p.setRenderHint(QPainter::Antialiasing);
    // The integer halves put the centre on a whole pixel, 125 for a face of 250 or 251. The hand
    // ends are used as they come, so they have to be computed around this same point.
    const QPointF centre(cadran_.width() / 2, cadran_.height() / 2);
    for (const AiguilleHorloge& a : aiguilles_) {
        p.setPen(QPen(CouleurPalette(a.couleur), a.largeur, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, a.fin);
    }
}

QImage CadranSimple()
{
    QImage image(250, 250, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(125, 125);
    p.setPen(QPen(QColor(40, 40, 90), 6));
    p.setBrush(QColor(255, 253, 240));
    p.drawEllipse(centre, 118, 118);
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    police.setPixelSize(20);
    p.setFont(police);
    for (int minute = 0; minute < 60; ++minute) {
        // Minutes turn clockwise from the top while angles turn the other way from the right:
        // minute 0 gives 90 degrees, minute 15 gives 0. Since y grows downwards, the sine is
        // subtracted below.
        const double a = (90 - 6 * minute) * std::numbers::pi / 180;
        const bool heure = minute % 5 == 0;
        const double debut = heure ? 98 : 106;
        p.setPen(QPen(QColor(40, 40, 90), heure ? 3 : 1));
        p.drawLine(QPointF(centre.x() + debut * std::cos(a), centre.y() - debut * std::sin(a)),
                   QPointF(centre.x() + 112 * std::cos(a), centre.y() - 112 * std::sin(a)));
        if (heure) {
            const QPointF place(centre.x() + 80 * std::cos(a), centre.y() - 80 * std::sin(a));
            p.drawText(QRectF(place.x() - 15, place.y() - 12, 30, 24), Qt::AlignCenter,
                       QString::number(minute == 0 ? 12 : minute / 5));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 90));
    p.drawEllipse(centre, 5, 5);
    return image;
}

namespace {

// The sky's colours at the top and at the horizon, hour by hour.
struct Ciel {
    QColor haut;
    QColor bas;
};

// Expects h already within 0 to 23. The hours 9 to 18 match no test and take the plain day sky.
Ciel CielHeure(int h)
{
    if (h <= 6 || h >= 21)
        return {QColor(10, 14, 40), QColor(30, 40, 80)};
    if (h == 7)
        return {QColor(30, 40, 90), QColor(200, 120, 120)};
    if (h == 8)
        return {QColor(90, 140, 210), QColor(255, 190, 120)};
    if (h == 19)
        return {QColor(80, 90, 160), QColor(240, 90, 50)};
    if (h == 20)
        return {QColor(40, 45, 100), QColor(150, 80, 110)};
    return {QColor(80, 160, 235), QColor(190, 225, 250)};
}

void Nuage(QPainter& p, double x, double y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250, 230));
    p.drawEllipse(QPointF(x, y), 9, 5);
    p.drawEllipse(QPointF(x + 8, y - 3), 8, 6);
    p.drawEllipse(QPointF(x + 15, y), 8, 5);
}

} // namespace

QImage PaysageHeure(int heure)
{
    // The % operator keeps the sign of the dividend, so the second step is what brings -1 to 23;
    // 24 gives 0.
    const int h = ((heure % 24) + 24) % 24;
    QImage image(200, 51, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Ciel ciel = CielHeure(h);
    QLinearGradient degrade(0, 0, 0, 51);
    degrade.setColorAt(0, ciel.haut);
    degrade.setColorAt(1, ciel.bas);
    p.fillRect(image.rect(), degrade);

    const bool nuit = h <= 7 || h >= 21;
    if (nuit) {
        // Stars at fixed places, and the moon.
        p.setPen(QColor(255, 255, 220));
        // The products scatter the stars without a random source, within x 1 to 197 and y 1 to 30.
        for (int i = 0; i < 24; ++i)
            p.drawPoint((i * 37 + 11) % 197 + 1, (i * 23 + 5) % 30 + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 200));
        p.drawEllipse(QPointF(150, 14), 8, 8);
        // A second disc in the colour of the upper sky covers part of the moon and leaves a
        // crescent.
        p.setBrush(ciel.haut);
        p.drawEllipse(QPointF(154, 11), 7, 7);
    } else if (h <= 19) {
        // The sun climbs from the left at 8 h, stands high at midday and sets on the right at 19 h.
        const double t = (h - 8) / 11.0;
        const double x = 14 + t * 172;
        // At 13 h, t is 5/11 and the centre falls near (92, 7), so the disc of radius 7 just stays
        // within the top edge.
        const double y = 24 - 17 * std::sin(t * std::numbers::pi);
        p.setPen(Qt::NoPen);
        p.setBrush(h == 19 ? QColor(230, 60, 30) : (h == 8 ? QColor(255, 170, 60) : QColor(255, 220, 40)));
        p.drawEllipse(QPointF(x, y), 7, 7);
        if (h >= 13 && h <= 18) {
            // The clouds close in on each other, from x 30 and 120 at 13 h to 90 and 90 at 18 h,
            // one above the other.
            Nuage(p, 30 + (h - 13) * 12, 12);
            Nuage(p, 120 - (h - 13) * 6, 20);
        }
    }

    // Two lines of hills, darker at night.
    const double lumiere = nuit ? 0.3 : (h == 20 || h == 7 ? 0.55 : 1.0);
    auto teinte = [lumiere](int r, int g, int b) {
        return QColor(static_cast<int>(r * lumiere), static_cast<int>(g * lumiere), static_cast<int>(b * lumiere));
    };
    // Each hill line: its height at the left, two curves to the right edge, its colour.
    auto colline = [&p](double gauche, QPointF a1, QPointF a2, QPointF a, QPointF b1, QPointF b2, QPointF b,
                        const QColor& couleur) {
        QPainterPath chemin;
        chemin.moveTo(0, 51);
        chemin.lineTo(0, gauche);
        chemin.cubicTo(a1, a2, a);
        chemin.cubicTo(b1, b2, b);
        chemin.lineTo(200, 51);
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        p.drawPath(chemin);
    };
    // The farther line comes first, so that the nearer, lower one covers its foot.
    colline(34, {40, 24}, {70, 38}, {110, 30}, {150, 22}, {180, 32}, {200, 28}, teinte(90, 150, 80));
    colline(42, {50, 34}, {90, 46}, {140, 40}, {170, 37}, {190, 42}, {200, 40}, teinte(60, 130, 50));
    return image;
}
