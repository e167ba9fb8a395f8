/*
 * Tests the unpacking of exercise packages into a working folder that is emptied before each use,
 * and above all what must not be emptied. DezippeDans accepts a folder that is missing, empty or
 * carrying the mark file NomMarqueDossier, clears it except for the mark, then extracts the
 * archive. Most tests take a snapshot of the whole test tree with Contenu, run the operation and
 * compare, so a file lost or added elsewhere is seen too. The folders to protect come from the
 * globals DossierAppli, DossierEtablissement and DossierDocuments, which PlaceEcole sets before
 * the calls. One test starts this same program as a child and kills it in the middle of unpacking.
 * The last two cover the ccZip class.
 */
#include "core/DossiersProteges.h"
#include "core/EncapsulationZip.h"
#include "core/Globals.h"
#include "core/ccZip.h"
#include "platform/ArchiveZip.h"
#include "platform/Bureau.h"
#include "support/FabriqueZip.h"
#include "support/Montage.h"
#include "support/Soutien.h"

#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>
#include <iostream>
#include <memory>

namespace {

// Every file below the folder with its content, by relative path.
QMap<QString, QByteArray> Contenu(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    // Hidden files are asked for because they must count as content too. Linked folders are not
    // entered, since the iterator is not told to follow them, and empty folders do not show in the
    // result.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir racine(dossier);
    while (it.hasNext()) {
        const QString chemin = it.next();
        fichiers.insert(racine.relativeFilePath(chemin), LitOctets(chemin));
    }
    return fichiers;
}

} // namespace

TEST(DezippeDans, TheFolderIsTheProgramsOwnAndIsEmptiedWholeButItsMark)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    const QString ancien = d.fichier(QStringLiteral("ancien.zip"));
    // The first package holds files and a nested folder that the second one lacks, so anything
    // left behind by the emptying shows up in the comparison.
    EcritZip(ancien, {
        {"Lu_Exercice.xml", "<ancien/>"},
        {"images/vieux.gif", "GIF89a vieux"},
        {"images/fonds/ciel.gif", "GIF89a ciel"},
        {"seul.wav", "RIFF"},
    });
    // A missing folder is made and marked at once.
    ASSERT_EQ(DezippeDans(tampon, ancien), CodeZip::Reussi);
    ASSERT_TRUE(QFileInfo(tampon + NomMarqueDossier).isFile());
    // What a crash, a person or a package may leave there: hidden files, files in the package's
    // folders, a link to an outside folder, a link in place of a file.
    d.ecrit(QStringLiteral("Tampon/.notes"), "notes");
    d.ecrit(QStringLiteral("Tampon/images/fonds/a_garder.gif"), "garde");
    d.ecrit(QStringLiteral("Dehors/garde.txt"), "garde");
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("Dehors")), tampon + QStringLiteral("lien")));
    // The real file gives way to a link of the same name. Emptying must remove the link itself and
    // leave the file it points to.
    QFile::remove(tampon + QStringLiteral("seul.wav"));
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("Dehors/garde.txt")), tampon + QStringLiteral("seul.wav")));

    const QString paquet = d.fichier(QStringLiteral("paquet.zip"));
    // One entry uses a backslash as its separator and must still end up as images/vieux.gif, in a
    // sub-folder.
    EcritZip(paquet, {{"Lu_Exercice.xml", "<Lumestra/>"}, {"images\\vieux.gif", "GIF89a"}, {"sons/niveau2/miaou.wav", "RIFF"}});
    // The mark is read before the unpacking, because its content has to survive both rounds
    // unchanged.
    const QByteArray marque = LitOctets(tampon + NomMarqueDossier);
    const QMap<QString, QByteArray> attendu{
        {NomMarqueDossier, marque},
        {QStringLiteral("Lu_Exercice.xml"), "<Lumestra/>"},
        {QStringLiteral("images/vieux.gif"), "GIF89a"},
        {QStringLiteral("sons/niveau2/miaou.wav"), "RIFF"},
    };
    // The first round clears the links and stray files placed above, the second clears the
    // package's own output. Both must give the same result.
    for (int fois = 0; fois < 2; ++fois) {
        ASSERT_EQ(DezippeDans(tampon, paquet), CodeZip::Reussi);
        EXPECT_EQ(Contenu(tampon), attendu) << Contenu(tampon).keys().join(QLatin1Char(' ')).toStdString();
        // Contenu lists files only, so the entries are counted as well to catch an empty folder or
        // a link left behind. The four are the mark, Lu_Exercice.xml, images and sons.
        EXPECT_EQ(QDir(tampon).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 4);
    }
    // The links went as links: what they pointed to stays.
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("Dehors/garde.txt"))), QByteArray("garde"));
    // A package cannot name the mark: the entry is refused and the mark stays as it was.
    EcritZip(paquet, {{"Lu_Exercice.xml", "<a/>"}, {"TAMPON_lumestra.TXT", "autre chose"}});
    EXPECT_EQ(DezippeDans(tampon, paquet), CodeZip::EntreesRefusees);
    EXPECT_EQ(LitOctets(tampon + NomMarqueDossier), marque);
}

TEST(DezippeDans, UnpackedFilesAreNeverExecutable)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    EntreeZip doc{"doc.pdf", "%PDF"};
    // The archive asks for execute rights, for all users in both entries. Unpacking has to drop
    // those bits and still leave the file readable by its owner.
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

TEST(DezippeDans, ReportsAFailedExtractionAndNeverWritesOutside)
{
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("absent.zip"))), CodeZip::ArchiveIntrouvable);
    // The content begins with the signature of a zip entry, so the first bytes are not enough to
    // tell it from an archive. The code must differ from that of a missing file.
    d.ecrit(QStringLiteral("abime.zip"), "PK\x03\x04 pas une archive");
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("abime.zip"))), CodeZip::ArchiveIllisible);
    // One refused entry does not stop the others: dedans.txt is written while ../dehors.txt is
    // not, and the return code reports the refusal.
    EcritZip(d.fichier(QStringLiteral("hostile.zip")), {{"../dehors.txt", "x"}, {"dedans.txt", "y"}});
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("hostile.zip"))), CodeZip::EntreesRefusees);
    EXPECT_TRUE(QFileInfo::exists(tampon + QStringLiteral("dedans.txt")));
    EXPECT_FALSE(QFileInfo::exists(d.fichier(QStringLiteral("dehors.txt"))));
}

TEST(DezippeDans, AFolderHoldingAnythingWithoutTheMarkIsNeverTouched)
{
    struct Cas {
        const char* nom;
        // Sets the folder up inside a test directory that is new for each row, so the rows cannot
        // influence one another.
        std::function<void(DossierTest&)> prepare;
        int code;
        const char* raison;   // what the refusal says, "" when accepted
    };
    const Cas cas[] = {
        {"a folder holding a person's files", [](DossierTest& d) {
             // The reason counts direct entries only: the photo inside photos is not counted,
             // which gives 2 elements and not 3.
             d.ecrit(QStringLiteral("Tampon/lettre.odt"), "x");
             d.ecrit(QStringLiteral("Tampon/photos/ete.jpg"), "x");
         }, CodeZip::DossierProtege, "il contient 2 éléments (lettre.odt, photos) et n'a pas été créé par le programme"},
        {"a folder holding a hidden file only", [](DossierTest& d) { d.ecrit(QStringLiteral("Tampon/.config"), "x"); },
         CodeZip::DossierProtege, "il contient 1 élément (.config)"},
        {"a link in the folder's place", [](DossierTest& d) {
             // The link leads to an empty folder, which would be accepted if given directly. Being
             // a link is enough for the refusal.
             QDir().mkpath(d.fichier(QStringLiteral("Ailleurs")));
             QFile::link(d.fichier(QStringLiteral("Ailleurs")), d.fichier(QStringLiteral("Tampon")));
         }, CodeZip::DossierProtege, "c'est un lien symbolique"},
        {"an empty folder", [](DossierTest& d) { QDir().mkpath(d.fichier(QStringLiteral("Tampon"))); }, CodeZip::Reussi, ""},
        {"a missing folder", [](DossierTest&) {}, CodeZip::Reussi, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTest d;
        c.prepare(d);
        EcritZip(d.fichier(QStringLiteral("p.zip")), {{"Lu_Exercice.xml", "<a/>"}});
        // Taken after the preparation and the writing of the package, so that the only possible
        // differences come from the calls below.
        const QMap<QString, QByteArray> avant = Contenu(d.chemin());
        RefusDossier refus;
        EXPECT_EQ(DezippeDans(d.fichier(QStringLiteral("Tampon/")), d.fichier(QStringLiteral("p.zip")), &refus), c.code);
        // An accepted row has an empty reason, which any text contains, so this line has an effect
        // only for the refusals.
        EXPECT_TRUE(refus.raison.contains(QString::fromUtf8(c.raison))) << refus.raison.toStdString();
        if (c.code == CodeZip::Reussi) {
            EXPECT_TRUE(QFileInfo(d.fichier(QStringLiteral("Tampon/")) + NomMarqueDossier).isFile());
        } else {
            EXPECT_EQ(Contenu(d.chemin()), avant);
            // VideDossier is called directly as well: it must refuse by itself and not count on
            // DezippeDans having checked first.
            EXPECT_FALSE(VideDossier(d.fichier(QStringLiteral("Tampon/"))));
            EXPECT_EQ(Contenu(d.chemin()), avant);
        }
    }
}

namespace {

// The demo school's packages, each a real exercise with its sub-folders.
QStringList PaquetsDemo()
{
    QStringList paquets;
    // The resource folder is a macro holding a string literal, joined to "Bases" when the program
    // is compiled.
    QDirIterator it(QStringLiteral(LUMESTRA_RESOURCES "Bases"), {QStringLiteral("*.zip")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paquets.append(it.next());
    // The order in which a disk lists its files is not fixed. Sorting makes first() and last()
    // name the same packages on each run.
    paquets.sort();
    return paquets;
}

// The parent passes the folder to unpack into through this environment variable. In an ordinary
// run it is not set, and the child's test skips itself.
const char* const kEnfantDepaquetage = "LUMESTRA_ENFANT_DEPAQUETAGE";

} // namespace

// Not a test of its own: the process that the next test starts and kills while it unpacks.
TEST(DezippeDans, ChildUnpackingUntilKilled)
{
    const QString tampon = qEnvironmentVariable(kEnfantDepaquetage);
    if (tampon.isEmpty())
        GTEST_SKIP() << "started by UnpackingCutAtAnyMomentLeavesAFolderThatEveryPackageOpensIn";
    const QStringList paquets = PaquetsDemo();
    // Loops without end and ignores the results, because the parent's kill is what stops it. If
    // the package list were empty, it would spin without unpacking anything.
    for (;;)
        for (const QString& paquet : paquets)
            DezippeDans(tampon, paquet);
}

TEST(DezippeDans, UnpackingCutAtAnyMomentLeavesAFolderThatEveryPackageOpensIn)
{
    const QStringList paquets = PaquetsDemo();
    // Without this check an empty list would let the test pass, since 0 packages opened would
    // equal 0 packages found.
    ASSERT_GE(paquets.size(), 29);
    DossierTest d;
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    // Opens the packages one after another in the same folder and counts those that succeed and
    // leave their Lu_Exercice.xml. The first one has to clear the remains of the interruption,
    // each later one those of its predecessor.
    const auto toutesOuvrent = [&] {
        int ouverts = 0;
        for (const QString& paquet : paquets)
            if (DezippeDans(tampon, paquet) == CodeZip::Reussi && QFileInfo::exists(tampon + QStringLiteral("Lu_Exercice.xml")))
                ++ouverts;
        return ouverts;
    };

    // An extraction stopped after so many bytes, with a file cut short as a crash leaves it, and
    // nothing recorded anywhere.
    for (const qint64 octets : {qint64(0), qint64(1), qint64(5000), qint64(100000)}) {
        SCOPED_TRACE(octets);
        // A complete unpacking first leaves a marked folder. ExtraitZip is then called directly,
        // without the emptying done by DezippeDans, which leaves a mixture of two packages as an
        // interruption would.
        ASSERT_EQ(DezippeDans(tampon, paquets.first()), CodeZip::Reussi);
        LimitesExtraction limites;
        // The byte limit decides where the extraction stops, from 0 bytes up to 100000. Its result
        // is ignored, as only the state of the folder matters here.
        limites.octets = octets;
        ExtraitZip(paquets.last(), tampon, {}, limites, false);
        d.ecrit(QStringLiteral("Tampon/sons/consigne1.wav"), "RIFF coupé");
        EXPECT_EQ(toutesOuvrent(), paquets.size());
    }

    // The program killed while it unpacks, again and again at other moments.
    for (int coup = 0; coup < 5; ++coup) {
        QProcess enfant;
        // Starts from a copy of the current environment, so the child keeps the settings this
        // program runs with and gets one variable more.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kEnfantDepaquetage), tampon);
        enfant.setProcessEnvironment(env);
        // Runs this same executable with a filter that selects the endless test only.
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=DezippeDans.ChildUnpackingUntilKilled")});
        ASSERT_TRUE(enfant.waitForStarted());
        // Until it has unpacked a few packages, then at once.
        QElapsedTimer attente;
        attente.start();
        int vus = 0;
        QString dernier;
        // A package counts as seen when the first 200 bytes of Lu_Exercice.xml change. The kill
        // comes after 2 changes on the first pass and 6 on the last, or after 60 seconds if the
        // child makes no progress. The file left by the previous step may count as the first,
        // since dernier starts empty.
        while (vus < 2 + coup && attente.elapsed() < 60000) {
            const QString xml = QString::fromLatin1(LitOctets(tampon + QStringLiteral("Lu_Exercice.xml")).left(200));
            if (!xml.isEmpty() && xml != dernier) {
                dernier = xml;
                ++vus;
            }
            // The pause grows from 200 to 1000 microseconds over the passes, so the kills fall at
            // different points of the unpacking.
            QThread::usleep(200 * (coup + 1));
        }
        // kill() leaves the child no chance to tidy up, as in a crash. The wait that follows
        // matters too: a child still writing would disturb the check.
        enfant.kill();
        enfant.waitForFinished();
        EXPECT_EQ(toutesOuvrent(), paquets.size()) << "after kill " << coup;
    }
}

namespace {

// A program folder with its school data (an archived year too), resources and lessons, and a
// documents folder, set as the folders of this run.
void PlaceEcole(const DossierTest& d)
{
    // The paths end with a slash because the code appends names to them directly. The school
    // folder lies inside the program folder, so protected folders are nested here.
    DossierAppli = d.fichier(QStringLiteral("prog/"));
    DossierEtablissement = d.fichier(QStringLiteral("prog/Bilans/"));
    DossierDocuments = d.fichier(QStringLiteral("Docs/"));
    d.ecrit(QStringLiteral("prog/Bilans/00___grp.txt"), "[NOM]CP");
    d.ecrit(QStringLiteral("prog/Bilans/Archives/2026-07-01/0000_elv.txt"), "[_NOM]Léa");
    d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "x");
    d.ecrit(QStringLiteral("prog/Lecons/DEFA/L_001.TXT"), "x");
    d.ecrit(QStringLiteral("Docs/export.csv"), "x");
}

} // namespace

TEST(VideDossier, AMarkedFolderHoldingALinkOrAMountOfAProtectedFolderNeverReachesIt)
{
    DossierTest d;
    PlaceEcole(d);
    const QString tampon = d.fichier(QStringLiteral("Tampon/"));
    EcritZip(d.fichier(QStringLiteral("p.zip")), {{"Lu_Exercice.xml", "<a/>"}, {"images/a.gif", "GIF89a"}});
    // The folder now carries the mark, so the mark alone would allow emptying it. What protects
    // the school below is the handling of links, mounts and protected paths.
    ASSERT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("p.zip"))), CodeZip::Reussi);
    // A snapshot of everything except the working folder, whose content is allowed to change.
    const auto ecole = [&] {
        QMap<QString, QByteArray> c = Contenu(d.chemin());
        c.removeIf([](const auto& f) { return f.key().startsWith(QStringLiteral("Tampon/")); });
        return c;
    };
    const QMap<QString, QByteArray> avant = ecole();

    // A link is removed as a link, and the package opens.
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("prog/Bilans")), tampon + QStringLiteral("images/lien")));
    EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("p.zip"))), CodeZip::Reussi);
    EXPECT_FALSE(QFileInfo(tampon + QStringLiteral("images/lien")).isSymLink());
    EXPECT_EQ(ecole(), avant);

    // A protected folder lying inside, and a mount of one: nothing is deleted, the unpacking is
    // refused with its cause (the folder that holds a protected one is refused as it opens).
    struct Cas {
        const char* nom;
        const char* raison;
    };
    const Cas cas[] = {
        {"the documents folder inside", "il est ou contient le dossier des documents"},
        {"a second mount of the school folder inside", "il contient un point de montage (images/ecole)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Stays null for the first case, and this choice also selects the expected code further
        // down.
        std::unique_ptr<MontageLie> montage;
        // This compares pointers and not text. It works because c refers to an element of cas, so
        // the first row holds the very same pointer.
        if (c.raison == cas[0].raison) {
            // Makes a folder inside the working folder a protected one for the length of this
            // case. The last line of the loop puts the usual value back.
            DossierDocuments = tampon + QStringLiteral("sorties/");
            d.ecrit(QStringLiteral("Tampon/sorties/export.csv"), "x");
        } else {
            montage = std::make_unique<MontageLie>(DossierEtablissement, tampon + QStringLiteral("images/ecole"));
            // Mounting may be impossible on this machine; the case is then reported and left out.
            // The continue also passes over the resetting of DossierDocuments, which this branch
            // has not changed.
            if (!montage->monte()) {
                std::cout << "[  SKIPPED ] " << c.nom << ": " << montage->raison().toStdString() << std::endl;
                continue;
            }
        }
        // Taken once the mount is in place, so the files visible through it are compared as well.
        const QMap<QString, QByteArray> tout = Contenu(d.chemin());
        RefusDossier refus;
        // The two cases are refused at different stages: a protected folder inside is found as the
        // folder opens, a mount point when it is to be emptied. The content stays whole in both.
        EXPECT_EQ(DezippeDans(tampon, d.fichier(QStringLiteral("p.zip")), &refus),
                  montage ? CodeZip::VidageImpossible : CodeZip::DossierProtege);
        EXPECT_EQ(refus.raison, QString::fromUtf8(c.raison));
        EXPECT_EQ(Contenu(d.chemin()), tout);
        DossierDocuments = d.fichier(QStringLiteral("Docs/"));
    }
}

TEST(VideDossier, AProtectedFolderIsNeverEmptiedWhateverItsSpellingLinkOrMount)
{
    DossierTest d;
    PlaceEcole(d);
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("prog/Bilans")), d.fichier(QStringLiteral("LienBilans"))));
    // The school folder mounted again elsewhere, and under a second spelling beside itself, as a
    // disk that ignores letter case answers to "bilans" and "BILANS" for "Bilans".
    MontageLie ailleurs(DossierEtablissement, d.fichier(QStringLiteral("Montage")));
    // On a disk that distinguishes case, "bilans" and "Bilans" are two folders. Mounting one on
    // the other makes both spellings reach the same files, as on a disk that ignores case.
    MontageLie minuscules(DossierEtablissement, d.fichier(QStringLiteral("prog/bilans")));
    MontageLie majuscules(d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("PROG")));
    // The success of this first mount stands for all three: the rows that need mounts are skipped
    // when it fails.
    if (!ailleurs.monte())
        std::cout << "[  SKIPPED ] the mounted spellings: " << ailleurs.raison().toStdString() << std::endl;
    EcritZip(d.fichier(QStringLiteral("p.zip")), {{"Lu_Exercice.xml", "<a/>"}});
    const QString temporaire = DossierTemporairePrive();
    // The process number in the name keeps two runs at the same time from sharing this file.
    const QString verrou = temporaire + QStringLiteral("verrou-essai-") + QString::number(QCoreApplication::applicationPid());
    d.ecrit(QStringLiteral("x"), "");
    // An empty file made in the test directory is copied to the temporary folder, and ASSERT makes
    // sure it is there before its survival is checked.
    ASSERT_TRUE(QFile::copy(d.fichier(QStringLiteral("x")), verrou));
    const QMap<QString, QByteArray> avant = Contenu(d.chemin());
    struct Cas {
        const char* dossier;
        bool monte;   // needs the mounts
    };
    // Rows marked false must be refused even where the spelled path does not exist on disk, so a
    // path is compared ignoring case and after ".." is resolved. "prog/ressources/nouveau/" is
    // refused for lying inside a protected folder, and "PROG/" for holding several.
    const Cas cas[] = {
        {"prog/Bilans/", false}, {"prog/bilans/", false}, {"PROG/BILANS", false}, {"Prog/BiLaNs/", false},
        {"lienbilans/", false}, {"LIENBILANS", false}, {"prog/LECONS/../bilans/", false}, {"prog/lecons/defa/", false},
        {"prog/RESSOURCES/", false}, {"prog/ressources/nouveau/", false}, {"docs/", false}, {"PROG/", false},
        {"prog/Bilans/Archives/2026-07-01/", false}, {"prog/BILANS/archives/", false},
        {"Montage/", true}, {"Montage/Archives/2026-07-01/", true}, {"PROG/BILANS/", true}, {"PROG/Bilans/", true},
    };
    for (const Cas& c : cas) {
        if (c.monte && !ailleurs.monte())
            continue;
        SCOPED_TRACE(c.dossier);
        const QString dossier = d.fichier(QString::fromLatin1(c.dossier));
        // The same refusal is checked at three levels: the function that gives the reason, the
        // emptying and the unpacking. The snapshot after them shows that none of the three has
        // touched a file.
        EXPECT_FALSE(RefusDossierVidable(dossier, DossiersProtegesCourants()).isEmpty());
        EXPECT_FALSE(VideDossier(dossier));
        EXPECT_EQ(DezippeDans(dossier, d.fichier(QStringLiteral("p.zip"))), CodeZip::DossierProtege);
        EXPECT_EQ(Contenu(d.chemin()), avant);
    }
    // The private temporary folder, which holds the program's lock.
    EXPECT_EQ(DezippeDans(temporaire, d.fichier(QStringLiteral("p.zip"))), CodeZip::DossierProtege);
    EXPECT_TRUE(QFileInfo::exists(verrou));
    // The file lies outside the test directory, so it has to be removed by hand.
    QFile::remove(verrou);
}

TEST(ccZip, ListsAndLeavesEdgesEmpty)
{
    DossierTest d;
    const QString archive = d.fichier(QStringLiteral("a.zip"));
    // The folder has an entry of its own, which counts like a file: that makes three entries,
    // listed in archive order.
    EcritZip(archive, {{"un.txt", "1"}, {"dossier/", {}, EntreeZip::Sorte::Dossier}, {"dossier/deux.txt", "2"}},
             "Commentaire");

    ccZip zip;
    // Init puts the level back to 5, so a level set before it is lost. A caller who wants another
    // level has to set it after Init.
    zip.Level(9);
    zip.Init(archive);
    EXPECT_EQ(zip.Name(), archive);
    EXPECT_EQ(zip.Level(), 5);
    EXPECT_EQ(zip.count(), 3);
    EXPECT_EQ(zip.Col(), (QStringList{QStringLiteral("un.txt"), QStringLiteral("dossier/"), QStringLiteral("dossier/deux.txt")}));
    EXPECT_EQ(zip.Comm(), QStringLiteral("Commentaire"));
    // Positions start at 1. Both 0 and 4, one past the last of three entries, give an empty string
    // instead of failing.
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
    // Init on a missing archive reports nothing by itself: it empties the list and resets the
    // level, but the comment of the previous archive stays. The error appears only when Decompress
    // is called.
    zip.Init(d.fichier(QStringLiteral("absent.zip")));
    EXPECT_EQ(zip.count(), 0);
    EXPECT_EQ(zip.Level(), 5);
    EXPECT_EQ(zip.Comm(), QStringLiteral("Commentaire"));
    EXPECT_EQ(zip.Decompress(d.fichier(QStringLiteral("cible")), QString()), CodeZip::ArchiveIntrouvable);
}

TEST(ccZip, AddFileWritesWhatInitReadsBack)
{
    DossierTest d;
    // A thousand identical bytes would shrink to very few if compressed, so an archive larger than
    // 1000 bytes proves at the end that level 0 stores them as they are.
    d.ecrit(QStringLiteral("source/a.txt"), QByteArray(1000, 'a'));
    d.ecrit(QStringLiteral("source/sous/b.txt"), "b");
    const QString archive = d.fichier(QStringLiteral("nouvelle.zip"));

    ccZip zip;
    zip.Init(archive);
    zip.Comm(QStringLiteral("Paquet d'essai"));
    // The level is set after Init, which would otherwise put it back to 5.
    zip.Level(0);
    // With these arguments the sub-folder is searched too, but its name is not kept: sous/b.txt is
    // stored as b.txt.
    EXPECT_EQ(zip.AddFile(d.fichier(QStringLiteral("source")), true, true), 0);
    QStringList ajoutes = zip.Col();
    // The order in which the folder is read is not fixed, so the names are sorted before the
    // comparison.
    ajoutes.sort();
    EXPECT_EQ(ajoutes, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    // Adding a.txt again succeeds and the count stays at 2: the entry is replaced, not doubled.
    EXPECT_EQ(zip.AddFile(d.fichier(QStringLiteral("source/a.txt")), false, true), 0);
    EXPECT_EQ(zip.count(), 2);
    EXPECT_NE(zip.AddFile(d.fichier(QStringLiteral("absent.txt")), false, false), 0);

    // A second object reads the archive from disk, which shows that the entries and the comment
    // were written and not just kept in memory by the first.
    ccZip relu;
    relu.Init(archive);
    EXPECT_EQ(relu.Col(), zip.Col());
    EXPECT_EQ(relu.Comm(), QStringLiteral("Paquet d'essai"));
    EXPECT_EQ(relu.Decompress(d.fichier(QStringLiteral("cible")), QString()), 0);
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("cible/a.txt"))), QByteArray(1000, 'a'));
    EXPECT_GT(QFileInfo(archive).size(), 1000);   // stored, level 0
}
