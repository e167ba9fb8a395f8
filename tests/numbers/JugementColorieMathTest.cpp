// The targets, values, spoken numbers and give-up search of colouring by sums.
#include "exercises/numbers/JugementColorieMath.h"

#include "core/Aleatoire.h"
#include "core/PagesExercice.h"
#include "support/Soutien.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

QString Region(int x, const char* index, int valeur)
{
    return QStringLiteral("%1 00010 %2 0 %3").arg(x, 5, 10, QLatin1Char('0')).arg(QLatin1String(index)).arg(valeur, 4, 10, QLatin1Char('0'));
}

QList<int> Melange(const QList<int>& ordre) { return MelangeEntiers(ordre); }

// The values of the chosen lines.
QList<int> Valeurs(const QStringList& lignes, const QList<int>& choisies)
{
    QList<int> valeurs;
    for (int i : choisies)
        valeurs << lignes.at(i).left(4).toInt();
    return valeurs;
}

} // namespace

TEST(JugementColorieMath, PotsTakeTheirTargetsAndAnUnknownIndexTheOneBefore)
{
    const QHash<QString, int> cles{{"Texte.ValeurCibleRouge", 10}, {"Texte.ValeurCibleBleu", 7}};
    const auto cible = [&](const QString& cle) { return cles.value(cle, -1); };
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
    EXPECT_EQ(ValeurRegion(T("00001 00002 12 1   17")), 17);
    EXPECT_EQ(FichierNombre(7), "07.mp3");
    EXPECT_EQ(FichierNombre(123), "23.mp3");
}

TEST(JugementColorieMath, TheGiveUpSearchTriesTheLargestValuesFirst)
{
    GraineAleatoire(7);
    const QStringList lignes = LignesSolution({Region(3, "12", 5), Region(1, "12", 6), Region(2, "12", 4),
                                               Region(4, "09", 9)});
    EXPECT_EQ(lignes, (QStringList{"0004|00002|00010|12", "0005|00003|00010|12", "0006|00001|00010|12",
                                   "0009|00004|00010|09"}));
    // 10 from 6, 5, 4: 6 and 4 at the first pass.
    int passes = 0;
    const auto compte = [&](const QList<int>& ordre) { ++passes; return Melange(ordre); };
    EXPECT_EQ(Valeurs(lignes, ChercheSolution(lignes, "12", 10, compte)), (QList<int>{6, 4}));
    EXPECT_EQ(passes, 0);
    // 9: the first pass stops at 6; shuffled passes find 5 and 4.
    QList<int> neuf = Valeurs(lignes, ChercheSolution(lignes, "12", 9, compte));
    std::sort(neuf.begin(), neuf.end());
    EXPECT_EQ(neuf, (QList<int>{4, 5}));
    EXPECT_GE(passes, 1);
    // Out of reach: nothing, after 101 passes.
    passes = 0;
    EXPECT_TRUE(ChercheSolution(lignes, "12", 8, compte).isEmpty());
    EXPECT_EQ(passes, 101);
    // Only the regions of the index count.
    EXPECT_EQ(Valeurs(lignes, ChercheSolution(lignes, "09", 9, compte)), (QList<int>{9}));
}
