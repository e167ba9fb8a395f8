/*
 * Computes where a picture goes in its frame, in twips, and whether a zoom is offered. AjusteImage
 * picks by mode between scaling to the frame (Ajuste) and keeping the natural size (Centre).
 */
#include "exercises/frame/ImagesPage.h"

#include "core/Nombres.h"

namespace {

constexpr int kTwipsParPixel = 15;

// Fitted into the frame, proportions kept (the proportions in single precision, as measured).
QRect Ajuste(const QSize& naturelle, const QRect& cadre, bool widerEnHaut)
{
    // The height must not be zero, which AjusteImage ensures. A 400 x 200 picture in a 3000 x 3000
    // frame has r = 2 against f = 1: it takes the full width, is 1500 high and starts 750 down, or
    // at the top with widerEnHaut.
    const float r = static_cast<float>(naturelle.width()) / static_cast<float>(naturelle.height());
    const float f = static_cast<float>(cadre.width()) / static_cast<float>(cadre.height());
    if (r > f) {
        const int hauteur = static_cast<int>(cadre.width() / r);
        const int haut = widerEnHaut ? cadre.top() : cadre.top() + Arrondi((cadre.height() - hauteur) / 2.0);
        return {cadre.left(), haut, cadre.width(), hauteur};
    }
    const int largeur = static_cast<int>(cadre.height() * r);
    return {cadre.left() + Arrondi((cadre.width() - largeur) / 2.0), cadre.top(), largeur, cadre.height()};
}

QRect Centre(const QSize& naturelle, const QRect& cadre)
{
    const int largeur = naturelle.width() * kTwipsParPixel;
    const int hauteur = naturelle.height() * kTwipsParPixel;
    return {cadre.left() + Arrondi((cadre.width() - largeur) / 2.0), cadre.top() + Arrondi((cadre.height() - hauteur) / 2.0),
            largeur, hauteur};
}

} // namespace

ImageAjustee AjusteImage(const QSize& naturelle, const QRect& cadre, AjustementImage mode)
{
    if (naturelle.isEmpty() || cadre.isEmpty())
        return {};
    const int w = naturelle.width();
    const int h = naturelle.height();
    const bool plusGrande = w * kTwipsParPixel > cadre.width() || h * kTwipsParPixel > cadre.height();
    switch (mode) {
    case AjustementImage::Standard:
    case AjustementImage::HautFixe:
        // Either dimension is enough: 181 x 10 can be zoomed, 180 x 160 cannot.
        return {Ajuste(naturelle, cadre, mode == AjustementImage::HautFixe), !(w < 181 && h < 161)};
    case AjustementImage::ReduitSeulement:
        return {plusGrande ? Ajuste(naturelle, cadre, false) : Centre(naturelle, cadre), false};
    case AjustementImage::QCM:
        // Strictly smaller both ways; a picture that just fills one dimension goes through Ajuste
        // and its zoom test.
        if (w * kTwipsParPixel < cadre.width() && h * kTwipsParPixel < cadre.height())
            return {Centre(naturelle, cadre), false};
        return {Ajuste(naturelle, cadre, false), w > 360 || h > 260};
    }
    return {};
}

// With the line at 1000, the limit at 5000 and a height of 2000, the top is 2000. A picture taller
// than the gap starts above the line.
int HautImageDessin(int yLigneConsigne, int limiteBasse, int hauteur)
{
    return yLigneConsigne + Arrondi((limiteBasse - yLigneConsigne - hauteur) / 2.0);
}
