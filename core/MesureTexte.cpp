#include "core/MesureTexte.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>

namespace {

// The room a line of text takes as a label lays it out: its advance and one pixel for the ink of
// its last letter.
double Largeur(const QFont& police, const QString& texte)
{
    const QFontMetricsF fm(police);
    return std::max(fm.horizontalAdvance(texte), fm.size(0, texte).width());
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
