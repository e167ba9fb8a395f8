#include "core/Nombres.h"

#include "support/Soutien.h"

TEST(Nombres, ArrondiSendsHalvesToEven)
{
    const std::pair<double, int> cas[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.6, -1}, {83.3, 83},
    };
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(Arrondi(valeur), attendu) << valeur;
}

TEST(Nombres, ValeurNumeriqueReadsTheLeadingNumber)
{
    const std::pair<const char*, double> cas[] = {
        {"12", 12}, {"  42abc", 42}, {"-7", -7}, {"+3", 3}, {"3.5", 3.5}, {"3,5", 3},
        {"1 000", 1000}, {"\t 8", 8}, {"abc", 0}, {"", 0}, {"-", 0}, {".", 0},
        {"&HFF", 255}, {"&hff00", 65280}, {"&H", 0}, {"&O17", 15}, {"&X1", 0},
        {"1e3", 1000}, {"2e", 2}, {"075", 75}, {"12-3", 12},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_DOUBLE_EQ(ValeurNumerique(QString::fromUtf8(texte)), attendu) << texte;
    EXPECT_EQ(ValeurEntiere(QStringLiteral("2.5")), 2);
    EXPECT_EQ(ValeurEntiere(QStringLiteral("3.5")), 4);
}

TEST(Nombres, NombreSigneKeepsAPlaceForTheSign)
{
    EXPECT_EQ(NombreSigne(550), QStringLiteral(" 550"));
    EXPECT_EQ(NombreSigne(0), QStringLiteral(" 0"));
    EXPECT_EQ(NombreSigne(-3), QStringLiteral("-3"));
}
