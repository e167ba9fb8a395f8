#include "core/MesureTexte.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>

double LargeurDessinee(const QFont& police, const QString& texte)
{
    const double logique = QFontMetricsF(police).horizontalAdvance(texte);
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio == 1.0)
        return logique;
    QFont ecran = police;
    if (police.pointSizeF() > 0)
        ecran.setPointSizeF(police.pointSizeF() * ratio);
    else
        ecran.setPixelSize(qRound(police.pixelSize() * ratio));
    return std::max(logique, QFontMetricsF(ecran).horizontalAdvance(texte) / ratio);
}
