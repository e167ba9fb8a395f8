#include "core/MesureTexte.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>

namespace {

// The room a line of text takes as a label or a button lays it out: the widget's own measure of
// the text, whole pixels, or the advance where that is wider.
double Largeur(const QFont& police, const QString& texte)
{
    return std::max(QFontMetricsF(police).horizontalAdvance(texte), double(QFontMetrics(police).size(0, texte).width()));
}

} // namespace

double LargeurDessinee(const QFont& police, const QString& texte)
{
    const double logique = Largeur(police, texte);
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio == 1.0)
        return logique;
    QFont ecran = police;
    if (police.pointSizeF() > 0)
        ecran.setPointSizeF(police.pointSizeF() * ratio);
    else
        ecran.setPixelSize(qRound(police.pixelSize() * ratio));
    return std::max(logique, Largeur(ecran, texte) / ratio);
}
