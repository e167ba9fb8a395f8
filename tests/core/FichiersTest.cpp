/*
 * Checks the helpers for paths, files and folders against real files in a temporary folder, and
 * the opening of documents through a replaced opener. The helpers accept backslashes and names in
 * another letter case, so much of the work is finding the real entry behind such a path. Failures
 * are told to the user as messages, which EnregistreurMessages collects while it is in scope so
 * that the tests can count and read them.
 */
#include "core/ChoixDossier.h"
#include "core/FicGestionChemins.h"
#include "core/FicGestionFichiers.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "platform/Bureau.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

// Each kind of entry answers only to its own function, and an empty path is neither. The "sous\\"
// and "A.TXT" forms show that separators, a trailing one included, and letter case do not matter
// on the way to the entry.
TEST(Fichiers, AFolderIsNotAFile)
{
    DossierTest d;
    d.ecrit(QStringLiteral("Sous/a.txt"), "x");
    EXPECT_FALSE(FichierExiste(d.fichier(QStringLiteral("Sous"))));
    EXPECT_TRUE(DossierExiste(d.fichier(QStringLiteral("Sous"))));
    EXPECT_TRUE(DossierExiste(d.fichier(QStringLiteral("sous\\"))));
    EXPECT_TRUE(FichierExiste(d.fichier(QStringLiteral("sous\\A.TXT"))));
    EXPECT_FALSE(FichierExiste(QString()));
    EXPECT_FALSE(DossierExiste(QString()));
}

TEST(Fichiers, NomSansExtension)
{
    struct Cas { const char* chemin; const char* attendu; };
    // The name starts after the last slash, backslash or drive colon and stops at its first dot,
    // so "archive.tar.gz" gives "archive". Dots in folder names, as in "j.doe", do not count, and
    // a path that ends with a separator has no name.
    const Cas cas[] = {
        {"images\\photo.gif", "photo"},
        {"/home/j.doe/Tampon/images\\photo.gif", "photo"},
        {"C:\\Users\\j.smith\\Tampon\\", ""},
        {"C:nom.wav", "nom"},
        {"nom", "nom"},
        {"archive.tar.gz", "archive"},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomSansExtension(QString::fromUtf8(c.chemin)), QString::fromUtf8(c.attendu)) << c.chemin;
}

TEST(Fichiers, CompteFichiersComparesExtensionsWithTheirCase)
{
    DossierTest d;
    for (const char* nom : {"a.txt", "b.TXT", "c.txt", "d.gif", "sans"})
        d.ecrit(QString::fromUtf8(nom), "x");
    // A folder whose own name matches the pattern: neither it nor the file inside is counted, so
    // "*.txt" finds a.txt and c.txt only. "*.*" includes the name without a dot, and a bare "gif"
    // is read as an extension.
    d.ecrit(QStringLiteral("sous.txt/e.txt"), "x");
    EXPECT_EQ(CompteFichiers(d.chemin(), QStringLiteral("*.*")), 5);
    EXPECT_EQ(CompteFichiers(d.chemin(), QStringLiteral("*.txt")), 2);
    EXPECT_EQ(CompteFichiers(d.chemin(), QStringLiteral("gif")), 1);
}

TEST(Fichiers, CopyAndDelete)
{
    DossierTest d;
    d.ecrit(QStringLiteral("a.txt"), "nouveau");
    d.ecrit(QStringLiteral("b.txt"), "ancien");
    EXPECT_TRUE(CopieFichier(d.fichier(QStringLiteral("a.txt")), d.fichier(QStringLiteral("b.txt"))));
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("b.txt"))), QByteArray("nouveau"));
    // A missing source is not reported as a failure, and the target keeps its content. Callers
    // cannot learn from the result that nothing was copied. Deleting a missing file returns true
    // in the same way.
    EXPECT_TRUE(CopieFichier(d.fichier(QStringLiteral("absent.txt")), d.fichier(QStringLiteral("b.txt"))));
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("b.txt"))), QByteArray("nouveau"));
    EXPECT_TRUE(SupprimeFichier(d.fichier(QStringLiteral("A.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(d.fichier(QStringLiteral("a.txt"))));
    EXPECT_TRUE(SupprimeFichier(d.fichier(QStringLiteral("absent.txt"))));
}

TEST(Dossiers, CreeDossierMakesEveryMissingLevel)
{
    DossierTest d;
    // Doubled and trailing separators create no extra level, and a folder that is already there
    // counts as success.
    EXPECT_TRUE(CreeDossier(d.fichier(QStringLiteral("un\\deux\\\\trois\\"))));
    EXPECT_TRUE(QFileInfo(d.fichier(QStringLiteral("un/deux/trois"))).isDir());
    EXPECT_TRUE(CreeDossier(d.fichier(QStringLiteral("un/deux"))));

    // A file in the way, above the folder or where the folder itself should be: a failure, told.
    d.ecrit(QStringLiteral("fichier"), "x");
    for (const char* chemin : {"fichier/dessous", "fichier\\", "fichier"}) {
        // A new recorder for each path, so that exactly one message is expected each time.
        EnregistreurMessages messages;
        EXPECT_FALSE(CreeDossier(d.fichier(QString::fromLatin1(chemin)))) << chemin;
        ASSERT_EQ(messages.messages.size(), 1) << chemin;
        EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Problème !"));
        EXPECT_TRUE(messages.messages[0].texte.startsWith(
            QStringLiteral("Une erreur est survenue lors de la tentative de création de :\r\n")));
        EXPECT_TRUE(messages.messages[0].texte.endsWith(QStringLiteral("un fichier porte déjà ce nom")))
            << messages.messages[0].texte.toStdString();
    }
    // The file in the way must survive the attempts; it is not replaced by a folder.
    EXPECT_TRUE(QFileInfo(d.fichier(QStringLiteral("fichier"))).isFile());
}

TEST(Dossiers, SupprimeDossierNeverFollowsALinkOut)
{
    DossierTest dehors;
    dehors.ecrit(QStringLiteral("precieux.txt"), "x");
    DossierTest d;
    d.ecrit(QStringLiteral("arbre/.cache/cache.txt"), "x");
    d.ecrit(QStringLiteral("arbre/sous/lecture.txt"), "x");
    // The permissions are taken away after the files are written, since nothing could be created
    // in the folder afterwards. On Unix, entries of a folder without write permission cannot be
    // removed, so the deletion has to give the permission back first.
    QFile::setPermissions(d.fichier(QStringLiteral("arbre/sous/lecture.txt")), QFile::ReadOwner);
    QFile::setPermissions(d.fichier(QStringLiteral("arbre/sous")), QFile::ReadOwner | QFile::ExeOwner);
    // One link to a folder and one to a file, both leading outside the tree. The links themselves
    // must go while their targets stay; following the first would empty the other folder.
    QFile::link(dehors.chemin(), d.fichier(QStringLiteral("arbre/lien")));
    QFile::link(dehors.fichier(QStringLiteral("precieux.txt")), d.fichier(QStringLiteral("arbre/lien.txt")));

    SupprimeDossier(d.fichier(QStringLiteral("arbre\\")));
    EXPECT_FALSE(QFileInfo::exists(d.fichier(QStringLiteral("arbre"))));
    EXPECT_TRUE(QFileInfo::exists(dehors.fichier(QStringLiteral("precieux.txt"))));
}

TEST(Lanceur, AFailedOpeningShowsTheTableMessage)
{
    QStringList ouverts;
    // The replacement records the paths instead of starting a program. It holds ouverts by
    // reference, so it must be removed before this test returns.
    RemplaceOuvreurDocuments([&](const QString& c) { ouverts.append(c); return true; });
    DossierTest d;
    d.ecrit(QStringLiteral("tampon/doc.pdf"), "%PDF-1.4");
    d.ecrit(QStringLiteral("secret.pdf"), "%PDF-1.4");
    {
        EnregistreurMessages messages;
        LanceDocument(d.fichier(QStringLiteral("absent.pdf")));
        // The file exists, but above the folder given, so it is reported as not found, with the
        // same message as a file that is really missing.
        LanceDocumentDans(d.fichier(QStringLiteral("tampon")), QStringLiteral("..\\secret.pdf"));
        ASSERT_EQ(messages.messages.size(), 2);
        for (const MessageDemande& m : messages.messages) {
            EXPECT_EQ(m.texte, QStringLiteral("Fichier non trouvé"));
            EXPECT_EQ(m.titre, TitreProblemeDocument);
        }
        LanceDocumentDans(d.fichier(QStringLiteral("tampon")), QStringLiteral("DOC.pdf"));
        EXPECT_EQ(messages.messages.size(), 2);
    }
    // The opener is called only for the document that was found, and receives the name as it is on
    // disk, "doc.pdf", not "DOC.pdf" as it was asked for.
    EXPECT_EQ(ouverts, QStringList{d.fichier(QStringLiteral("tampon/doc.pdf"))});
    EXPECT_EQ(TexteErreurOuverture(31), QStringLiteral("Pas d'extension de fichier ou d'association"));
    EXPECT_EQ(TexteErreurOuverture(0), QStringLiteral("Une erreur est survenue"));
    RemplaceOuvreurDocuments({});
}

// The documents folder comes without a final slash and the temporary folder with one, so code that
// appends a file name must treat them differently. A number that is not handled gives an empty
// path.
TEST(Dossiers, SpecialFolders)
{
    EXPECT_FALSE(DossierSpecial(CSIDL_MESDOCUMENTS).isEmpty());
    EXPECT_FALSE(DossierSpecial(CSIDL_MESDOCUMENTS).endsWith(QLatin1Char('/')));
    EXPECT_EQ(DossierSpecial(26), QString());
    EXPECT_TRUE(DossierTemporaire().endsWith(QLatin1Char('/')));
}
