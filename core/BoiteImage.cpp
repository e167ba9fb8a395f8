/*
 * Draws text into an off-screen image that paintEvent copies to the widget. Ajuste rebuilds the
 * image when the size or pixel ratio no longer matches, so it must be reached through Dessin, or
 * after a call to it. Ecrit and ALaLigne advance a shared position (x_, y_) in logical pixels,
 * which Efface puts back to the top left.
 */
#include "core/BoiteImage.h"

#include "core/Accessibilite.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// 96 dots per inch, so that point sizes give the same pixels on every screen.
constexpr int PointsParMetre = 3780;

QImage NouveauDessin(QSize taille, qreal ratio, const QColor& fond)
{
    // Rounded up so that the last partial pixel is covered: 101 wide at ratio 1.5 gives 152. The
    // minimum of 1 avoids a null image, which cannot be painted on.
    const QSize pixels(std::max(1, int(std::ceil(taille.width() * ratio))), std::max(1, int(std::ceil(taille.height() * ratio))));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(PointsParMetre);
    image.setDotsPerMeterY(PointsParMetre);
    image.setDevicePixelRatio(ratio);
    image.fill(fond);
    return image;
}

} // namespace

BoiteImage::BoiteImage(QWidget* parent, Definition definition)
    : QWidget(parent)
    , definition_(definition)
    , fond_(palette().color(QPalette::Window))
    , police_(QStringLiteral("Arial"))
{
    police_.setPointSizeF(12);
    // Qt no longer clears the widget before painting, so paintEvent must cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // What the box draws is text unless its owner says it is a drawing.
    LuParLecteur(this, QAccessible::StaticText);
}

qreal BoiteImage::Ratio() const
{
    return definition_ == Definition::Ecran ? devicePixelRatioF() : 1.0;
}

void BoiteImage::Ajuste() const
{
    const QSize taille = size().expandedTo(QSize(1, 1));
    const qreal ratio = Ratio();
    if (!image_.isNull() && taille == image_.deviceIndependentSize().toSize() && ratio == image_.devicePixelRatio())
        return;
    QImage nouveau = NouveauDessin(taille, ratio, fond_);
    // The old drawing is kept at the top left at its logical size; what a smaller box cuts off is
    // lost, even if the box grows again.
    if (!image_.isNull())
        QPainter(&nouveau).drawImage(0, 0, image_);
    image_ = nouveau;
}

QImage& BoiteImage::Dessin()
{
    Ajuste();
    return image_;
}

const QImage& BoiteImage::Dessin() const
{
    Ajuste();
    return image_;
}

void BoiteImage::Efface()
{
    Ajuste();
    image_.fill(fond_);
    x_ = 0;
    y_ = 0;
    // The test spares the screen reader a notice when there was no text to remove.
    if (!TexteLu(this).isEmpty())
        FixeTexteLu(this, QString());
    update();
}

void BoiteImage::FixeCouleurFond(const QColor& couleur)
{
    fond_ = couleur;
    Efface();
}

void BoiteImage::FixeTaille(double points)
{
    // A zero or negative size keeps the current one.
    if (points > 0)
        police_.setPointSizeF(points);
}

void BoiteImage::FixePosition(qreal x, qreal y)
{
    x_ = x;
    y_ = y;
}

void BoiteImage::Ecrit(const QString& texte)
{
    if (texte.isEmpty())
        return;
    // Dessin comes first because it may replace image_, which the measure below relies on.
    QPainter peintre(&Dessin());
    peintre.setFont(police_);
    peintre.setPen(texte_);
    const QFontMetricsF mesure(police_, &image_);
    // drawText expects the baseline; adding the ascent makes y_ the top of the line.
    peintre.drawText(QPointF(x_, y_ + mesure.ascent()), texte);
    x_ += mesure.horizontalAdvance(texte);
    update();
}

void BoiteImage::ALaLigne()
{
    x_ = 0;
    // The step is the height of the font as it is now, not of the tallest text on the line.
    y_ += HauteurLigne();
}

qreal BoiteImage::LargeurTexte(const QString& texte) const
{
    return QFontMetricsF(police_, &Dessin()).horizontalAdvance(texte);
}

qreal BoiteImage::HauteurLigne() const
{
    return QFontMetricsF(police_, &Dessin()).height();
}

QColor BoiteImage::Pixel(int x, int y) const
{
    const qreal ratio = Dessin().devicePixelRatio();
    // Samples the centre of the logical pixel: at ratio 1.5, x = 1 reads image column 2. Outside
    // the image the result is an invalid colour.
    const QPoint point(int(std::floor((x + 0.5) * ratio)), int(std::floor((y + 0.5) * ratio)));
    if (x < 0 || y < 0 || !image_.valid(point))
        return QColor();
    return image_.pixelColor(point);
}

void BoiteImage::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), fond_);
    peintre.drawImage(0, 0, Dessin());
}

void BoiteImage::resizeEvent(QResizeEvent* evenement)
{
    Ajuste();
    QWidget::resizeEvent(evenement);
}
