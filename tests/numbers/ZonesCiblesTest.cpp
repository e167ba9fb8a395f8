// The zones of a grouping page judged on a small picture: which zone each object lies in, the
// count and sum tests, the bin and the sounds of the counting.
#include "support/Soutien.h"

#include "exercises/numbers/ModeleObjets.h"
#include "exercises/numbers/ZonesCibles.h"

#include <QImage>
#include <QPainter>

#include <climits>

namespace {

// Four bands 10 pixels wide (150 twips): red, blue, green, then the grey bin.
QImage Bandes()
{
    QImage image(40, 10, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 10, 10, QColor(255, 0, 0));
    p.fillRect(10, 0, 10, 10, QColor(0, 0, 255));
    p.fillRect(20, 0, 10, 10, QColor(0, 255, 0));
    p.fillRect(30, 0, 10, 10, QColor(128, 128, 128));
    return image;
}

// Objects given by the left of their 90-twip square and their value, read on the picture.
QList<ObjetZone> Objets(const QList<std::pair<int, int>>& places)
{
    const QImage image = Bandes();
    QList<ObjetZone> objets;
    for (const auto& [gauche, valeur] : places) {
        const QPoint centre((gauche + 45) / 15, 5);
        ObjetZone o;
        if (image.rect().contains(centre))
            o.couleur = image.pixel(centre);
        o.valeur = valeur;
        objets.append(o);
    }
    return objets;
}

// Red 10, blue 5 with 2 objects, green 0, the grey bin.
const char* kZones = "0000FF 0010 0 00|FF0000 0005 0 02|00FF00 0000 0 00|808080 0000 1 00|";

} // namespace

TEST(ZonesCibles, ZonesAreReadWithTheirColoursNamesAndBin)
{
    const QList<DescripteurZoneCible> zones = ZonesCibles(T("0000FF 0010 0 03|123456 0005 0 00|FF0000 0007 1 00|"));
    ASSERT_EQ(zones.size(), 3);
    EXPECT_EQ(zones[0].couleur, qRgb(255, 0, 0));
    EXPECT_EQ(zones[0].nom, T("rouge"));
    EXPECT_EQ(zones[0].cible, 10);
    EXPECT_EQ(zones[0].nombre, 3);
    EXPECT_EQ(zones[1].couleur, qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(zones[1].nom, T("rouge")) << "an unknown code keeps the name before it";
    EXPECT_TRUE(zones[2].poubelle);
    EXPECT_EQ(Fn_RendCouleurPoubelle(T("0000FF 0010 0 03|FF0000 0007 1 00|")), qRgb(0, 0, 255));
    EXPECT_EQ(Fn_RendCouleurPoubelle(T("0000FF 0010 0 03|")), std::nullopt);
    EXPECT_EQ(Fn_RendCouleurPoubelle(T("0000FF 0010 0 03")), std::nullopt) << "no \"|\": no zone";
    EXPECT_EQ(ZonesCibles(T("FFFF00 0001 0 00|"))[0].nom, T("bleu ciel"));
    // A count below 0 asks for none; a target beyond any whole number has none.
    EXPECT_EQ(ZonesCibles(T("0000FF 0010 0 -1|"))[0].nombre, 0);
    EXPECT_EQ(ZonesCibles(T("0000FF 99e9 0 02|"))[0].cible, 0);
}

TEST(ZonesCibles, OnlyTheFirstWrongZoneIsReported)
{
    // Red 4 + 3 (short of 10), blue 5 + 5 (too much): the red zone fails, the blue sum is not tested.
    const JugementRegroupement j =
        JugeRegroupement(ZonesCibles(T(kZones)), Objets({{0, 4}, {30, 3}, {150, 5}, {160, 5}}), false);
    EXPECT_EQ(j.erreurs, 1);
    EXPECT_EQ(j.messages, T("===> Il n'y a pas assez d'éléments dans la couleur rouge\r\n"));
    // Once red is right, the next check reports blue.
    const JugementRegroupement k =
        JugeRegroupement(ZonesCibles(T(kZones)), Objets({{0, 7}, {30, 3}, {150, 5}, {160, 5}}), false);
    EXPECT_EQ(k.messages, T("===> Il y a trop d'éléments dans la couleur bleue\r\n"));
}

TEST(ZonesCibles, ACountTestReportsItsCountOnlyAndLaterZonesAreStillCounted)
{
    // Red right; blue holds 5 in one object where two are asked, and green needs no count.
    const QString zones = T("0000FF 0010 0 00|FF0000 0005 0 02|00FF00 0000 0 01|");
    const JugementRegroupement j = JugeRegroupement(ZonesCibles(zones), Objets({{0, 10}, {150, 5}}), false);
    EXPECT_EQ(j.erreurs, 2);
    EXPECT_EQ(j.messages, T("===> Il n'y a pas assez d'éléments dans la couleur bleue\r\n"
                            "===> Il n'y a pas assez d'éléments dans la couleur verte\r\n"));
}

TEST(ZonesCibles, TheCentreDecidesAndTheBinCountsNowhere)
{
    // An object from x 100 to 190 twips lies mostly on blue, but its centre (145) is on red.
    const JugementRegroupement j =
        JugeRegroupement(ZonesCibles(T(kZones)), Objets({{100, 10}, {150, 2}, {160, 3}, {460, 9}, {700, 4}}), true);
    EXPECT_TRUE(j.justes()) << j.messages.toStdString();
    // Counted on screen: each object just added to a sum, the bin and outside objects never.
    ASSERT_EQ(j.comptages.size(), 3);
    EXPECT_EQ(j.comptages[0].objet, 0);
    EXPECT_EQ(j.comptages[0].somme, 10);
    EXPECT_EQ(j.comptages[2].objet, 2);
    EXPECT_EQ(j.comptages[2].somme, 5);
}

TEST(ZonesCibles, CountingSoundsSpeakTheLastTwoDigits)
{
    const auto existe = [](const QString& nom) { return nom != T("07.mp3"); };
    struct Cas {
        int somme, cible;
        bool oral;
        const char* prefixe;
        const char* nombre;
    } cas[] = {
        {105, 110, true, "", "05.mp3"},
        {7, 10, true, "reussi", ""},   // its file is missing
        {12, 10, true, "echec", ""},   // over the target
        {5, 10, false, "reussi", ""},
    };
    for (const Cas& c : cas) {
        const SonComptage s = SonDuComptage(c.somme, c.cible, c.oral, existe);
        EXPECT_EQ(s.prefixe, T(c.prefixe)) << c.somme;
        EXPECT_EQ(s.nombre, T(c.nombre)) << c.somme;
    }
}

TEST(ZonesCibles, ANumberBeyondItsFourCharactersRefusesThePage)
{
    // The target (columns 8-11) and an object's value (columns 16-19) hold -999 to 9999 in plain
    // digits; an exponent writes far more in as few characters.
    struct Cas {
        const char* champ;
        bool lisible;
    } cas[] = {
        {"2e9 ", false}, {"-8e8", false}, {"1e4 ", false}, {"-1  ", true}, {"9999", true}, {"-999", true},
        {"    ", true},
        // Twenty digits: the field is the first four of them.
        {"99999999999999999999", true},
    };
    for (const Cas& c : cas) {
        const QString champ = T(c.champ);
        EXPECT_EQ(ZonesLisibles(T("0000FF 0005 0 00|FF0000 ") + champ + T(" 0 00|")), c.lisible) << c.champ;
        EXPECT_EQ(ValeursObjetsLisibles(T("00000|00000|01|0005|M|a.png¬00000|00000|01|") + champ + T("|M|b.png¬")),
                  c.lisible)
            << c.champ;
    }
    // A descriptor without "|" has no value to read.
    EXPECT_TRUE(ValeursObjetsLisibles(T("2e9¬")));
}

TEST(ZonesCibles, SumsNeverWrap)
{
    // Values that no page that is read holds, to show the sums are made where they cannot wrap:
    // two objects of 2,000,000,000 in the red zone are too much, not a negative sum.
    const JugementRegroupement j = JugeRegroupement(ZonesCibles(T("0000FF 9999 0 00|")),
                                                    Objets({{0, 2000000000}, {30, 2000000000}}), true);
    EXPECT_EQ(j.messages, T("===> Il y a trop d'éléments dans la couleur rouge\r\n"));
    ASSERT_EQ(j.comptages.size(), 2);
    EXPECT_EQ(j.comptages[1].somme, 4000000000LL);
    EXPECT_EQ(SonDuComptage(4000000005LL, INT_MAX, true, [](const QString&) { return true; }).prefixe, T("echec"));
}
