/*
 * Scrambles texts with a key and reads them back, checking the written form as well as the round
 * trip. CrypteTexte puts a random prefix before the text and writes everything as hexadecimal
 * digits; DecrypteTexte undoes both steps. BrouilleTexte is the underlying transform, tested alone
 * because it has no random part.
 */
#include "core/Crypte.h"

#include "support/Soutien.h"

#include <QRegularExpression>

TEST(Crypte, RoundTripsTextsOfEveryLength)
{
    const QString cle = QStringLiteral("Pupitre72");
    const QString motif = QStringLiteral("aé¬œ’€ Z9|[");
    // The lengths surround 9, the size of the key, and 255, the number the position is subtracted
    // from in the formula.
    for (int n : {1, 2, 9, 10, 254, 255, 256, 300, 600}) {
        QString texte;
        for (int i = 0; i < n; ++i)
            texte += motif[i % motif.size()];
        const QString brouille = CrypteTexte(texte, cle);
        // This key has a prefix of three characters and each character takes two digits, even the
        // euro sign: a text of 10 gives 26.
        EXPECT_EQ(brouille.size(), 2 * (n + 3)) << n;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(brouille).hasMatch()) << n;
        EXPECT_EQ(DecrypteTexte(brouille, cle), texte) << n;
        EXPECT_EQ(DecrypteTexte(brouille + QStringLiteral("\r\n\r\n"), cle), texte) << n;
    }
}

TEST(Crypte, TheTransformIsItsOwnInverseAndMatchesTheFormula)
{
    const QString cle = QStringLiteral("RemoutaServeur");
    const QString texte = QStringLiteral("[HOTE]ftp.exemple.org\r\n");
    EXPECT_EQ(BrouilleTexte(BrouilleTexte(texte, cle), cle), texte);
    // First character: code XOR (255 - 1) XOR key code.
    EXPECT_EQ(BrouilleTexte(QStringLiteral("A"), QStringLiteral("B"))[0].unicode(), ('A' ^ 254 ^ 'B'));
    // The prefix length depends on the key: 14 letters give 5 here, 8 give 3.
    EXPECT_EQ(LongueurPrefixe(cle), 5);
    EXPECT_EQ(LongueurPrefixe(QStringLiteral("Cartable")), 3);
}

TEST(Crypte, ScramblingTwiceDiffersAndBothReadBack)
{
    const QString cle = QStringLiteral("Pupitre72");
    const QString a = CrypteTexte(QStringLiteral("secret"), cle);
    const QString b = CrypteTexte(QStringLiteral("secret"), cle);
    // The random prefix of three characters can repeat by chance; try a few times.
    QString c = b;
    // The test fails only if b and all five retries equal a.
    for (int i = 0; i < 5 && c == a; ++i)
        c = CrypteTexte(QStringLiteral("secret"), cle);
    EXPECT_NE(a, c);
    EXPECT_EQ(DecrypteTexte(a, cle), QStringLiteral("secret"));
    EXPECT_EQ(DecrypteTexte(c, cle), QStringLiteral("secret"));
}

TEST(Crypte, BlankEmptyAndMalformedTexts)
{
    const QString cle = QStringLiteral("Pupitre72");
    EXPECT_EQ(CrypteTexte(QString(), cle), QString());
    // Spaces alone are treated as no text, so they do not survive a round trip.
    EXPECT_EQ(CrypteTexte(QStringLiteral("   "), cle), QString());
    EXPECT_EQ(CrypteTexte(QStringLiteral("x"), QString()), QString());
    EXPECT_EQ(DecrypteTexte(QString(), cle), QString());
    EXPECT_EQ(DecrypteTexte(QStringLiteral("ABC"), cle), QString());        // odd length
    EXPECT_EQ(DecrypteTexte(QStringLiteral("[APPLI]x"), cle), QString());   // not hexadecimal
    EXPECT_EQ(DecrypteTexte(QStringLiteral("A1B2C3D4"), QString()), QString());
    // A wrong key gives a text of the right length that does not match.
    const QString brouille = CrypteTexte(QStringLiteral("secret"), cle);
    EXPECT_NE(DecrypteTexte(brouille, QStringLiteral("Autre-cle")), QStringLiteral("secret"));
    // The 18 digits make nine characters, less a prefix of three.
    EXPECT_EQ(DecrypteTexte(brouille, QStringLiteral("Autre-cle")).size(), 6);
}
