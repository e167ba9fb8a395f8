/*
 * Reads and rewrites fixed-column descriptors and keeps the list of objects made from them. An
 * object's tag is its lasting record: Maison works out its home from it each time, and Prend
 * splits its copies field between the picked object and the one left behind. Objects are named by
 * their index, which holds until Vide because new ones are added at the end.
 */
#include "exercises/numbers/ModeleObjets.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/PlaceControle.h"

#include <algorithm>
#include <optional>

namespace {

// A number field of the descriptor; 0 without a "|", nothing when out of its width's bounds.
std::optional<int> Champ(const QString& descripteur, int debut, int longueur)
{
    // A text without separators gives 0 rather than nothing, so ValeursObjetsLisibles accepts it.
    if (!descripteur.contains(QLatin1Char('|')))
        return 0;
    return EntierChamp(descripteur.mid(debut, longueur), longueur);
}

QString AvecExemplaires(const QString& descripteur, int n)
{
    if (!descripteur.contains(QLatin1Char('|')))
        return descripteur;
    // Exactly two characters are replaced, so the columns behind them do not shift: in
    // "00120|04320|03|0015|M|x" a count of 2 turns "03" into "02". A count below 0 is written
    // "00".
    return descripteur.left(12) + QStringLiteral("%1").arg(std::max(n, 0), 2, 10, QLatin1Char('0')) + descripteur.mid(14);
}

} // namespace

int Fn_ExtraisValeur(const QString& descripteur)
{
    return Champ(descripteur, 15, 4).value_or(0);
}

int fn_ExtraisExemplaires(const QString& descripteur)
{
    // Two characters write at most 99 copies, whatever they hold.
    return Champ(descripteur, 12, 2).value_or(0);
}

QString InitialiseExemplaires(const QString& descripteur)
{
    return AvecExemplaires(descripteur, 1);
}

QString DécrémenteExemplaires(const QString& descripteur)
{
    return AvecExemplaires(descripteur, fn_ExtraisExemplaires(descripteur) - 1);
}

bool ObjetMobile(const QString& descripteur)
{
    return descripteur.mid(20, 1) == QLatin1String("M");
}

QString ImageObjet(const QString& descripteur)
{
    return descripteur.mid(22);
}

QStringList DescripteursObjets(const QString& liste)
{
    // The split gives at least one part even without a separator, so there is a last part to
    // remove; such a list then yields no descriptor.
    QStringList morceaux = liste.split(CarSautValeur);
    morceaux.removeLast();
    return morceaux;
}

bool ObjetsTiennent(const QString& liste)
{
    return liste.count(CarSautValeur) <= kObjetsMaxi;
}

bool ValeursObjetsLisibles(const QString& liste)
{
    const QStringList descripteurs = DescripteursObjets(liste);
    return std::all_of(descripteurs.begin(), descripteurs.end(),
                       [](const QString& d) { return Champ(d, 15, 4).has_value(); });
}

int ModeleObjets::Ajoute(const QString& tag, QSizeF taille)
{
    ObjetGlisse objet;
    objet.tag = tag;
    objet.rectangle = QRectF(PositionTag(tag, echelle_), taille);
    objets_.push_back(objet);
    return int(objets_.size()) - 1;
}

QPointF ModeleObjets::Maison(int index) const
{
    return PositionTag(objets_[std::size_t(index)].tag, echelle_);
}

void ModeleObjets::RameneTout()
{
    // Copies made by Prend are ordinary entries here and go home too, since their tag keeps the
    // home columns.
    for (std::size_t i = 0; i < objets_.size(); ++i) {
        objets_[i].rectangle.moveTopLeft(Maison(int(i)));
        objets_[i].visible = true;
        objets_[i].plateau = Plateau::Aucun;
    }
}

int ModeleObjets::Prend(int index)
{
    ObjetGlisse& objet = objets_[std::size_t(index)];
    if (fn_ExtraisExemplaires(objet.tag) <= 1)
        return -1;
    // The copy takes its count before the picked object's is reset: "03" leaves "02" behind and
    // keeps "01". The object's tag is rewritten before push_back, which may move the vector's
    // storage and leave the reference dangling.
    ObjetGlisse copie = objet;
    copie.tag = DécrémenteExemplaires(objet.tag);
    objet.tag = InitialiseExemplaires(objet.tag);
    objets_.push_back(copie);
    return int(objets_.size()) - 1;
}

void ModeleObjets::Glisse(int index, QPointF gaucheHaut, QSizeF tailleDessin)
{
    QRectF& r = objets_[std::size_t(index)].rectangle;
    // A refused axis keeps its last value while the other follows, so the object slides along the
    // border. In a picture 9600 wide, an object 900 wide accepts a left up to 8700.
    if (gaucheHaut.x() > -1 && gaucheHaut.x() + r.width() <= tailleDessin.width())
        r.moveLeft(gaucheHaut.x());
    if (gaucheHaut.y() > -1 && gaucheHaut.y() + r.height() <= tailleDessin.height())
        r.moveTop(gaucheHaut.y());
}
