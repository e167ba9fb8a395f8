/*
 * Runs the path helpers against fixed strings and against real files. Stored names use backslashes
 * and native ones slashes, so the first test crosses that boundary both ways. The other two build
 * folders and links in a DossierTest, because letter case and link targets can only be settled by
 * looking at the disk. CheminConfine answers with an empty string when it refuses a name.
 */
#include "platform/Chemins.h"

#include "support/Soutien.h"

#include <QDir>
#include <QFile>

TEST(Chemins, SeparatorsConvertAtTheBoundary)
{
    EXPECT_EQ(CheminNatif(QStringLiteral("images\\x.gif")), QStringLiteral("images/x.gif"));
    EXPECT_EQ(CheminStocke(QStringLiteral("/home/a/ecole/")), QStringLiteral("\\home\\a\\ecole\\"));
    EXPECT_EQ(AvecSeparateurFinal(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(AvecSeparateurFinal(QStringLiteral("/a/")), QStringLiteral("/a/"));
    // A final backslash already counts as a separator: nothing is added and the others are not
    // converted.
    EXPECT_EQ(AvecSeparateurFinal(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
}

TEST(Chemins, AMissingNameIsFoundIgnoringLetterCase)
{
    DossierTest d;
    d.ecrit(QStringLiteral("Images/Photo.GIF"), "x");
    // Both parts differ in case, so the folder has to be matched as well as the file.
    EXPECT_EQ(ResoutSansCasse(d.fichier(QStringLiteral("images\\photo.gif"))), d.fichier(QStringLiteral("Images/Photo.GIF")));
    EXPECT_EQ(ResoutSansCasse(d.fichier(QStringLiteral("Images/Photo.GIF"))), d.fichier(QStringLiteral("Images/Photo.GIF")));
    // Nothing matches: the path comes back as given, in native form.
    EXPECT_EQ(ResoutSansCasse(d.fichier(QStringLiteral("images\\autre.gif"))), d.fichier(QStringLiteral("images/autre.gif")));
}

TEST(Chemins, NamesFromAPackageStayInsideTheirFolder)
{
    DossierTest d;
    d.ecrit(QStringLiteral("tampon/Sons/Bravo.wav"), "x");
    d.ecrit(QStringLiteral("secret.txt"), "x");
    const QString tampon = d.fichier(QStringLiteral("tampon/"));
    // Writing Bravo.wav has already made the folder this link goes into. The link's own path lies
    // inside tampon; only following it shows the target outside.
    QFile::link(d.fichier(QStringLiteral("secret.txt")), tampon + QStringLiteral("lien.txt"));

    struct Cas { const char* nom; bool accepte; };
    const Cas cas[] = {
        {"sons\\bravo.wav", true},
        {"Sons/Bravo.wav", true},
        {"absent.wav", true},  // missing but inside: the caller finds it missing
        {"..\\secret.txt", false},
        {"../secret.txt", false},
        {"Sons\\..\\..\\secret.txt", false},
        {"/etc/passwd", false},
        {"\\etc\\passwd", false},
        {"C:\\x.wav", false},
        {"c:x.wav", false},
        {"lien.txt", false},  // a link out of the folder
        {"", false},
    };
    for (const Cas& c : cas) {
        const QString resultat = CheminConfine(tampon, QString::fromUtf8(c.nom));
        // "Sons\\..\\..\\secret.txt" goes down one folder and up two, landing beside tampon, so it
        // must give an empty result.
        EXPECT_EQ(!resultat.isEmpty(), c.accepte) << c.nom;
        if (!resultat.isEmpty()) {
            EXPECT_TRUE(resultat.startsWith(tampon)) << c.nom;
        }
    }
    EXPECT_EQ(CheminConfine(tampon, QStringLiteral("sons\\bravo.wav")), tampon + QStringLiteral("Sons/Bravo.wav"));

    // The system reads a name up to its first NUL: behind a link that leads out, what was checked
    // as a missing folder would be made outside.
    QDir().mkpath(d.fichier(QStringLiteral("dehors")));
    QFile::link(d.fichier(QStringLiteral("dehors")), tampon + QStringLiteral("Lien"));
    for (const QString& nom : {QStringLiteral("Lien\\x") + QChar(0) + QStringLiteral("y\\a.txt"),
                               QStringLiteral("Sons") + QChar(0) + QStringLiteral("\\a.txt")})
        EXPECT_TRUE(CheminConfine(tampon, nom).isEmpty());
    // The text before the NUL lies inside the folder, yet the path is refused.
    EXPECT_FALSE(EstDansDossier(tampon, tampon + QStringLiteral("Sons/a") + QChar(0)));
}
