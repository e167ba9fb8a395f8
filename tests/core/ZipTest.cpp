#include "core/DossiersProteges.h"
#include "core/EncapsulationZip.h"
#include "core/Globals.h"
#include "core/ccZip.h"
#include "platform/ArchiveZip.h"
#include "support/FabriqueZip.h"
#include "support/Soutien.h"

#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

namespace {

// Every file below the folder with its content, by relative path.
QMap<QString, QByteArray> Contenu(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir racine(dossier);
    while (it.hasNext()) {
        const QString chemin = it.next();
        fichiers.insert(racine.relativeFilePath(chemin), LitOctets(chemin));
    }
    return fichiers;
}

} // namespace

TEST(DezippeDans, DeletesOnlyWhatTheLastUnpackingWrote)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    // What someone else keeps in the folder (a sub-folder with a file, a hidden file), and a link
    // to an outside folder: none of it is the program's. A plain file at the top goes, as every
    // top-level file does before an unpacking.
    d.ecrit(QStringLiteral("Tampon/a_moi/photo.jpg"), "photo");
    d.ecrit(QStringLiteral("Tampon/.notes"), "notes");
    d.ecrit(QStringLiteral("Tampon/vieux.txt"), "vieux");
    d.ecrit(QStringLiteral("Dehors/garde.txt"), "garde");
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("Dehors")), tampon + QStringLiteral("lien")));
    const QString ancien = d.fichier(QStringLiteral("ancien.zip"));
    EcritZip(ancien, {
        {"Lu_Exercice.xml", "<ancien/>"},
        {"images/vieux.gif", "GIF89a vieux"},
        {"images/fonds/ciel.gif", "GIF89a ciel"},
        {"a_moi/du_paquet.txt", "paquet"},
        {"seul.wav", "RIFF"},
    });
    ASSERT_EQ(DezippeDans(tampon, ancien), CodeZip::Reussi);
    // Someone puts a file into a folder the package made; a link now stands where the package
    // put a file.
    d.ecrit(QStringLiteral("Tampon/images/fonds/a_garder.gif"), "garde");
    QFile::remove(tampon + QStringLiteral("seul.wav"));
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("Dehors/garde.txt")), tampon + QStringLiteral("seul.wav")));

    const QString paquet = d.fichier(QStringLiteral("paquet.zip"));
    EcritZip(paquet, {{"Lu_Exercice.xml", "<Lumestra/>"}, {"images\\chat.gif", "GIF89a"}, {"sons/niveau2/miaou.wav", "RIFF"}});
    ASSERT_EQ(DezippeDans(tampon, paquet), CodeZip::Reussi);
    const QMap<QString, QByteArray> attendu{
        {QStringLiteral("Lu_Exercice.xml"), "<Lumestra/>"},
        {QStringLiteral("images/chat.gif"), "GIF89a"},
        {QStringLiteral("sons/niveau2/miaou.wav"), "RIFF"},
        {QStringLiteral("a_moi/photo.jpg"), "photo"},
        {QStringLiteral(".notes"), "notes"},
        {QStringLiteral("images/fonds/a_garder.gif"), "garde"},
    };
    QMap<QString, QByteArray> contenu = Contenu(tampon);
    EXPECT_EQ(contenu, attendu);
    EXPECT_TRUE(QFileInfo(tampon + QStringLiteral("lien")).isSymLink());
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("Dehors/garde.txt"))), QByteArray("garde"));
    EXPECT_FALSE(QFileInfo::exists(tampon + QStringLiteral("seul.wav")));   // the link itself went

    // The next unpacking again removes exactly this package.
    ASSERT_EQ(DezippeDans(tampon, paquet), CodeZip::Reussi);
    contenu = Contenu(tampon);
    EXPECT_EQ(contenu, attendu) << contenu.keys().join(QLatin1Char(' ')).toStdString();

    // A file changed under a name the package wrote is no longer the package's: it stays, and the
    // entry that would replace it is refused.
    d.ecrit(QStringLiteral("Tampon/images/chat.gif"), "modifié");
    EXPECT_EQ(DezippeDans(tampon, paquet), CodeZip::EntreesRefusees);
    EXPECT_EQ(LitOctets(tampon + QStringLiteral("images/chat.gif")), QByteArray("modifié"));
}

TEST(DezippeDans, NeverFollowsALinkPlantedInPlaceOfAFolderItMade)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    const QString paquet = d.fichier(QStringLiteral("paquet.zip"));
    EcritZip(paquet, {{"images/chat.gif", "GIF89a"}});
    ASSERT_EQ(DezippeDans(tampon, paquet), CodeZip::Reussi);
    // The folder the package made is replaced by a link to an outside folder holding a file of
    // the same name; the record itself is tampered with to climb out, each line naming a file
    // with its true size and date.
    d.ecrit(QStringLiteral("Dehors/chat.gif"), "le mien");
    d.ecrit(QStringLiteral("Dehors2/x.txt"), "x");
    ASSERT_TRUE(QDir(tampon + QStringLiteral("images")).removeRecursively());
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("Dehors")), tampon + QStringLiteral("images")));
    const auto ligne = [](const QString& chemin, const char* nom) {
        const QFileInfo info(chemin);
        return "F\t" + QByteArray::number(info.size()) + '\t'
            + QByteArray::number(info.lastModified().toSecsSinceEpoch()) + '\t' + nom + '\n';
    };
    d.ecrit(QStringLiteral("record"), ligne(d.fichier(QStringLiteral("Dehors/chat.gif")), "images/chat.gif")
                                          + ligne(d.fichier(QStringLiteral("Dehors2/x.txt")), "../Dehors2/x.txt")
                                          + ligne(d.fichier(QStringLiteral("Dehors2/x.txt")), "/etc/hostname")
                                          + "D\timages\n");
    ASSERT_TRUE(QFile::remove(CheminListeDepaquetage(tampon)));
    ASSERT_TRUE(QFile::copy(d.fichier(QStringLiteral("record")), CheminListeDepaquetage(tampon)));

    VideDossier(tampon);
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("Dehors/chat.gif"))), QByteArray("le mien"));
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("Dehors2/x.txt"))), QByteArray("x"));
    EXPECT_TRUE(QFileInfo(tampon + QStringLiteral("images")).isSymLink());
}

TEST(DezippeDans, UnpackedFilesAreNeverExecutable)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    d.ecrit(QStringLiteral("Tampon/x.exe"), "ancien");
    QFile::setPermissions(tampon + QStringLiteral("x.exe"), QFile::permissions(tampon + QStringLiteral("x.exe"))
                                                             | QFileDevice::ExeOwner | QFileDevice::ExeOther);
    EntreeZip doc{"doc.pdf", "%PDF"};
    doc.modeUnix = 0755;
    EntreeZip programme{"x.exe", "MZ"};
    programme.modeUnix = 0777;
    EcritZip(d.fichier(QStringLiteral("p.zip")), {doc, programme});
    ASSERT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("p.zip"))), CodeZip::Reussi);
    for (const char* nom : {"doc.pdf", "x.exe"}) {
        const QFileDevice::Permissions droits = QFile::permissions(tampon + QString::fromLatin1(nom));
        EXPECT_FALSE(droits & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)) << nom;
        EXPECT_TRUE(droits & QFileDevice::ReadOwner) << nom;
    }
}

TEST(DezippeDans, EmptiesWithTheCallersStepAndReportsFailure)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    d.ecrit(QStringLiteral("Tampon/garde.txt"), "x");
    QStringList vides;
    const EtapeVidage journalise = [&](const QString& dossier) { vides.append(dossier); };

    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("absent.zip")), journalise), CodeZip::ArchiveIntrouvable);
    EXPECT_EQ(vides, QStringList{tampon});
    EXPECT_TRUE(QFileInfo::exists(tampon + QStringLiteral("garde.txt")));

    d.ecrit(QStringLiteral("abime.zip"), "PK\x03\x04 pas une archive");
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("abime.zip"))), CodeZip::ArchiveIllisible);
    EXPECT_FALSE(QFileInfo::exists(tampon + QStringLiteral("garde.txt")));

    EcritZip(d.fichier(QStringLiteral("hostile.zip")), {{"../dehors.txt", "x"}, {"dedans.txt", "y"}});
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("hostile.zip"))), CodeZip::EntreesRefusees);
    EXPECT_TRUE(QFileInfo::exists(tampon + QStringLiteral("dedans.txt")));
    EXPECT_FALSE(QFileInfo::exists(d.fichier(QStringLiteral("dehors.txt"))));
}

TEST(DezippeDans, APackageNeitherReplacesAFileItDidNotWriteNorSteersTheRecord)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    d.ecrit(QStringLiteral("Tampon/a_moi/photo.jpg"), "photo");
    // Entries named like the record the program once kept in the folder, as a file and as a
    // folder, and an entry over a file someone keeps in a sub-folder.
    const QString fichierListe = d.fichier(QStringLiteral("fichier.zip"));
    EcritZip(fichierListe, {{"Lu_Exercice.xml", "<a/>"}, {".lumestra-depaquetage", "a_moi/photo.jpg\n"}, {"images/a.gif", "a"}});
    const QString dossierListe = d.fichier(QStringLiteral("dossier.zip"));
    EcritZip(dossierListe, {{"Lu_Exercice.xml", "<b/>"}, {".lumestra-depaquetage/x", "x"}, {"images/b.gif", "b"}});
    const QString vole = d.fichier(QStringLiteral("vole.zip"));
    EcritZip(vole, {{"Lu_Exercice.xml", "<c/>"}, {"a_moi/photo.jpg", "volée"}, {"images/c.gif", "c"}});
    const QString propre = d.fichier(QStringLiteral("propre.zip"));
    EcritZip(propre, {{"Lu_Exercice.xml", "<d/>"}, {"images/d.gif", "d"}});

    EXPECT_EQ(DezippeDans(tampon, fichierListe), CodeZip::Reussi);
    EXPECT_EQ(DezippeDans(tampon, dossierListe), CodeZip::Reussi);
    EXPECT_FALSE(QFileInfo::exists(tampon + QStringLiteral("images/a.gif")));
    EXPECT_EQ(DezippeDans(tampon, vole), CodeZip::EntreesRefusees);
    EXPECT_EQ(LitOctets(tampon + QStringLiteral("a_moi/photo.jpg")), QByteArray("photo"));
    EXPECT_EQ(DezippeDans(tampon, propre), CodeZip::Reussi);
    // Every earlier package is gone, the photo stays.
    const QMap<QString, QByteArray> attendu{
        {QStringLiteral("Lu_Exercice.xml"), "<d/>"},
        {QStringLiteral("images/d.gif"), "d"},
        {QStringLiteral("a_moi/photo.jpg"), "photo"},
    };
    EXPECT_EQ(Contenu(tampon), attendu) << Contenu(tampon).keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(tampon + QStringLiteral(".lumestra-depaquetage")));
}

TEST(DezippeDans, ARecordNamingAFileOtherwiseThanAsWrittenDeletesNothing)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    EcritZip(d.fichier(QStringLiteral("p.zip")), {{"images/chat.gif", "GIF89a"}});
    ASSERT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("p.zip"))), CodeZip::Reussi);
    // Files put into the package's folder, then named in the record: by path alone, with another
    // size, with another date, and as a folder.
    for (const char* nom : {"seul", "taille", "date", "dossier"})
        d.ecrit(QStringLiteral("Tampon/images/") + QString::fromLatin1(nom), "1234");
    const qint64 date = QFileInfo(tampon + QStringLiteral("images/seul")).lastModified().toSecsSinceEpoch();
    QFile liste(CheminListeDepaquetage(tampon));
    ASSERT_TRUE(liste.open(QIODevice::Append));
    liste.write("images/seul\nF\t5\t" + QByteArray::number(date) + "\timages/taille\nF\t4\t"
                + QByteArray::number(date - 7) + "\timages/date\nD\timages/dossier\n");
    liste.close();
    ASSERT_TRUE(VideDossier(tampon));
    for (const char* nom : {"seul", "taille", "date", "dossier"})
        EXPECT_TRUE(QFileInfo::exists(tampon + QStringLiteral("images/") + QString::fromLatin1(nom))) << nom;
    EXPECT_FALSE(QFileInfo::exists(tampon + QStringLiteral("images/chat.gif")));
}

TEST(DezippeDans, AnUnpackingWhoseRecordCannotBeWrittenFailsAndTakesItsFilesBack)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    d.ecrit(QStringLiteral("Tampon/.garde"), "x");
    // A folder stands where the record goes.
    ASSERT_TRUE(QDir().mkpath(CheminListeDepaquetage(tampon) + QStringLiteral("/bloque")));
    EcritZip(d.fichier(QStringLiteral("p.zip")), {{"Lu_Exercice.xml", "<a/>"}, {"images/fonds/chat.gif", "GIF89a"}});
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("p.zip"))), CodeZip::EcritureImpossible);
    EXPECT_EQ(Contenu(tampon).keys(), QStringList{QStringLiteral(".garde")});
    EXPECT_FALSE(QFileInfo::exists(tampon + QStringLiteral("images")));
    QDir(CheminListeDepaquetage(tampon)).removeRecursively();
}

TEST(VideDossier, AProtectedFolderIsNeverEmptiedWhateverItsSpelling)
{
    DossierTest d;
    DossierAppli = d.fichier(QStringLiteral("prog/"));
    DossierEtablissement = d.fichier(QStringLiteral("prog/Bilans/"));
    DossierDocuments = d.fichier(QStringLiteral("Docs/"));
    d.ecrit(QStringLiteral("prog/Bilans/00___grp.txt"), "[NOM]CP");
    d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "x");
    d.ecrit(QStringLiteral("prog/Lecons/DEFA/L_001.TXT"), "x");
    d.ecrit(QStringLiteral("Docs/export.csv"), "x");
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("prog/Bilans")), d.fichier(QStringLiteral("LienBilans"))));
    EcritZip(d.fichier(QStringLiteral("p.zip")), {{"Lu_Exercice.xml", "<a/>"}});
    const QMap<QString, QByteArray> avant = Contenu(d.chemin());
    const char* cas[] = {
        "prog/Bilans/", "prog/bilans/", "PROG/BILANS", "Prog/BiLaNs/", "lienbilans/", "LIENBILANS",
        "prog/LECONS/../bilans/", "prog/lecons/defa/", "prog/RESSOURCES/", "prog/ressources/nouveau/", "docs/", "PROG/",
    };
    for (const char* c : cas) {
        SCOPED_TRACE(c);
        const QString dossier = d.fichier(QString::fromLatin1(c));
        EXPECT_FALSE(RefusVidage(dossier).isEmpty());
        EXPECT_FALSE(VideDossier(dossier));
        EXPECT_EQ(DezippeDans(dossier, d.fichier(QStringLiteral("p.zip"))), CodeZip::DossierProtege);
        EXPECT_EQ(Contenu(d.chemin()), avant);
    }
}

TEST(ccZip, ListsAndLeavesEdgesEmpty)
{
    DossierTest d;
    const QString archive = d.fichier(QStringLiteral("a.zip"));
    EcritZip(archive, {{"un.txt", "1"}, {"dossier/", {}, EntreeZip::Sorte::Dossier}, {"dossier/deux.txt", "2"}},
             "Commentaire");

    ccZip zip;
    zip.Level(9);
    zip.Init(archive);
    EXPECT_EQ(zip.Name(), archive);
    EXPECT_EQ(zip.Level(), 5);
    EXPECT_EQ(zip.count(), 3);
    EXPECT_EQ(zip.Col(), (QStringList{QStringLiteral("un.txt"), QStringLiteral("dossier/"), QStringLiteral("dossier/deux.txt")}));
    EXPECT_EQ(zip.Comm(), QStringLiteral("Commentaire"));
    EXPECT_EQ(zip.GetFile(1), QStringLiteral("un.txt"));
    EXPECT_EQ(zip.GetFile(3), QStringLiteral("dossier/deux.txt"));
    EXPECT_EQ(zip.GetFile(0), QString());
    EXPECT_EQ(zip.GetFile(4), QString());

    // No target folder: 1 at once, nothing written anywhere.
    EXPECT_EQ(zip.Decompress(QString(), QString()), 1);
    EXPECT_EQ(QDir(d.chemin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("a.zip")});

    // One entry only.
    EXPECT_EQ(zip.Decompress(d.fichier(QStringLiteral("cible")), QStringLiteral("dossier\\deux.txt")), 0);
    EXPECT_EQ(Contenu(d.fichier(QStringLiteral("cible"))), (QMap<QString, QByteArray>{{QStringLiteral("dossier/deux.txt"), "2"}}));
    EXPECT_EQ(zip.Decompress(d.fichier(QStringLiteral("cible")), QStringLiteral("absent.txt")), CodeZip::EntreeIntrouvable);

    zip.Level(7);
    zip.Init(d.fichier(QStringLiteral("absent.zip")));
    EXPECT_EQ(zip.count(), 0);
    EXPECT_EQ(zip.Level(), 5);
    EXPECT_EQ(zip.Comm(), QStringLiteral("Commentaire"));
    EXPECT_EQ(zip.Decompress(d.fichier(QStringLiteral("cible")), QString()), CodeZip::ArchiveIntrouvable);
}

TEST(ccZip, AddFileWritesWhatInitReadsBack)
{
    DossierTest d;
    d.ecrit(QStringLiteral("source/a.txt"), QByteArray(1000, 'a'));
    d.ecrit(QStringLiteral("source/sous/b.txt"), "b");
    const QString archive = d.fichier(QStringLiteral("nouvelle.zip"));

    ccZip zip;
    zip.Init(archive);
    zip.Comm(QStringLiteral("Paquet d'essai"));
    zip.Level(0);
    EXPECT_EQ(zip.AddFile(d.fichier(QStringLiteral("source")), true, true), 0);
    QStringList ajoutes = zip.Col();
    ajoutes.sort();
    EXPECT_EQ(ajoutes, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    EXPECT_EQ(zip.AddFile(d.fichier(QStringLiteral("source/a.txt")), false, true), 0);
    EXPECT_EQ(zip.count(), 2);
    EXPECT_NE(zip.AddFile(d.fichier(QStringLiteral("absent.txt")), false, false), 0);

    ccZip relu;
    relu.Init(archive);
    EXPECT_EQ(relu.Col(), zip.Col());
    EXPECT_EQ(relu.Comm(), QStringLiteral("Paquet d'essai"));
    EXPECT_EQ(relu.Decompress(d.fichier(QStringLiteral("cible")), QString()), 0);
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("cible/a.txt"))), QByteArray(1000, 'a'));
    EXPECT_GT(QFileInfo(archive).size(), 1000);   // stored, level 0
}
