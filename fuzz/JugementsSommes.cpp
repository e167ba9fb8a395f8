// The judgements that add up the numbers of a page: grouping objects into coloured zones and
// colouring by sums, on pages read as their windows read them. A page one of whose numbers lies
// beyond what it can show and add up is refused; on a page that is not, every number read lies
// within its field, no sum wraps (the sanitizer watches), the judgement agrees with the sums
// added up apart, and a solution found for the give-up reaches its target.
// Input: one byte choosing the judgement and its switches, then, cut at bytes 0x01, the page's
// texts (Windows-1252) and the bytes that place the objects or paint the regions.
//   grouping:         Texte.ValeursCibles, Texte.ListePoints, one byte a copy placed
//   colouring by sums: Texte.ListePoints, the five targets separated by "|" (a missing one is
//                      no key), three bytes a click (pot, x, y)
#include "fuzz/Harnais.h"

#include "core/Nombres.h"
#include "exercises/numbers/ColoriageGodets.h"
#include "exercises/numbers/JugementColorieMath.h"
#include "exercises/numbers/ModeleObjets.h"
#include "exercises/numbers/ZonesCibles.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace {

constexpr int kValeurMini = -999;
constexpr int kValeurMaxi = 9999;

bool DansChamp(qint64 n)
{
    return n >= kValeurMini && n <= kValeurMaxi;
}

// A field read apart: the number at its start, rounded, within what four characters write.
bool ChampDansBornes(const QString& champ)
{
    const double n = std::nearbyint(ValeurNumerique(champ));
    return std::isfinite(n) && n >= kValeurMini && n <= kValeurMaxi;
}

template <class Champ>
bool TousDansBornes(const QStringList& items, Champ champ)
{
    return std::all_of(items.begin(), items.end(), [&](const QString& item) { return ChampDansBornes(champ(item)); });
}

bool FichierNombreJuste(qint64 somme)
{
    static const QRegularExpression forme(QStringLiteral("^[0-9]{2}\\.mp3$"));
    return forme.match(FichierNombre(somme)).hasMatch();
}

void Regroupement(const QString& valeursCibles, const QString& liste, const QByteArray& places, bool compter)
{
    if (!ObjetsTiennent(liste))
        return;
    // A page is refused exactly when one of its numbers lies beyond its field.
    QStringList morceaux = valeursCibles.split(QLatin1Char('|'));
    morceaux.removeLast();
    EXIGE(ZonesLisibles(valeursCibles) == TousDansBornes(morceaux, [](const QString& m) { return m.mid(7, 4); }));
    const QStringList avecValeur = DescripteursObjets(liste).filter(QStringLiteral("|"));
    EXIGE(ValeursObjetsLisibles(liste) == TousDansBornes(avecValeur, [](const QString& d) { return d.mid(15, 4); }));
    if (!ZonesLisibles(valeursCibles) || !ValeursObjetsLisibles(liste))
        return;  // refused: the page is never judged
    const QList<DescripteurZoneCible> zones = ZonesCibles(valeursCibles);
    for (const DescripteurZoneCible& z : zones)
        EXIGE(DansChamp(z.cible));
    // Every copy an object offers can be placed: up to 99 copies of each of 99 objects.
    QList<ObjetZone> objets;
    qsizetype octet = 0;
    for (const QString& d : DescripteursObjets(liste)) {
        const int valeur = Fn_ExtraisValeur(d);
        EXIGE(DansChamp(valeur));
        const int copies = std::max(1, fn_ExtraisExemplaires(d));
        EXIGE(copies <= 99);
        for (int k = 0; k < copies; ++k, ++octet) {
            const int choix = octet < places.size() ? static_cast<uchar>(places[octet]) : int(octet);
            ObjetZone o;
            o.valeur = valeur;
            if (!zones.isEmpty() && choix % (zones.size() + 1) > 0)
                o.couleur = zones[choix % (zones.size() + 1) - 1].couleur;
            objets.append(o);
        }
    }
    const JugementRegroupement j = JugeRegroupement(zones, objets, compter);

    // The sums and counts added up apart: the page is right when every zone holds its count (when
    // it asks one) and its target.
    std::optional<QRgb> poubelle;
    for (const DescripteurZoneCible& z : zones)
        if (z.poubelle && !poubelle)
            poubelle = z.couleur;
    bool justes = true;
    for (const DescripteurZoneCible& z : zones) {
        qint64 somme = 0;
        int nombre = 0;
        for (const ObjetZone& o : objets)
            if (z.couleur != poubelle && o.couleur == z.couleur) {
                somme += o.valeur;
                ++nombre;
            }
        justes = justes && (z.nombre <= 0 || nombre == z.nombre) && somme == z.cible;
    }
    EXIGE(j.justes() == justes);
    EXIGE(j.erreurs >= 0 && j.erreurs <= 2 * zones.size());
    for (const Comptage& c : j.comptages) {
        EXIGE(c.objet >= 0 && c.objet < objets.size());
        EXIGE(c.somme > 0 && c.somme <= qint64(kValeurMaxi) * objets.size());
        const SonComptage son = SonDuComptage(c.somme, c.cible, true, [](const QString&) { return true; });
        EXIGE(son.nombre.isEmpty() || FichierNombreJuste(c.somme));
    }
}

void ColorieMath(const QString& points, const QString& cibles, const QByteArray& clics, bool oralement)
{
    ColoriageGodets godets(PolitiqueColorieMath());
    godets.RemplitPoints(points, QString());
    if (godets.Liste_Points().size() > 2000)
        return;
    // The five targets, as the window reads their keys.
    const QStringList textes = cibles.split(QLatin1Char('|'));
    QHash<QString, std::optional<int>> lues;
    int k = 0;
    for (const char* index : {"09", "10", "12", "13", "14"}) {
        const QString cle = CleCible(QLatin1String(index));
        lues.insert(cle, CibleLue(k < textes.size() ? std::optional<QString>(textes[k]) : std::nullopt));
        ++k;
    }
    const bool ciblesLues = std::all_of(lues.begin(), lues.end(), [](const std::optional<int>& c) { return c.has_value(); });
    EXIGE(NombresLisibles(godets.Liste_Points(), lues.values())
          == (ciblesLues && TousDansBornes(godets.Liste_Points(), [](const QString& p) { return p.mid(17, 4); })));
    if (!NombresLisibles(godets.Liste_Points(), lues.values()))
        return;  // refused: the page is never judged
    for (const QString& p : godets.Liste_Points())
        EXIGE(DansChamp(ValeurRegion(p)));

    QImage dessin(64, 48, QImage::Format_RGB32);
    dessin.fill(Qt::white);
    for (int x = 0; x < 64; ++x)
        dessin.setPixel(x, 24, qRgb(0, 0, 0));
    godets.FixeDessin(&dessin, QColor(200, 200, 255));
    godets.ColorierImage(godets.Liste_Points());
    const int regions = godets.ChargeGodets();
    EXIGE(regions >= 0);
    const int pots = static_cast<int>(godets.Liste_couleurs().size());
    for (qsizetype i = 0; i + 2 < clics.size() && i < 90; i += 3) {
        godets.Godet_Click(static_cast<uchar>(clics[i]) % std::max(pots, 1));
        godets.Picture1_MouseDown(static_cast<uchar>(clics[i + 1]) % 70, static_cast<uchar>(clics[i + 2]) % 50);
    }

    const QList<CouleurCible> parPot = CiblesDesGodets(
        godets.Liste_couleurs(), [&lues](const QString& cle) { return lues.value(cle).value_or(-1); });
    const qint64 borne = qint64(kValeurMaxi) * godets.Liste_Points().size();
    SuiviSommes suivi;
    suivi.comptee = [borne](const QString&, qint64 somme, MarqueSomme) {
        EXIGE(somme >= -borne && somme <= borne);
        EXIGE(FichierNombreJuste(somme));
    };
    const JugementSommes j = JugeSommes(godets, parPot, oralement, suivi);
    EXIGE(j.etapesErreur >= 0 && j.etapesErreur <= parPot.size() + 1);
    EXIGE(j.justes == !(j.messages.contains(QStringLiteral("Trop de")) || j.messages.contains(QStringLiteral("Pas assez de"))));

    // The give-up: a solution found takes lines of its colour, each once, that add up to its target.
    const QStringList lignes = LignesSolution(godets.Liste_Points());
    for (const CouleurCible& c : parPot) {
        const QList<int> choisies = ChercheSolution(lignes, c.index, c.cible, [](QList<int> ordre) {
            if (!ordre.isEmpty())
                std::rotate(ordre.begin(), ordre.begin() + 1, ordre.end());
            return ordre;
        });
        qint64 somme = 0;
        std::set<int> vues;
        for (const int ligne : choisies) {
            EXIGE(ligne >= 0 && ligne < lignes.size());
            EXIGE(vues.insert(ligne).second);
            EXIGE(lignes[ligne].right(2) == c.index);
            somme += ValeurLigne(lignes[ligne]);
        }
        EXIGE(choisies.isEmpty() || somme == c.cible);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choix = data[0];
    const QList<QByteArray> parties = PartiesDe(data + 1, size - 1, 3);
    const bool bascule = choix & 0x80;
    if (choix % 2 == 0)
        Regroupement(TexteDe(parties[0]), TexteDe(parties[1]), parties[2], bascule);
    else
        ColorieMath(TexteDe(parties[0]), TexteDe(parties[1]), parties[2], bascule);
    return 0;
}
