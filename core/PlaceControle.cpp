/*
 * Converts between the position in a control's tag and its place on screen. PlaceControle goes
 * from tag to scaled twips to pixels, and MemorisePosition goes back; both depend on the fixed
 * columns cut by PositionTag and TagPosition.
 */
#include "core/PlaceControle.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Tag.h"
#include "core/Twips.h"

#include <QWidget>

#include <cstdlib>

namespace {

// A whole number of twips written with five digits, "-" in front when negative.
QString CinqChiffres(double valeur)
{
    const int n = Arrondi(valeur);
    // Widened first: the lowest int has no positive counterpart.
    const QString chiffres = QStringLiteral("%1").arg(std::abs(qint64(n)), 5, 10, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + chiffres : chiffres;
}

} // namespace

QPoint PositionTag(const QString& tag, int echelle)
{
    // mid counts from 0, so 6 skips the bar at 5. At scale 120, "01500" gives 1500 * 120 / 100 =
    // 1800.
    return QPoint(EntierVerifie(ValeurNumerique(tag.mid(0, 5)) * echelle / 100.0),
                  EntierVerifie(ValeurNumerique(tag.mid(6, 5)) * echelle / 100.0));
}

QString TagPosition(const QString& tag, int gauche, int haut, int echelle)
{
    const QChar barre = QLatin1Char('|');
    // The inverse: 1800 at scale 120 is written "01500". The scale divides here, so it must not be
    // 0.
    return CinqChiffres(gauche * 100.0 / echelle) + barre + CinqChiffres(haut * 100.0 / echelle) + barre
        + tag.mid(12, 4) + barre + tag.mid(17, 1) + barre + tag.mid(19);
}

void PlaceControle(QWidget* controle)
{
    const QPoint position = PositionTag(TagDe(controle), EchelleEcran);
    // Moved before it is shown, so a hidden control never appears at its old place.
    controle->move(TwipsVersPixels(position.x()), TwipsVersPixels(position.y()));
    controle->setVisible(true);
}

void MemorisePosition(QWidget* controle)
{
    FixeTag(controle, TagPosition(TagDe(controle), PixelsVersTwips(controle->x()),
                                  PixelsVersTwips(controle->y()), EchelleEcran));
}
