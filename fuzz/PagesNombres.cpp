// The page keys of the number and picture exercises, read from any text: clock times, the
// counter's range, valued objects, target zones, pointing zones, colouring points (both pot
// policies, painted on a small drawing), and the labels of the linking exercise. No index leaves
// its list, counts stay within their fields, and what a page promises to find can be found.
// Input: one byte choosing the reader and its switches, then the key's text (Windows-1252); the
// bytes after a byte 0x01 drive the clicks and steps.
#include "fuzz/Harnais.h"

#include "core/Nombres.h"
#include "exercises/numbers/ColoriageGodets.h"
#include "exercises/numbers/Compteur.h"
#include "exercises/numbers/Horloge.h"
#include "exercises/numbers/ModeleObjets.h"
#include "exercises/numbers/ModeleRelie.h"
#include "exercises/numbers/Vignettes.h"
#include "exercises/numbers/ZonesCibles.h"
#include "exercises/numbers/ZonesPointe.h"

#include <QImage>
#include <QLineF>

#include <algorithm>

namespace {

// A time of the dial: hours 0 to 23 on a 24-hour clock, 0 to 12 on the other.
bool HeureValide(const HeureHorloge& h, bool pm)
{
    return h.heures >= 0 && h.heures <= (pm ? 23 : 12) && h.minutes >= 0 && h.minutes <= 59 && h.secondes >= 0
        && h.secondes <= 59;
}

void Horloge(const QString& texte, const QByteArray& pas, bool pm)
{
    QString heure = texte;
    for (const char p : pas) {
        const bool valide = HeureValide(LitHeure(heure), pm);
        heure = Ajuste(heure, PasBouton(static_cast<uchar>(p) % 6), pm);
        const HeureHorloge h = LitHeure(heure);
        // From a time of the day, every step leads to a time of the day, on its dial.
        if (valide)
            EXIGE(HeureValide(h, pm));
        // Every hand ends on the dial, within its length of the centre.
        for (const AiguilleHorloge& a : AiguillesHorloge(heure, QPointF(1000, 1000), true, kCouleursReglage))
            EXIGE(QLineF(QPointF(1000, 1000), a.fin).length() <= 101);
        TexteDigital(heure, pm);
    }
    EXIGE(AnglesHeures(LitHeure(texte).heures) >= 0 && AnglesHeures(LitHeure(texte).heures) < 360);
    EXIGE(AnglesMinutes(LitHeure(texte).minutes) >= 0 && AnglesMinutes(LitHeure(texte).minutes) < 360);
}

void Compteur(const QString& texte)
{
    const ExerciceCompteur e = LitExerciceCompteur(texte);
    EXIGE(e.maximum >= 0);
    EXIGE(e.depart >= 0 && e.depart <= e.maximum);
    const int pas = GrandPasCompteur(e);
    EXIGE(pas == 1 || pas == 10);
    CompteurSurCible(e.depart, e.cible);
    // A page that is read shows its target on the counter; the wheels never leave it.
    if (e.lisible)
        EXIGE(ValeurEntiere(e.cible) >= 0 && ValeurEntiere(e.cible) <= e.maximum);
    for (const int tour : {1, 10, 100, 1000, -1000})
        EXIGE(CompteurDeplace(e.maximum, tour, e.maximum) <= e.maximum && CompteurDeplace(0, tour, e.maximum) >= 0);
}

void Objets(const QString& texte, const QByteArray& coups)
{
    const QStringList descripteurs = DescripteursObjets(texte);
    EXIGE(descripteurs.size() == texte.count(QChar(0xAC)));
    ModeleObjets modele(100);
    for (const QString& d : descripteurs) {
        Fn_ExtraisValeur(d);
        ObjetMobile(d);
        ImageObjet(d);
        // Each copy taken lowers the count by one, down to none: a page offers a bounded number
        // of copies (a descriptor too short to hold the field has none).
        const bool champ = (d.left(12).contains(QLatin1Char('|')) || d.mid(14).contains(QLatin1Char('|'))) && d.size() >= 14;
        QString copie = InitialiseExemplaires(d);
        EXIGE(!champ || fn_ExtraisExemplaires(copie) == 1);
        copie = d;
        for (int i = 0; i < 3; ++i) {
            const int avant = fn_ExtraisExemplaires(copie);
            EXIGE(avant <= 99);
            copie = DécrémenteExemplaires(copie);
            EXIGE(!champ || avant <= 0 || fn_ExtraisExemplaires(copie) == avant - 1);
            EXIGE(fn_ExtraisExemplaires(copie) <= std::max(avant, 0));
        }
        if (modele.Objets().size() < 200)
            modele.Ajoute(d, QSizeF(300, 300));
    }
    const int n = static_cast<int>(modele.Objets().size());
    for (const char c : coups.left(60)) {
        if (n == 0)
            break;
        const int i = static_cast<uchar>(c) % n;
        modele.Maison(i);
    }
    modele.RameneTout();
}

void ZonesCiblesPage(const QString& texte)
{
    const QList<DescripteurZoneCible> zones = ZonesCibles(texte);
    for (const DescripteurZoneCible& z : zones) {
        EXIGE(z.nombre <= 99);  // below 1: no count test
        EXIGE(z.cible >= -999 && z.cible <= 9999);  // beyond: 0, and the page is refused (ZonesLisibles)
        EXIGE(z.code.size() <= 6);
    }
    Fn_RendCouleurPoubelle(texte);
}

void Pointage(const QString& texte, const QByteArray& clics, bool montrer)
{
    const int promises = NombreZones(texte);
    const std::vector<DescripteurZone> zones = LitZones(texte);
    EXIGE(promises >= 0 && static_cast<qsizetype>(zones.size()) == promises);
    if (promises > 2000)
        return;
    PointageZones p;
    p.Charge(texte);
    EXIGE(static_cast<int>(p.Zones().size()) == promises);
    if (montrer)
        p.MontreCibles();
    p.Commence(montrer);
    for (const char c : clics) {
        const uchar u = static_cast<uchar>(c);
        if (u == 0xFF)
            p.ClicImage();
        else if (u == 0xFE) {
            p.DebutVue();
            p.FinVue();
        } else if (promises > 0)
            p.Clique(u % promises);
        EXIGE(p.Trouves() >= 0 && p.Trouves() <= p.Cibles());
        EXIGE(p.Erreurs() >= 0 && p.Restantes() >= 0);
    }
}

void Coloriage(const QString& texte, const QByteArray& clics, bool parSommes)
{
    const PolitiqueGodets& politique = parSommes ? PolitiqueColorieMath() : PolitiqueColoriage();
    ColoriageGodets g(politique);
    const QStringList parties = texte.split(QLatin1Char('\n'));
    g.RemplitPoints(parties.value(0), parties.value(1));
    QImage dessin(64, 48, QImage::Format_RGB32);
    dessin.fill(Qt::white);
    for (int x = 0; x < 64; ++x)
        dessin.setPixel(x, 24, qRgb(0, 0, 0));
    g.FixeDessin(&dessin, QColor(200, 200, 255));
    const int regions = g.ChargeGodets();
    EXIGE(regions >= 0);
    g.InitialiserImage();
    g.ColorierImage(parties.value(1).split(QChar(0xAC), Qt::SkipEmptyParts));
    for (qsizetype i = 0; i + 2 < clics.size() && i < 60; i += 3) {
        g.Godet_Click(static_cast<uchar>(clics[i]) % (regions + 1));
        g.Picture1_MouseDown(static_cast<uchar>(clics[i + 1]) % 70, static_cast<uchar>(clics[i + 2]) % 50);
        g.ReplacementImpossible();
    }
    g.RejouePlaces();
}

void Liens(const QString& texte, const QByteArray& clics, bool intrus)
{
    const QStringList items = ItemsListeVignettes(texte);
    std::vector<EtiquetteLien> etiquettes;
    for (const QString& item : items.mid(0, 300)) {
        const DescripteurVignetteLien d = DescripteurVignetteLien::Lit(item);
        EXIGE(d.taille >= 0 && d.taille <= 9);
        EXIGE(d.codes.size() <= 3);
        const StyleVignetteLien style = StyleLien(d, 0xFF8080, 0x80FF80, intrus, 100);
        EXIGE(style.taillePolice >= 0 && style.taillePolice <= 6 + 18);
        etiquettes.push_back({d.genre, d.codes.toUpper(), style.position});
    }
    const int aTrouver = Fn_ATrouver(etiquettes);
    EXIGE(static_cast<qsizetype>(PairesLiees(etiquettes).size()) == aTrouver);
    ModeleRelie m;
    m.FixePage(etiquettes);
    const int n = static_cast<int>(etiquettes.size());
    for (const char c : clics.left(200))
        if (n > 0)
            m.ClicEtiquette(static_cast<uchar>(c) % n);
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
    const QList<QByteArray> parties = PartiesDe(data + 1, size - 1, 2);
    const QString texte = TexteDe(parties[0]);
    const QByteArray& coups = parties[1];
    const bool bascule = choix & 0x80;
    switch (choix % 8) {
    case 0: Horloge(texte, coups, bascule); break;
    case 1: Compteur(texte); break;
    case 2: Objets(texte, coups); break;
    case 3: ZonesCiblesPage(texte); break;
    case 4: Pointage(texte, coups, bascule); break;
    case 5: Coloriage(texte, coups, false); break;
    case 6: Coloriage(texte, coups, true); break;
    case 7: Liens(texte, coups, bascule); break;
    }
    return 0;
}
