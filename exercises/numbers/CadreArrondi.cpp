/*
 * Draws a rounded outline that starts hidden; Entoure places it without showing it, and needs a
 * widget of the same parent, since position and stacking are relative to that parent.
 */
#include "exercises/numbers/CadreArrondi.h"

#include "core/Couleurs.h"
#include "core/Twips.h"

#include <QPainter>

namespace {

constexpr int kEpaisseur = 5;
constexpr int kRayon = 12;

} // namespace

CadreArrondi::CadreArrondi(QWidget* parent, const QString& nom)
    : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CadreArrondi::FixeCouleur(int indexPalette)
{
    couleur_ = indexPalette;
    update();
}

void CadreArrondi::Entoure(const QWidget* controle)
{
    const int marge = TwipsVersPixels(60);
    setGeometry(controle->geometry().adjusted(-marge, -marge, marge, marge));
    stackUnder(const_cast<QWidget*>(controle));
}

void CadreArrondi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(CouleurPalette(couleur_), kEpaisseur));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so insetting by half its width, 2.5 pixels, keeps the whole
    // border inside the widget.
    const qreal d = kEpaisseur / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(d, d, -d, -d), kRayon, kRayon);
}
