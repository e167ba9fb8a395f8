// The targets, values, spoken numbers and give-up search of colouring by sums.
#include "exercises/numbers/JugementColorieMath.h"

#include "core/Aleatoire.h"
#include "core/PagesExercice.h"
#include "support/Soutien.h"

#include <QHash>
#include <QImage>

#include <climits>
#include <optional>

#include <gtest/gtest.h>

namespace {

// One region as the page writes it, in fixed columns: Region(3, "12", 5) gives "00003 00010 12 0
// 0005". The padding matters because the value is read from four characters.
QString Region(int x, const char* index, int valeur)
{
    return QStringLiteral("%1 00010 %2 0 %3").arg(x, 5, 10, QLatin1Char('0')).arg(QLatin1String(index)).arg(valeur, 4, 10, QLatin1Char('0'));
}

// Gives the shuffle a plain signature, so that the counting wrapper below can pass the order on to
// it.
QList<int> Melange(const QList<int>& ordre) { return MelangeEntiers(ordre); }

// The values of the chosen lines.
QList<int> Valeurs(const QStringList& lignes, const QList<int>& choisies)
{
    // A solution line starts with its value on four digits: "0006|00001|00010|12" gives 6. The
    // order of the choice is kept, which lets a test see which value was taken first.
    QList<int> valeurs;
    for (int i : choisies)
        valeurs << lignes.at(i).left(4).toInt();
    return valeurs;
}

} // namespace

TEST(JugementColorieMath, PotsTakeTheirTargetsAndAnUnknownIndexTheOneBefore)
{
    const QHash<QString, int> cles{{"Texte.ValeurCibleRouge", 10}, {"Texte.ValeurCibleBleu", 7}};
    // A missing key answers -1, which can be told apart from a target of 0.
    const auto cible = [&](const QString& cle) { return cles.value(cle, -1); };
    // Results follow the order of the indexes, but six indexes give five pots: the last one, "15",
    // is left out. The first has no name and a target of 0.
    const QList<CouleurCible> c = CiblesDesGodets({"03", "12", "09", "11", "14", "15"}, cible);
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c[0].cible, 0);
    EXPECT_EQ(c[0].nom, QString());
    EXPECT_EQ(c[1].cible, 10);
    EXPECT_EQ(c[1].nom, "rouge");
    EXPECT_EQ(c[2].nom, "bleu");
    EXPECT_EQ(c[3].index, "11");
    EXPECT_EQ(c[3].cible, 7) << "an unknown index keeps the pot before";
    EXPECT_EQ(c[4].cible, -1) << "no target key";
    EXPECT_EQ(c[4].nom, "jaune");

    EXPECT_EQ(ValeurRegion(Region(1, "12", 6)), 6);
    // The value column may be padded with spaces instead of zeros.
    EXPECT_EQ(ValeurRegion(T("00001 00002 12 1   17")), 17);
    // The file is chosen by the last two digits, with a leading zero below 10.
    EXPECT_EQ(FichierNombre(7), "07.mp3");
    EXPECT_EQ(FichierNombre(123), "23.mp3");
}

TEST(JugementColorieMath, TheGiveUpSearchTriesTheLargestValuesFirst)
{
    // A fixed seed makes the shuffled passes the same at each run.
    GraineAleatoire(7);
    const QStringList lignes = LignesSolution({Region(3, "12", 5), Region(1, "12", 6), Region(2, "12", 4),
                                               Region(4, "09", 9)});
    // The value moves to the front and the lines are sorted upwards, so the largest values stand
    // at the end of the list. The zeros make the order of the texts agree with the order of the
    // numbers.
    EXPECT_EQ(lignes, (QStringList{"0004|00002|00010|12", "0005|00003|00010|12", "0006|00001|00010|12",
                                   "0009|00004|00010|09"}));
    // 10 from 6, 5, 4: 6 and 4 at the first pass.
    int passes = 0;
    // Counts calls to the shuffle, not attempts: the first pass goes through the lines in their
    // own order and does not call it.
    const auto compte = [&](const QList<int>& ordre) { ++passes; return Melange(ordre); };
    // From the largest: 6 is taken, 5 would make 11 and is passed over, 4 makes 10. The 9 belongs
    // to another index and is not tried.
    EXPECT_EQ(Valeurs(lignes, ChercheSolution(lignes, "12", 10, compte)), (QList<int>{6, 4}));
    EXPECT_EQ(passes, 0);
    // 9: the first pass stops at 6; shuffled passes find 5 and 4.
    QList<int> neuf = Valeurs(lignes, ChercheSolution(lignes, "12", 9, compte));
    // The order of the two values depends on the shuffle, so they are sorted before they are
    // compared.
    std::sort(neuf.begin(), neuf.end());
    EXPECT_EQ(neuf, (QList<int>{4, 5}));
    EXPECT_GE(passes, 1);
    // Out of reach: nothing, after 101 passes.
    passes = 0;
    // The values 6, 5 and 4 can make 4, 5, 6, 9, 10, 11 and 15, but not 8. The limit on passes is
    // what ends such a search.
    EXPECT_TRUE(ChercheSolution(lignes, "12", 8, compte).isEmpty());
    EXPECT_EQ(passes, 101);
    // Only the regions of the index count.
    EXPECT_EQ(Valeurs(lignes, ChercheSolution(lignes, "09", 9, compte)), (QList<int>{9}));
}

TEST(JugementColorieMath, ANumberThePageCannotShowRefusesIt)
{
    // A region's value holds -999 to 9999 in its four characters; a target, any whole number of
    // an int (-1 when the page gives none).
    struct Cas {
        // Exactly four characters, spaces included, to fill the value column of the region.
        const char* valeur;
        // Without a value, the page has no such key; this differs from a key whose text is
        // unreadable.
        std::optional<const char*> cible;
        bool lisibles;
    } cas[] = {
        {"2e9 ", "10", false},
        {"-8e8", "10", false},
        {"-1  ", "10", true},
        {"0012", "2e9", true},
        {"0012", "-8e8", true},
        {"0012", "99999999999999999999", false},
        {"0012", "-1e30", false},
        {"0012", std::nullopt, true},
    };
    for (const Cas& c : cas) {
        // "2e9" is 2000000000 and fits an int, so it is accepted as a target, though the same text
        // is refused as a region's value. Twenty nines do not fit and make the page refused.
        const std::optional<int> cible = CibleLue(c.cible ? std::optional<QString>(T(*c.cible)) : std::nullopt);
        // The first region is readable in each case, so the verdict rests on the second region or
        // on the target.
        const QStringList points{T("00010 00010 12 0 0004"), T("00030 00010 12 0 ") + T(c.valeur)};
        EXPECT_EQ(NombresLisibles(points, {cible, -1}), c.lisibles) << c.valeur << " " << c.cible.value_or("none");
    }
    EXPECT_EQ(CibleLue(std::nullopt), -1);
    // A text that is no number counts as no target at all, not as a number too large.
    EXPECT_EQ(CibleLue(T("rien")), -1);
    EXPECT_EQ(CibleLue(T("2e9")), 2000000000);
    EXPECT_EQ(FichierNombre(LLONG_MIN), "08.mp3") << "the lowest sum has no positive counterpart";
    // The sign is dropped before the last two digits are taken.
    EXPECT_EQ(FichierNombre(-123), "23.mp3");
}

TEST(JugementColorieMath, TheCheckAddsEachColourAndTurnsWrongColoursWhite)
{
    // Five white bands between black lines: red 4, 6, 3 and blue 7, 5; targets red 10, blue 7.
    QImage dessin(100, 20, QImage::Format_RGB32);
    dessin.fill(Qt::white);
    // The black lines stand at 0, 20, 40, 60 and 80, so each region's point, at 10, 30, 50, 70 or
    // 90, lies inside its own band and a fill stops at the next line.
    for (int x = 0; x < 100; x += 20)
        for (int y = 0; y < 20; ++y)
            dessin.setPixel(x, y, qRgb(0, 0, 0));
    ColoriageGodets godets(PolitiqueColorieMath());
    godets.RemplitPoints(T("00010 00010 12 0 0004¬00030 00010 12 0 0006¬00050 00010 12 0 0003¬"
                           "00070 00010 09 0 0007¬00090 00010 09 0 0005¬"),
                         QString());
    godets.FixeDessin(&dessin, Qt::gray);
    godets.ChargeGodets();
    const QStringList& p = godets.Liste_Points();
    const QColor rouge(255, 0, 0), bleu(0, 0, 255);
    // Red 4 and 6 right; red 3 painted blue; blue 7 and 5 both blue: too much.
    for (const auto& [k, couleur] : {std::pair{0, rouge}, {1, rouge}, {2, bleu}, {3, bleu}, {4, bleu}})
        godets.RemplitRegion(p[k], couleur);

    const QList<CouleurCible> cibles = CiblesDesGodets(godets.Liste_couleurs(), [](const QString& cle) {
        return cle == "Texte.ValeurCibleRouge" ? 10 : 7;
    });
    // Both callbacks write to one list, so the test checks their order as well as their values.
    QStringList suivi;
    SuiviSommes s;
    s.mauvaiseCouleur = [&](const QString& region) { suivi << "mauvaise " + region.left(5); };
    s.comptee = [&](const QString& region, qint64 somme, MarqueSomme marque) {
        suivi << QStringLiteral("%1 %2 %3").arg(region.left(5)).arg(somme).arg(int(marque));
    };
    const JugementSommes j = JugeSommes(godets, cibles, false, s);
    // The sum starts again for each colour. Red goes 4, then 10; the region at 50 has the wrong
    // colour and adds nothing; blue goes 7, then 12. The mark is 2 while the sum stays within the
    // target and 0 once it passes it.
    EXPECT_EQ(suivi, (QStringList{"00010 4 2", "00030 10 2", "mauvaise 00050", "00070 7 2", "00090 12 0"}));
    EXPECT_EQ(j.messages, kMauvaiseCouleur + "\r\n===> Trop de bleu\r\n");
    // One region of the wrong colour and one sum above its target.
    EXPECT_EQ(j.etapesErreur, 2);
    EXPECT_FALSE(j.justes);
    // The wrong region is white now; the counted ones show their colours again.
    EXPECT_EQ(godets.PixelDe(p[2]), QColor(Qt::white));
    EXPECT_EQ(godets.PixelDe(p[4]), bleu);
}
