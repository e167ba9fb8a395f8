/*
 * Checks code page 850 decoding, then the listing and extraction of zip archives. Each archive
 * test has EcritZip build an archive in its own DossierTest, passes it to ExtraitZip and compares
 * the returned code with the expected one. Arborescence then reads back what reached the disk, so
 * a file written in the wrong place or left behind after a refusal fails the test even when the
 * code is right. Two tests also patch the bytes of the finished archive.
 */
#include "platform/ArchiveZip.h"
#include "platform/Codec850.h"
#include "support/FabriqueZip.h"
#include "support/Soutien.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <iconv.h>

namespace {

using Sorte = EntreeZip::Sorte;

// Every path below the folder, relative to it, sorted.
QStringList Arborescence(const QString& dossier)
{
    QStringList chemins;
    // Hidden and System bring in dot files and dangling links, so a stray one shows up. Links are
    // listed but not entered, as FollowSymlinks is not set. A missing folder gives an empty list,
    // just like an empty one.
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir racine(dossier);
    while (it.hasNext())
        chemins.append(racine.relativeFilePath(it.next()));
    // Sorted by character code, whatever order the file system gives: capitals come before small
    // letters and "À" after all of ASCII. Expected lists must be written in that order.
    chemins.sort();
    return chemins;
}

} // namespace

TEST(Codec850, EveryByteMatchesTheSystemTable)
{
    iconv_t conv = iconv_open("UTF-16LE", "CP850");
    ASSERT_NE(conv, reinterpret_cast<iconv_t>(-1));
    for (int octet = 0; octet < 256; ++octet) {
        char entree = static_cast<char>(octet);
        // Naming UTF-16LE rather than UTF-16 keeps iconv from putting a byte order mark first, so
        // sortie[0] is the decoded character itself.
        char16_t sortie[2] = {};
        char* pe = &entree;
        char* ps = reinterpret_cast<char*>(sortie);
        size_t resteE = 1, resteS = sizeof sortie;
        ASSERT_NE(iconv(conv, &pe, &resteE, &ps, &resteS), static_cast<size_t>(-1)) << octet;
        // The count and character constructor also carries byte 0, which a C string would take for
        // its end.
        EXPECT_EQ(DecodeCP850(QByteArray(1, entree)), QString(QChar(sortie[0]))) << octet;
    }
    iconv_close(conv);
}

TEST(ArchiveZip, NamesWithoutTheUtf8FlagAreCodePage850)
{
    DossierTest d;
    const QString archive = d.fichier(QStringLiteral("noms.zip"));
    // The first name is split into two literals because "\x88c" would be read as one longer hex
    // escape, "c" being a hex digit.
    EcritZip(archive, {
        {"\xB7 la p\x88" "che.gif", "a"},              // "À la pêche" from French Windows
        {"sons\\\x82t\x82.wav", "b"},                   // "\" as a separator
        {"r\xC3\xA9sum\xC3\xA9.txt", "c", Sorte::Fichier, true},   // flagged UTF-8
    }, "Cree par l'equipe");
    // libzip writes UTF-8 comments only: put the code page 850 bytes in place afterwards.
    QByteArray octets = LitOctets(archive);
    // Each "e" becomes one byte, so the comment keeps its length and the length recorded in the
    // archive stays right.
    octets.replace("Cree par l'equipe", "Cr\x82\x82 par l'\x82quipe");
    d.ecrit(QStringLiteral("noms.zip"), octets);

    const ContenuZip contenu = ListeZip(archive);
    EXPECT_EQ(contenu.code, CodeZip::Reussi);
    EXPECT_EQ(contenu.noms, (QStringList{QStringLiteral("À la pêche.gif"), QStringLiteral("sons/été.wav"),
                                         QStringLiteral("résumé.txt")}));
    EXPECT_EQ(contenu.commentaire, QStringLiteral("Créé par l'équipe"));

    EXPECT_EQ(ExtraitZip(archive, d.fichier(QStringLiteral("cible"))).code, CodeZip::Reussi);
    // "sons" appears although the archive has no entry for it: the folder comes from the path of
    // "sons/été.wav".
    EXPECT_EQ(Arborescence(d.fichier(QStringLiteral("cible"))),
              (QStringList{QStringLiteral("résumé.txt"), QStringLiteral("sons"), QStringLiteral("sons/été.wav"),
                           QStringLiteral("À la pêche.gif")}));
}

TEST(ArchiveZip, HostileEntriesLeaveNothingOutsideTheFolder)
{
    DossierTest d;
    const QString cible = d.fichier(QStringLiteral("cible/"));
    // The link's destination has to exist: a write through the link would then succeed and show up
    // in the final listing.
    QDir().mkpath(d.fichier(QStringLiteral("ailleurs")));
    // A link already lying in the target folder, pointing outside it.
    QDir().mkpath(cible);
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("ailleurs")), cible + QStringLiteral("passage")));
    // This absolute path lies inside the test folder but outside the target, so a file written
    // there would be seen by the listing of d.chemin().
    const QByteArray absolu = QFile::encodeName(d.fichier(QStringLiteral("absolu.txt")));

    const QString archive = d.fichier(QStringLiteral("hostile.zip"));
    // Order matters here: "lien" comes first as a link, then as the parent of a file. Once the
    // link is refused, "lien/dedans.txt" makes an ordinary folder of that name.
    EcritZip(archive, {
        {"../x.txt", "x"},
        {"..\\y.txt", "y"},
        {"sous/../../z.txt", "z"},
        {absolu, "abs"},
        {"C:\\c.txt", "c"},
        {"lien", QFile::encodeName(d.fichier(QStringLiteral("ailleurs"))), Sorte::Lien},
        {"lien/dedans.txt", "l"},
        {"passage/dedans.txt", "p"},
        {"passage", "p"},
        {"bon.txt", "bon"},
    });

    const BilanZip bilan = ExtraitZip(archive, cible);
    // A refusal does not stop the run: "bon.txt" comes last and is still written, while the code
    // reports that something was refused.
    EXPECT_EQ(bilan.code, CodeZip::EntreesRefusees);
    // The journal gives names with "/" as separator, so "..\y.txt" is looked for as "../y.txt".
    for (const char* refusee : {"../x.txt", "../y.txt", "sous/../../z.txt", "C:/c.txt", "lien", "passage/dedans.txt"})
        EXPECT_TRUE(bilan.journal.contains(QString::fromUtf8(refusee))) << refusee << "\n" << bilan.journal.toStdString();
    EXPECT_TRUE(bilan.journal.contains(QFile::decodeName(absolu)));

    // Only the good entry and a plain folder "lien" were written; the link was not replaced.
    EXPECT_EQ(Arborescence(d.chemin()),
              (QStringList{QStringLiteral("ailleurs"), QStringLiteral("cible"), QStringLiteral("cible/bon.txt"),
                           QStringLiteral("cible/lien"), QStringLiteral("cible/lien/dedans.txt"),
                           QStringLiteral("cible/passage"), QStringLiteral("hostile.zip")}));
    // The listing holds names only, where a link and a folder look alike; these two checks tell
    // them apart.
    EXPECT_TRUE(QFileInfo(cible + QStringLiteral("passage")).isSymLink());
    EXPECT_FALSE(QFileInfo(cible + QStringLiteral("lien")).isSymLink());
}

TEST(ArchiveZip, LimitsStopTheExtraction)
{
    DossierTest d;
    const QByteArray grand(4000, 'a');
    const QString archive = d.fichier(QStringLiteral("a.zip"));
    EcritZip(archive, {{"un.txt", grand}, {"deux/deux.txt", grand}, {"trois.txt", grand}});

    struct Cas { LimitesExtraction limites; int code; QStringList ecrits; };
    // Both limits are inclusive. Three entries of 4000 bytes make exactly 12000, which passes; one
    // byte or one entry less refuses the archive before anything is written. The folder "deux" has
    // no entry of its own and does not count.
    const Cas cas[] = {
        {{12000, 3}, CodeZip::Reussi, {"deux", "deux/deux.txt", "trois.txt", "un.txt"}},
        {{12000, 2}, CodeZip::TropVolumineuse, {}},
        {{11999, 3}, CodeZip::TropVolumineuse, {}},
    };
    for (const Cas& c : cas) {
        // One folder per case, such as "c12000-3", so files from one case cannot appear in the
        // next.
        const QString cible = d.fichier(QStringLiteral("c%1-%2").arg(c.limites.octets).arg(c.limites.entrees));
        EXPECT_EQ(ExtraitZip(archive, cible, {}, c.limites).code, c.code) << c.limites.octets << " " << c.limites.entrees;
        EXPECT_EQ(Arborescence(cible), c.ecrits) << c.limites.octets << " " << c.limites.entrees;
    }

    // An entry that holds more than its stated size is not kept: the stated sizes are what the
    // limits were checked against.
    QByteArray octets = LitOctets(archive);
    // 4000 is 0x0FA0, stored low byte first. The explicit length keeps the two zero bytes. The
    // loop writes 10 in its place wherever it occurs, so the stated total falls to 30 and passes
    // the 5000 limit that the real 12000 would break.
    const QByteArray taille4000("\xA0\x0F\x00\x00", 4);
    for (qsizetype i = octets.indexOf(taille4000); i >= 0; i = octets.indexOf(taille4000, i + 4))
        octets.replace(i, 4, QByteArray("\x0A\x00\x00\x00", 4));
    d.ecrit(QStringLiteral("menteuse.zip"), octets);
    const QString cible = d.fichier(QStringLiteral("menteuse"));
    EXPECT_EQ(ExtraitZip(d.fichier(QStringLiteral("menteuse.zip")), cible, {}, {5000, 3}).code, CodeZip::ArchiveIllisible);
    // The folder made for "deux/deux.txt" stays, but none of the three files does.
    EXPECT_EQ(Arborescence(cible), QStringList{QStringLiteral("deux")});
}

TEST(ArchiveZip, EncryptedEntryFailsWithoutAsking)
{
    DossierTest d;
    const QString archive = d.fichier(QStringLiteral("secret.zip"));
    EntreeZip secret{"secret.txt", "caché"};
    secret.motDePasse = "motdepasse";
    EcritZip(archive, {secret, {"libre.txt", "libre"}});

    const BilanZip bilan = ExtraitZip(archive, d.fichier(QStringLiteral("cible")));
    EXPECT_EQ(bilan.code, CodeZip::NonPrisEnCharge);
    // The entry after the encrypted one is still extracted, and no empty "secret.txt" is left.
    EXPECT_EQ(Arborescence(d.fichier(QStringLiteral("cible"))), QStringList{QStringLiteral("libre.txt")});
}

TEST(ArchiveZip, FilesKeepTheirDateAndMergeNamesIgnoringCase)
{
    DossierTest d;
    const QString cible = d.fichier(QStringLiteral("cible/"));
    d.ecrit(QStringLiteral("cible/Images/Ancien.gif"), "ancien");
    // Zip's basic time field counts in steps of two seconds, so an even second comes back
    // unchanged.
    const time_t date = QDateTime(QDate(2013, 5, 14), QTime(10, 30, 0)).toSecsSinceEpoch();
    EntreeZip image{"images/ANCIEN.GIF", "nouveau"};
    image.date = date;
    EntreeZip programme{"bin/RemoutaB", "#!/bin/sh\n"};
    programme.modeUnix = 0755;
    const QString archive = d.fichier(QStringLiteral("a.zip"));
    EcritZip(archive, {image, {"IMAGES/autre.gif", "autre"}, programme, {"lisezmoi.txt", "texte"}});

    EXPECT_EQ(ExtraitZip(archive, cible).code, CodeZip::Reussi);
    // The spelling already on disk wins: "images" and "IMAGES" both go into "Images", and
    // "ANCIEN.GIF" replaces the content of "Ancien.gif" without renaming it.
    EXPECT_EQ(Arborescence(cible),
              (QStringList{QStringLiteral("Images"), QStringLiteral("Images/Ancien.gif"), QStringLiteral("Images/autre.gif"),
                           QStringLiteral("bin"), QStringLiteral("bin/RemoutaB"), QStringLiteral("lisezmoi.txt")}));
    EXPECT_EQ(LitOctets(cible + QStringLiteral("Images/Ancien.gif")), QByteArray("nouveau"));
    EXPECT_EQ(QFileInfo(cible + QStringLiteral("Images/Ancien.gif")).lastModified().toSecsSinceEpoch(), date);
    // No stored mode makes a file executable.
    EXPECT_FALSE(QFileInfo(cible + QStringLiteral("bin/RemoutaB")).isExecutable());
    EXPECT_FALSE(QFileInfo(cible + QStringLiteral("lisezmoi.txt")).isExecutable());
}
