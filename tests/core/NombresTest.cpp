/*
 * Checks how text and floating-point values become whole numbers, mostly through tables of inputs
 * and expected results. The conversions share one reading of the leading number and one rounding,
 * half to even. They differ in what they do at the edges: some give a caller's default, some clamp
 * to a bound, and some give an empty optional. The same inputs, such as 1e30 or a text without
 * digits, therefore come back in several tables with different answers.
 */
#include "core/Nombres.h"

#include "support/Soutien.h"

#include <climits>
#include <cmath>

TEST(Nombres, ArrondiSendsHalvesToEven)
{
    // Only an exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and
    // 2.5001 go to the nearer number. The halves listed are exact in binary, so no representation
    // error decides the result.
    const std::pair<double, int> cas[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.6, -1}, {83.3, 83},
    };
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(Arrondi(valeur), attendu) << valeur;
}

TEST(Nombres, ValeurNumeriqueReadsTheLeadingNumber)
{
    // Reading stops at the first character that cannot continue the number, so "3,5" gives 3 and
    // "12-3" gives 12. Blanks are passed over even between digits, hence 1000 for "1 000". "&O17"
    // is octal, 8 + 7 = 15, but a plain leading zero is not: "075" stays 75. An exponent mark
    // without digits is dropped, as in "2e".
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

TEST(Nombres, TheCheckedConversionGivesTheDefaultForWhatIsNoWholeNumberInRange)
{
    // The default differs from the nearest bound in cases such as "101" with 0 to 100, where -1
    // rather than 100 proves that the value is not clamped.
    struct Cas {
        const char* texte;
        int defaut, minimum, maximum;
        int attendu;
    };
    const Cas cas[] = {
        // A number within the bounds, rounded half to even.
        {"42", -1, 0, 100, 42}, {" 2.5", -1, 0, 100, 2}, {"&HFF", -1, 0, 255, 255}, {"-3", 9, -5, 5, -3},
        // No number at the start: the default, not 0.
        {"", 12, 4, 96, 12}, {"abc", 12, 4, 96, 12}, {"&H", 7, 0, 10, 7}, {"-", 7, -10, 10, 7},
        // Outside the bounds, however far: the default.
        {"101", -1, 0, 100, -1}, {"-1", 0, 0, 100, 0}, {"1e30", -1, INT_MIN, INT_MAX, -1},
        {"-1e30", 5, INT_MIN, INT_MAX, 5}, {"99999999999999999999", 0, INT_MIN, INT_MAX, 0},
        {"2147483648", 3, INT_MIN, INT_MAX, 3}, {"2147483647", 3, INT_MIN, INT_MAX, INT_MAX},
        {"1e999", 1, INT_MIN, INT_MAX, 1}, {"&HFFFFFFFFFFFFFFFFFFFFFFFF", 2, INT_MIN, INT_MAX, 2},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ValeurEntiere(QString::fromUtf8(c.texte), c.defaut, c.minimum, c.maximum), c.attendu) << c.texte;
    EXPECT_EQ(ValeurEntiere(QStringLiteral("abc")), 0);
    // This is 2 to the power 53, up to which a double holds every whole number exactly. 1e19 lies
    // above LLONG_MAX, about 9.22e18, and so gives the default.
    EXPECT_EQ(ValeurEntiere64(QStringLiteral("9007199254740992"), 0, 0, LLONG_MAX), 9007199254740992LL);
    EXPECT_EQ(ValeurEntiere64(QStringLiteral("1e19"), -1, LLONG_MIN, LLONG_MAX), -1);

    // Converting a NaN or an out-of-range double to int is undefined in C++, so the range has to
    // be tested on the double first.
    const std::pair<double, int> doubles[] = {{1e30, -1}, {-1e30, -1}, {std::nan(""), -1}, {HUGE_VAL, -1}, {7.5, 8}};
    for (const auto& [valeur, attendu] : doubles)
        EXPECT_EQ(EntierVerifie(valeur, -1), attendu) << valeur;
}

TEST(Nombres, CountsAreNeverNegativeAndStayWithinTheirBound)
{
    // A count is clamped where ValeurEntiere would give its default: "-5" becomes 0 and "1e30"
    // becomes kCompteMaxi. The default 3 serves only for text without a number.
    const std::pair<const char*, int> cas[] = {
        {"12", 12}, {"-5", 0}, {"99999999999999999999", kCompteMaxi}, {"1e30", kCompteMaxi},
        {"-1e30", 0}, {"2.5", 2}, {"", 3}, {"points", 3},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(CompteLu(QString::fromUtf8(texte), 3), attendu) << texte;
    EXPECT_EQ(CompteLu(QStringLiteral("150"), 0, 99), 99);
    EXPECT_EQ(BorneCompte(-4), 0);
    // The LL makes the product 64 bits wide; in int it would overflow before the call.
    EXPECT_EQ(BorneCompte(2LL * INT_MAX), kCompteMaxi);
    EXPECT_EQ(BorneCompte(77, 50), 50);
}

TEST(Nombres, ABoundedNumberOutsideWhatThePageCanShowIsNoNumber)
{
    // The bounds follow from the width, the minus sign taking one place: four characters allow
    // -999 to 9999, so "1e3" passes and "1e4" does not.
    struct Cas {
        const char* texte;
        int largeur;
        std::optional<int> attendu;
    };
    const Cas cas[] = {
        // What four characters write in plain digits, rounded; no number reads as 0.
        {"9999", 4, 9999}, {"-999", 4, -999}, {"  12", 4, 12}, {"0012", 4, 12}, {"2.5", 4, 2}, {"", 4, 0},
        {"abcd", 4, 0}, {"-1", 4, -1}, {"1e3", 4, 1000},
        // An exponent writes more in as few characters: out of bounds, not clamped.
        {"2e9", 4, std::nullopt}, {"-8e8", 4, std::nullopt}, {"1e4", 4, std::nullopt}, {"-1e3", 4, std::nullopt},
        {"9e99", 4, std::nullopt}, {"1e999", 4, std::nullopt}, {"99999999999999999999", 4, std::nullopt},
        // Two characters: -9 to 99.
        {"99", 2, 99}, {"-9", 2, -9}, {"1e2", 2, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EntierChamp(QString::fromUtf8(c.texte), c.largeur), c.attendu) << c.texte << " in " << c.largeur;
    EXPECT_EQ(EntierBorne(QStringLiteral("2147483647"), INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(EntierBorne(QStringLiteral("2147483648"), INT_MIN, INT_MAX), std::nullopt);
    EXPECT_EQ(EntierBorne(QStringLiteral("-1e30"), INT_MIN, INT_MAX), std::nullopt);
    // The default for text without a number is returned as given, even outside the bounds 0 to 10.
    EXPECT_EQ(EntierBorne(QStringLiteral("rien"), 0, 10, -1), -1);
}
