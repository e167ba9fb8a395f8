/*
 * Reads the coloured zones of a grouping page from their fixed-column text, then judges the
 * objects by comparing the colour under each with the zone colours. ZonesCibles builds the zone
 * list that JugeRegroupement takes, and ZonesLisibles tells beforehand whether each target can be
 * read, since an unreadable one becomes 0 in that list. The judgement gathers errors, messages
 * and, on request, the running sums that a caller can show.
 */
#include "exercises/numbers/ZonesCibles.h"

#include "core/Nombres.h"
#include "exercises/numbers/JugementColorieMath.h"

#include <algorithm>

namespace {

QString NomDuCode(const QString& code)
{
    // Codes are matched as text, so one written in lower case finds no name here even though it
    // reads as the same colour.
    static const QList<std::pair<const char*, const char*>> noms{
        {"FF00FF", "violette"}, {"FF0000", "bleue"},     {"0080FF", "orange"}, {"00FFFF", "jaune"},
        {"00FF00", "verte"},    {"FFFF00", "bleu ciel"}, {"0000FF", "rouge"},
    };
    for (const auto& [c, nom] : noms)
        if (code == QLatin1String(c))
            return QString::fromUtf8(nom);
    return {};
}

// The target of a zone, columns 8-11; nothing when out of its width's bounds.
std::optional<int> Cible(const QString& zone)
{
    return EntierChamp(zone.mid(7, 4), 4);
}

// The zones of the key, each still as written: as many as it holds "|".
QStringList Morceaux(const QString& valeursCibles)
{
    QStringList morceaux = valeursCibles.split(QLatin1Char('|'));
    morceaux.removeLast();
    return morceaux;
}

QString Trop(const QString& nom)
{
    return QStringLiteral("===> Il y a trop d'éléments dans la couleur ") + nom + QStringLiteral("\r\n");
}

QString PasAssez(const QString& nom)
{
    return QStringLiteral("===> Il n'y a pas assez d'éléments dans la couleur ") + nom + QStringLiteral("\r\n");
}

} // namespace

QRgb CouleurBBGGRR(const QString& code)
{
    bool ok = false;
    // The lowest byte is red: "0080FF" gives red 255, green 128, blue 0. A text that is not
    // hexadecimal gives black.
    const uint valeur = code.left(6).toUInt(&ok, 16);
    if (!ok)
        return qRgb(0, 0, 0);
    return qRgb(int(valeur & 0xFF), int((valeur >> 8) & 0xFF), int((valeur >> 16) & 0xFF));
}

QList<DescripteurZoneCible> ZonesCibles(const QString& valeursCibles)
{
    QList<DescripteurZoneCible> zones;
    QString nom;
    for (const QString& m : Morceaux(valeursCibles)) {
        DescripteurZoneCible z;
        z.code = m.left(6);
        z.couleur = CouleurBBGGRR(z.code);
        z.cible = Cible(m).value_or(0);
        z.poubelle = m.mid(12, 1) == QLatin1String("1");
        // A count below 0 counts as none asked.
        z.nombre = CompteLu(m.mid(14, 2));
        const QString connu = NomDuCode(z.code);
        // The name is carried from zone to zone, so an unlisted code repeats the last known name
        // in its messages.
        if (!connu.isEmpty())
            nom = connu;
        z.nom = nom;
        zones.append(z);
    }
    return zones;
}

bool ZonesLisibles(const QString& valeursCibles)
{
    const QStringList morceaux = Morceaux(valeursCibles);
    return std::all_of(morceaux.begin(), morceaux.end(), [](const QString& m) { return Cible(m).has_value(); });
}

std::optional<QRgb> Fn_RendCouleurPoubelle(const QString& valeursCibles)
{
    // The search stops at the first marked zone: if that one is black the answer is nullopt, even
    // when a later zone is marked too.
    for (const DescripteurZoneCible& z : ZonesCibles(valeursCibles))
        if (z.poubelle)
            return CouleurBBGGRR(z.code) == qRgb(0, 0, 0) ? std::nullopt : std::optional<QRgb>(z.couleur);
    return std::nullopt;
}

SonComptage SonDuComptage(qint64 somme, int cible, bool oralement, const std::function<bool(const QString&)>& existe)
{
    if (somme > cible)
        return {QStringLiteral("echec"), {}};
    // The spoken number is used only if its file exists; otherwise the sum falls through to the
    // ordinary success sound.
    if (oralement) {
        const QString nombre = FichierNombre(somme);
        if (existe(nombre))
            return {{}, nombre};
    }
    return {QStringLiteral("reussi"), {}};
}

JugementRegroupement JugeRegroupement(const QList<DescripteurZoneCible>& zones, const QList<ObjetZone>& objets,
                                      bool compter)
{
    JugementRegroupement j;
    // Found before any zone is judged, because a zone placed ahead of the bin but sharing its
    // colour must also add nothing.
    std::optional<QRgb> poubelle;
    for (const DescripteurZoneCible& z : zones)
        if (z.poubelle && !poubelle)
            poubelle = z.couleur;
    bool erreur = false;
    for (const DescripteurZoneCible& z : zones) {
        qint64 somme = 0;
        int nombre = 0;
        for (int i = 0; i < objets.size(); ++i) {
            // An object outside the picture has no colour, and an empty optional differs from
            // every zone colour, so it is counted nowhere.
            if (z.couleur == poubelle || objets[i].couleur != z.couleur)
                continue;
            somme += objets[i].valeur;
            ++nombre;
            // Objects met while the sum is still 0 or below count towards the zone's number but
            // get no counting step: values 0, 3, 2 list only the sums 3 and 5.
            if (compter && somme > 0)
                j.comptages.append({i, somme, z.cible});
        }
        if (z.nombre > 0 && nombre != z.nombre) {
            j.messages += nombre > z.nombre ? Trop(z.nom) : PasAssez(z.nom);
            ++j.erreurs;
            erreur = true;
        }
        // A failed count also skips this zone's own sum test, so a zone adds at most one error.
        // With 3 objects asked and 2 present, only the "pas assez" message for the count appears,
        // whatever their sum.
        if (!erreur && somme != z.cible) {
            j.messages += somme > z.cible ? Trop(z.nom) : PasAssez(z.nom);
            ++j.erreurs;
            erreur = true;
        }
        // Overwritten on each turn, so the value left is the last zone's. It is set even when that
        // zone's sum test was skipped.
        j.dernierInsuffisant = somme < z.cible || nombre < z.nombre;
    }
    return j;
}
