/*
 * Reads picture and label items by fixed character columns and works out how a linking label looks
 * on this screen. A list text is first split into items, each item goes through one of the two Lit
 * readers, and StyleLien turns a linking item into a scaled position, font size, colours and
 * visibility. Nothing here keeps state between calls.
 */
#include "exercises/numbers/Vignettes.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "exercises/frame/PageExercice.h"

#include <cmath>

namespace {

// The label back colour that a kind "T" keeps: the template's &HFF8080.
constexpr qint64 kFondModele = 0xFF8080;
// Above this colour number the text is black.
constexpr qint64 kSeuilTexteNoir = 0x7FFFFF;

QChar Colonne(const QString& item, int colonne)
{
    return colonne <= item.size() ? item.at(colonne - 1) : QChar();
}

} // namespace

QStringList ItemsListeVignettes(const QString& texte)
{
    // "a¬b¬" splits into "a", "b" and an empty piece. An empty text still gives one piece, so
    // removeLast() always has something to remove and the result is an empty list.
    QStringList items = texte.split(CarSautValeur);
    // What follows the last "¬" is not an item.
    items.removeLast();
    return items;
}

DescripteurVignette DescripteurVignette::Lit(const QString& item)
{
    DescripteurVignette d;
    d.x = ValeurNumerique(item.mid(0, 5));
    d.y = ValeurNumerique(item.mid(6, 5));
    d.valeur = item.mid(12, 4);
    d.genre = Colonne(item, 18);
    d.image = item.mid(19);
    return d;
}

DescripteurVignetteLien DescripteurVignetteLien::Lit(const QString& item)
{
    DescripteurVignetteLien d;
    d.x = ValeurNumerique(item.mid(0, 5));
    d.y = ValeurNumerique(item.mid(6, 5));
    d.taille = ValeurEntiere(item.mid(12, 1), 0, 0, 9);
    d.genre = Colonne(item, 15).toUpper();
    d.codes = item.mid(15, 3);
    d.legende = item.mid(19);
    return d;
}

QString DescripteurVignetteLien::LegendeAffichee() const
{
    return legende == QStringLiteral("°") ? QStringLiteral("   ") : legende;
}

QPointF PositionEcran(double x, double y, int echelle)
{
    return QPointF(x * echelle / 100.0, y * echelle / 100.0);
}

StyleVignetteLien StyleLien(const DescripteurVignetteLien& d, qint64 couleurG, qint64 couleurD, bool intrus,
                            int echelle)
{
    StyleVignetteLien s;
    s.position = PositionEcran(d.x, d.y, echelle);
    // The scaled part is cut down to a whole number before the size digit is added: at scale 125
    // with digit 2, 7.5 becomes 7, and 7 + 4 = 11.
    s.taillePolice = TaillePolice(EntierVerifie(std::floor(echelle / 100.0 * 6)) + 2 * d.taille);
    s.legende = d.LegendeAffichee();
    s.transparent = d.genre == QLatin1Char('T');
    qint64 fond = kFondModele;
    // Every kind other than "T" and "D", intruders included, takes couleurG.
    if (!s.transparent)
        fond = d.genre == QLatin1Char('D') ? couleurD : couleurG;
    s.fond = CouleurBGR(fond);
    // The text colour goes with the back colour as it is drawn.
    s.texte = NombreBGR(s.fond) > kSeuilTexteNoir ? QColor(Qt::black) : QColor(Qt::white);
    s.visible = d.genre != QLatin1Char('I') || intrus;
    return s;
}

bool Fn_IsLibre(const std::vector<QPointF>& positions, QPointF zone)
{
    // The coordinates are compared one by one because QPointF's own == is tolerant of tiny
    // differences, and only an exact match counts as occupied.
    for (const QPointF& p : positions)
        if (p.x() == zone.x() && p.y() == zone.y())
            return false;
    return true;
}
