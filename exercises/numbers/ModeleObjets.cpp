#include "exercises/numbers/ModeleObjets.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/PlaceControle.h"

namespace {

int Champ(const QString& descripteur, int debut, int longueur)
{
    if (!descripteur.contains(QLatin1Char('|')))
        return 0;
    return ValeurEntiere(descripteur.mid(debut, longueur));
}

QString AvecExemplaires(const QString& descripteur, int n)
{
    if (!descripteur.contains(QLatin1Char('|')))
        return descripteur;
    return descripteur.left(12) + QStringLiteral("%1").arg(std::max(n, 0), 2, 10, QLatin1Char('0')) + descripteur.mid(14);
}

} // namespace

int Fn_ExtraisValeur(const QString& descripteur)
{
    return Champ(descripteur, 15, 4);
}

int fn_ExtraisExemplaires(const QString& descripteur)
{
    return Champ(descripteur, 12, 2);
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
    QStringList morceaux = liste.split(CarSautValeur);
    morceaux.removeLast();
    return morceaux;
}

bool ObjetsTiennent(const QString& liste)
{
    return liste.count(CarSautValeur) <= kObjetsMaxi;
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
    ObjetGlisse copie = objet;
    copie.tag = DécrémenteExemplaires(objet.tag);
    objet.tag = InitialiseExemplaires(objet.tag);
    objets_.push_back(copie);
    return int(objets_.size()) - 1;
}

void ModeleObjets::Glisse(int index, QPointF gaucheHaut, QSizeF tailleDessin)
{
    QRectF& r = objets_[std::size_t(index)].rectangle;
    if (gaucheHaut.x() > -1 && gaucheHaut.x() + r.width() <= tailleDessin.width())
        r.moveLeft(gaucheHaut.x());
    if (gaucheHaut.y() > -1 && gaucheHaut.y() + r.height() <= tailleDessin.height())
        r.moveTop(gaucheHaut.y());
}
