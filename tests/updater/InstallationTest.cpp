/*
 * Exercises Installation on real files in a temporary folder, from single script lines up to whole
 * zip packs. ExecuteScript is called directly to check copies, deletions and history lines, while
 * InstallePaquets adds the search for packs, the signature rule, the extraction and the record in
 * RMO_Installees.dat. The Mise fixture supplies the folders, a clock that a test can move, and
 * helpers that write files and read the history back. ExecuteScript returns false when a step
 * fails, whereas InstallePaquets returns true here even when it refuses a pack, so refusals are
 * checked through the history, the record and the files.
 */
#include "SignatureEssai.h"
#include "updater/Installation.h"

#include "core/Globals.h"
#include "core/DossierVidable.h"
#include "core/Script.h"
#include "platform/Codec1252.h"
#include "support/FabriqueZip.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The folders of an update program in a temporary folder, with a clock of our own.
class Mise : public ::testing::Test {
protected:
    // Makes the extraction folder empty and without the program's mark. InstallePaquets accepts it
    // in that state; an unmarked folder that already holds files is refused, as the last test
    // shows.
    void SetUp() override { QDir().mkpath(dossiers.extraction); }

    // The default rule has no key and lets unsigned packs in, so tests that aren't about
    // signatures can use bare zips.
    Installation Installe(RegleSignature regle = {{}, true})
    {
        // The clock reads the fixture's member at each call, so a test can change maintenant after
        // the object is built and the next history line follows the new date.
        return Installation(dossiers, std::move(regle), [this] { return maintenant; });
    }
    // Reads one year's history back as lines. Each line ends with CRLF, so split() leaves an empty
    // string after the last one, which is dropped to let tests compare exact lists and use last().
    QStringList Historique(int annee = 2013) const
    {
        QStringList lignes = ChargeFichierTexte(dossiers.actualisation + QStringLiteral("RMO_Historique_")
                                                + QString::number(annee) + QStringLiteral(".txt"))
                                 .split(CRLF);
        lignes.removeLast();
        return lignes;
    }
    // Creates the parent folders first, so tests can name deep paths directly. Without a valid
    // date the file keeps the time of writing. The ASSERT only leaves this helper, not the calling
    // test.
    void Ecrit(const QString& chemin, const QByteArray& octets, const QDateTime& date = {})
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        // Pushes the buffered bytes out before the date is set; a write made later, on closing,
        // would move the modification time again.
        f.flush();
        if (date.isValid())
            f.setFileTime(date, QFileDevice::FileModificationTime);
    }
    // A script text from UTF-8 lines, "¬" joining the keys of a line.
    static QString Script(std::initializer_list<const char*> lignes)
    {
        QString texte;
        for (const char* l : lignes)
            texte += T(l) + CRLF;
        return texte;
    }
    // Scripts inside a zip have to be in Windows-1252 bytes, whereas ExecuteScript takes the
    // QString itself.
    static QByteArray Octets1252(const QString& texte) { return EncodeWindows1252(texte); }

    DossierTest d;
    // Has to stay declared after d, because members are initialised in order of declaration and
    // this initialiser calls d.chemin().
    DossiersMiseAJour dossiers = DossiersDepuis(d.chemin() + QStringLiteral("prog/"));
    // Fixed so that history heads can be compared word for word: this value gives "02/05/2013
    // 10:00" and the file RMO_Historique_2013.txt.
    QDateTime maintenant{QDate(2013, 5, 2), QTime(10, 0)};
};

QString Serie(const QDateTime& date)
{
    // Eight fixed decimals, because QString::number keeps six significant digits by default, which
    // would turn a date such as 41396.12345 into 41396.1 and lose differences of seconds.
    return QString::number(DateSerie(date), 'f', 8);
}

} // namespace

TEST_F(Mise, ADateLineWritesItsHeadAndTheClosingLine)
{
    Installation installation = Installe();
    // The count in the history is the script's own [NOMBRE], 3 here although no file is handled.
    // The empty comment adds no line, and neither does the unknown key, which doesn't make the
    // script fail.
    EXPECT_TRUE(installation.ExecuteScript(Script({"[DATE]41396¬[NOMBRE]3¬[COMMENTAIRE]", "[INCONNU]x"})));
    EXPECT_EQ(Historique(), QStringList({T("Mise à jour du 41396 installée le 02/05/2013 10:00"),
                                         T("Nombre de fichiers traités : 3"), QString(30, QLatin1Char('-'))}));
    EXPECT_TRUE(installation.ExecuteScript(Script({"[DATE]1¬[NOMBRE]0¬[COMMENTAIRE]Ligne 1|Ligne 2"})));
    // The first run wrote three lines, so the second head starts at index 3. The "|" splits the
    // comment, which leaves "Ligne 1" alone on its line.
    EXPECT_EQ(Historique().mid(3, 3), QStringList({T("Mise à jour du 1 installée le 02/05/2013 10:00"),
                                                   T("Nombre de fichiers traités : 0"), T("Ligne 1")}));
}

TEST_F(Mise, ADeletionOfAnAbsentFileCountsAsDoneAndAPresentOneGoes)
{
    Ecrit(dossiers.appli + QStringLiteral("Ressources/vieux.txt"), "x");
    Installation installation = Installe();
    // The first path uses a backslash and another case than the file on disk, and must still find
    // it. The history then shows the real name, "Ressources/vieux.txt".
    EXPECT_TRUE(installation.ExecuteScript(Script({"[SUPPRIME]ressources\\VIEUX.txt", "[SUPPRIME]absent.txt"})));
    EXPECT_FALSE(QFile::exists(dossiers.appli + QStringLiteral("Ressources/vieux.txt")));
    const QString cible = dossiers.appli + QStringLiteral("Ressources/vieux.txt");
    // The absent file is logged as a failed deletion, yet the script as a whole succeeds. With no
    // [DATE] line there is no head, but the closing dashes are still written.
    EXPECT_EQ(Historique(), QStringList({T("> Tentative de suppression de : ") + cible, T("> Suppression réussie de : ") + cible,
                                         T("> Fichier absent - Echec de suppression de : ") + dossiers.appli
                                             + QStringLiteral("absent.txt"),
                                         QString(30, QLatin1Char('-'))}));
}

TEST_F(Mise, AFileIsCopiedWhenAbsentOrOlderThanItsDate)
{
    const QDateTime datePaquet(QDate(2013, 4, 1), QTime(12, 0));
    // One row of the table: the state of target and source before the run, the date on the script
    // line, and what must follow. When cible is false, ecartSecondes isn't used.
    struct Cas {
        const char* nom;
        qint64 ecartSecondes;   // the target's age against the line's date; no target when absent
        bool cible;
        const char* date;       // the line's [DATE]; "" for the pack's date
        bool source;
        const char* attendu;    // the history's first line, "" for none
        bool copie;
    };
    // The limit of 8.64 s is 0.0001 of a day, so a target 9 s older is replaced. An equal date
    // isn't enough, and -3600 makes the target an hour newer than the line. In the row with "vers
    // 2013" the target is a year older than the pack, yet it stays: a date that can't be read as a
    // number never justifies a replacement. A missing source is passed over without a history
    // line, and the script still succeeds.
    const Cas cas[] = {
        {"target absent", 0, false, "", true, "> Tentative de copie sans remplacement de : ", true},
        {"target older by more than 8.64 s", 9, true, "", true, "> Tentative de copie de : ", true},
        {"target of the same date", 0, true, "", true, "> Non concerné car le fichier n'est pas plus récent que l'actuel : ", false},
        {"target newer", -3600, true, "", true, "> Non concerné car le fichier n'est pas plus récent que l'actuel : ", false},
        {"date not a number", 86400 * 365, true, "vers 2013", true,
         "> Non concerné car le fichier n'est pas plus récent que l'actuel : ", false},
        {"source missing from the pack", 0, false, "", false, "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTest local;
        // Each case gets its own tree, so neither files nor history carry over. The folders must
        // be replaced before Installe() is called, since it builds the object from this member.
        dossiers = DossiersDepuis(local.chemin() + QStringLiteral("prog/"));
        QDir().mkpath(dossiers.extraction);
        QDir().mkpath(dossiers.appli);
        // One day before the date on the script line, so the later check can tell which of the two
        // dates the copy received.
        const QDateTime dateSource = datePaquet.addSecs(-86400);
        if (c.source)
            Ecrit(dossiers.extraction + QStringLiteral("lecon.txt"), "nouveau", dateSource);
        // Executable bits are set on the source on purpose, to show that a new target doesn't take
        // them over. With no source the call merely fails, and its result isn't used.
        QFile::setPermissions(dossiers.extraction + QStringLiteral("lecon.txt"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QString cible = dossiers.appli + QStringLiteral("Lecons/lecon.txt");
        if (c.cible)
            Ecrit(cible, "ancien", datePaquet.addSecs(-c.ecartSecondes));
        const QString date = *c.date ? T(c.date) : Serie(datePaquet);
        Installation installation = Installe();
        // The line is built by hand because the date is computed: the keys are joined by
        // CarSautValeur, and [CHEMIN] gives the target folder with a backslash at its end.
        EXPECT_TRUE(installation.ExecuteScript(QStringLiteral("[FICHIER]lecon.txt") + CarSautValeur
                                               + QStringLiteral("[CHEMIN]Lecons\\") + CarSautValeur
                                               + QStringLiteral("[DATE]") + date + CRLF));
        const QStringList lignes = Historique();
        if (*c.attendu) {
            // When the target exists its folder does too, so the copy line comes first. Otherwise
            // two lines about creating Lecons/ come before it, and the copy line is at index 2.
            EXPECT_EQ(lignes.value(c.cible ? 0 : 2), T(c.attendu) + cible) << lignes.join(QLatin1Char('\n')).toStdString();
        } else {
            // For the missing source the history holds nothing but the closing dashes: not even
            // the folder's creation is noted.
            EXPECT_EQ(lignes, QStringList({QString(30, QLatin1Char('-'))}));
        }
        if (c.copie) {
            EXPECT_EQ(LitOctets(cible), QByteArray("nouveau"));
            // The copy keeps the date of the pack's file.
            EXPECT_EQ(QFileInfo(cible).lastModified(), dateSource);
            // A new file is readable by all and not executable, whatever mode the pack's file had.
            if (!c.cible) {
                // In Qt's flags 0x1000 is execution by the owner, 0x0040 reading by the group and
                // 0x0004 reading by others. The result 0x0044 means that both may read and the
                // owner can't execute.
                EXPECT_EQ(int(QFile::permissions(cible)) & 0x1044, 0x0044);
            }
            EXPECT_TRUE(lignes.contains(c.cible ? T("> Copie réussie de : ") + cible
                                                : T("> Copie sans remplacement réussie de : ") + cible));
        } else if (c.cible) {
            EXPECT_EQ(LitOctets(cible), QByteArray("ancien"));
        }
        if (!c.cible && c.source) {
            EXPECT_EQ(lignes.value(0), T("Tentative de création du dossier :") + dossiers.appli + QStringLiteral("Lecons/"));
        }
    }
}

TEST_F(Mise, AReplacedFileKeepsItsModeAndProgramsBecomeExecutable)
{
    const QString donnees = dossiers.appli + QStringLiteral("donnees.txt");
    // Dated 2000, well before the 50000 on the script line, so that the file is sure to be
    // replaced.
    Ecrit(donnees, "ancien", QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    QFile::setPermissions(donnees, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The sources are written without any executable bit, so the bits found on the two programs
    // afterwards must come from the installer.
    for (const char* nom : {"donnees.txt", "RemoutaB", "Lumestra3"})
        Ecrit(dossiers.extraction + T(nom), "nouveau");
    Installation installation = Installe();
    EXPECT_TRUE(installation.ExecuteScript(Script({"[FICHIER]donnees.txt¬[DATE]50000", "[FICHIER]RemoutaB¬[DATE]50000",
                                                   "[FICHIER]Lumestra3¬[DATE]50000"})));
    EXPECT_EQ(LitOctets(donnees), QByteArray("nouveau"));
    // The mask keeps the owner, group and other bits and leaves out 0x0700, Qt's bits for the
    // current user, which depend on who runs the test.
    const auto mode = [](const QString& chemin) { return int(QFile::permissions(chemin)) & 0x7077; };
    EXPECT_EQ(mode(donnees), 0x6000);   // read and write for the owner only, as before
    for (const char* nom : {"RemoutaB", "Lumestra3"})
        EXPECT_EQ(mode(dossiers.appli + T(nom)), 0x7055) << nom;   // 0755
}

TEST_F(Mise, AHistoryLineOfANewYearGoesToTheNewYearsFile)
{
    // The same object serves both years: the file is chosen from the clock when a line is written,
    // not when the object is built.
    Installation installation = Installe();
    maintenant = QDateTime(QDate(2013, 12, 31), QTime(23, 59));
    installation.EcritHistorique(QStringLiteral("avant"));
    maintenant = QDateTime(QDate(2014, 1, 1), QTime(0, 1));
    installation.EcritHistorique(QStringLiteral("après"));
    EXPECT_EQ(Historique(2013), QStringList({QStringLiteral("avant")}));
    EXPECT_EQ(Historique(2014), QStringList({T("après")}));
}

TEST_F(Mise, ChargeScriptDropsEmptyLines)
{
    Ecrit(d.fichier(QStringLiteral("s.txt")), "[DATE]1\r\n\r\n[SUPPRIME]x\r\n");
    // Only the empty line goes; the others keep their order and their CRLF. A file that doesn't
    // exist gives an empty string instead of an error.
    EXPECT_EQ(Fn_ChargeScript(d.fichier(QStringLiteral("s.txt"))), QStringLiteral("[DATE]1\r\n[SUPPRIME]x\r\n"));
    EXPECT_EQ(Fn_ChargeScript(d.fichier(QStringLiteral("absent.txt"))), QString());
}

TEST_F(Mise, PacksAreInstalledOnceByExactNameAndRecordedInOrder)
{
    Installation installation = Installe();
    QStringList etats;
    SuiviInstallation suivi;
    // Collects the states reported during a run, in order, so that an unwanted or repeated one
    // shows up in the comparison.
    suivi.etat = [&](const QString& e) { etats.append(e); };

    // No pack: nothing shown, nothing written.
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation, suivi));
    EXPECT_TRUE(etats.isEmpty());
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")));

    const QByteArray script = Octets1252(Script({"[DATE]41396¬[NOMBRE]1¬[COMMENTAIRE]", "[FICHIER]a.txt¬[DATE]41396"}));
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"), {{"Script_Installation.txt", script}, {"a.txt", "un"}});
    // A pack without Script_Installation.txt has nothing to carry out but still counts as handled,
    // so it is recorded like the other.
    EcritZip(dossiers.actualisation + QStringLiteral("E-0.zip"), {{"lisezmoi.txt", "sans script"}});
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation, suivi));
    // The state is reported once for the run, not once for each of the two packs.
    EXPECT_EQ(etats, QStringList({QStringLiteral("Installation des mises à jour")}));
    EXPECT_EQ(LitOctets(dossiers.appli + QStringLiteral("a.txt")), QByteArray("un"));
    // E-0.zip comes first although it was written second: packs are taken in the order of their
    // names, not of their creation.
    EXPECT_EQ(LitOctets(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")), QByteArray("E-0.zip\r\nE-1.zip\r\n"));

    // Everything listed: no history line.
    const QStringList avant = Historique();
    etats.clear();
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation, suivi));
    EXPECT_EQ(etats, QStringList({T("Pas de nouvelle mise à jour.")}));
    EXPECT_EQ(Historique(), avant);

    // Names are compared exactly: "e-1.zip" is a new pack.
    EcritZip(dossiers.actualisation + QStringLiteral("e-1.zip"), {{"Script_Installation.txt", script}, {"a.txt", "deux"}});
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation, suivi));
    EXPECT_EQ(LitOctets(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")),
              QByteArray("E-0.zip\r\nE-1.zip\r\ne-1.zip\r\n"));
}

TEST_F(Mise, AFileLeftByAnEarlierPackIsNeverPickedUp)
{
    // This pack has no script, so its file is extracted but never installed. It would still be
    // lying there for E-2.zip if the extraction folder weren't emptied between the two.
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"), {{"sous/reste.txt", "du premier"}});
    // The script names a file that its own zip doesn't contain. The target is absent too, so a
    // leftover source would be copied at once and show up below.
    EcritZip(dossiers.actualisation + QStringLiteral("E-2.zip"),
             {{"Script_Installation.txt", Octets1252(Script({"[FICHIER]sous\\reste.txt¬[DATE]50000"}))}});
    Installation installation = Installe();
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    EXPECT_FALSE(QFile::exists(dossiers.appli + QStringLiteral("sous/reste.txt")));
    EXPECT_FALSE(QFile::exists(dossiers.extraction + QStringLiteral("sous")));
}

TEST_F(Mise, HostilePacksChangeNothingOutsideAndAreNotRecorded)
{
    const QString dehors = d.chemin() + QStringLiteral("dehors/");
    Ecrit(dehors + QStringLiteral("victime.txt"), "intacte");
    QDir().mkpath(dossiers.appli);
    // A link inside the program folder that leads outside it. A path through "lien" looks harmless
    // as text, so it can only be refused by checking where it really ends.
    ASSERT_TRUE(QFile::link(dehors, dossiers.appli + QStringLiteral("lien")));
    struct Cas {
        const char* nom;
        const char* ligne;
        const char* refus;
    };
    // Each script has a single step, so a refusal leaves nothing done. Targets and sources have
    // separate messages, because a target must stay in the program folder and a source in the
    // extraction folder. The drive letter and the absolute path are refused as they stand, not
    // attached to the program folder.
    const Cas cas[] = {
        {"climbing target", "[SUPPRIME]..\\..\\dehors\\victime.txt", "> Chemin refusé, hors du dossier du programme : "},
        {"drive letter", "[FICHIER]x.txt¬[CHEMIN]C:\\¬[DATE]50000", "> Chemin refusé, hors du dossier du programme : "},
        {"absolute target", "[FICHIER]x.txt¬[CHEMIN]/etc/¬[DATE]50000", "> Chemin refusé, hors du dossier du programme : "},
        {"climbing source", "[FICHIER]..\\..\\..\\dehors\\victime.txt¬[DATE]50000", "> Chemin refusé, hors de la mise à jour : "},
        {"link out", "[FICHIER]x.txt¬[CHEMIN]lien\\¬[DATE]50000", "> Chemin refusé, hors du dossier du programme : "},
        {"deletion through a link", "[SUPPRIME]lien\\victime.txt", "> Chemin refusé, hors du dossier du programme : "},
    };
    int numero = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = QStringLiteral("E-%1.zip").arg(++numero);
        // x.txt is really in each pack, so the copies that name it fail because of their target
        // and not for want of a source.
        EcritZip(dossiers.actualisation + nom,
                 {{"Script_Installation.txt", Octets1252(T(c.ligne) + CRLF)}, {"x.txt", "du paquet"}});
        Installation installation = Installe();
        EnregistreurMessages messages;
        EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
        const QStringList lignes = Historique();
        EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) { return l.startsWith(T(c.refus)); }))
            << lignes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(LitOctets(dehors + QStringLiteral("victime.txt")), QByteArray("intacte"));
        // Also catches a file added next to the victim, as "link out" would do by copying x.txt
        // through the link.
        EXPECT_EQ(QDir(dehors).entryList(QDir::Files), QStringList({QStringLiteral("victime.txt")}));
        EXPECT_FALSE(ChargeFichierTexte(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")).contains(nom));
        // A refused pack isn't recorded and would be taken up again, so it is removed to leave the
        // next case with its own pack alone.
        QFile::remove(dossiers.actualisation + nom);
    }
    // An entry that climbs out of the extraction folder.
    EcritZip(dossiers.actualisation + QStringLiteral("E-9.zip"),
             {{"../evil.txt", "mal"}, {"Script_Installation.txt", Octets1252(Script({"[DATE]1"}))}});
    Installation installation = Installe();
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("evil.txt")));
    EXPECT_TRUE(Historique().contains(T("> Echec de l'extraction de : E-9.zip (code 3 : des fichiers de l'archive ont été "
                                        "refusés (hors du dossier, lien symbolique ou fichier déjà présent))")));
    EXPECT_FALSE(ChargeFichierTexte(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")).contains(QStringLiteral("E-9")));
}

TEST_F(Mise, OnlyPacksWithAGoodSignatureAreInstalled)
{
    const CleEssai cle = NouvelleCle();
    const QByteArray script = Octets1252(Script({"[FICHIER]RemoutaB¬[DATE]50000"}));
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"), {{"Script_Installation.txt", script}, {"RemoutaB", "bon"}});
    SigneFichier(cle, dossiers.actualisation + QStringLiteral("E-1.zip"));
    EcritZip(dossiers.actualisation + QStringLiteral("E-2.zip"), {{"Script_Installation.txt", script}, {"RemoutaB", "mauvais"}});
    // The signature is made with the right key and for the name E-2.zip, but over the bytes of
    // E-1.zip. Only the content fails to match, which must be enough to refuse the pack.
    Ecrit(dossiers.actualisation + QStringLiteral("E-2.zip.minisig"),
          Signature(cle, LitOctets(dossiers.actualisation + QStringLiteral("E-1.zip")), QStringLiteral("E-2.zip")));
    // Has no .minisig file beside it. Once a key is set, the true in the rule below no longer lets
    // an unsigned pack in.
    EcritZip(dossiers.actualisation + QStringLiteral("E-3.zip"), {{"Script_Installation.txt", script}, {"RemoutaB", "nu"}});

    Installation installation = Installe({cle.ligne(), true});
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    // Each pack carries its own text for the same program, so "bon" shows that neither of the
    // later two replaced it.
    EXPECT_EQ(LitOctets(dossiers.appli + QStringLiteral("RemoutaB")), QByteArray("bon"));
    // The mask 0x1011 holds Qt's execute bits for owner, group and others, and all three must be
    // set.
    EXPECT_EQ(QFileInfo(dossiers.appli + QStringLiteral("RemoutaB")).permissions() & 0x1011, 0x1011);
    EXPECT_EQ(LitOctets(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")), QByteArray("E-1.zip\r\n"));
    EXPECT_TRUE(Historique().contains(T("> Mise à jour refusée : E-2.zip (signature invalide)")));
    EXPECT_TRUE(Historique().contains(T("> Mise à jour refusée : E-3.zip (signature absente)")));

    // No key and unsigned packs refused: nothing at all.
    DossierTest autre;
    // A new tree, so that the E-1.zip recorded above isn't skipped here as already installed.
    dossiers = DossiersDepuis(autre.chemin() + QStringLiteral("prog/"));
    QDir().mkpath(dossiers.extraction);
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"), {{"Script_Installation.txt", script}, {"RemoutaB", "nu"}});
    Installation sansCle = Installe({{}, false});
    EXPECT_TRUE(sansCle.InstallePaquets(dossiers.actualisation));
    EXPECT_FALSE(QFile::exists(dossiers.appli + QStringLiteral("RemoutaB")));
    EXPECT_TRUE(Historique().contains(T("> Mise à jour refusée : E-1.zip (aucune clé de signature n'est configurée)")));
}

TEST_F(Mise, AScriptWhoseEveryStepFailedIsWrittenAsRefusedWithItsReason)
{
    QDir().mkpath(dossiers.appli);
    // The source exists, so the copy below can only fail because of its target path.
    Ecrit(dossiers.extraction + QStringLiteral("x.txt"), "du paquet");
    Installation installation = Installe();
    EnregistreurMessages messages;
    // Both steps point outside the program folder, so none succeeds and ExecuteScript returns
    // false.
    EXPECT_FALSE(installation.ExecuteScript(
        Script({"[DATE]46037.41667¬[NOMBRE]2¬[COMMENTAIRE]", "[SUPPRIME]..\\dehors.txt", "[FICHIER]x.txt¬[CHEMIN]C:\\¬[DATE]1"})));
    const QStringList refusee = Historique();
    ASSERT_FALSE(refusee.isEmpty());
    // The head comes first in the history although its wording depends on how the steps below it
    // ended. The date is repeated as the script wrote it, decimals included.
    EXPECT_EQ(refusee[0], T("Mise à jour du 46037.41667 refusée le 02/05/2013 10:00 : aucune de ses opérations n'a pu "
                            "être faite (chemin hors du dossier du programme)"));
    EXPECT_EQ(refusee.last(), QString(30, QLatin1Char('-')));

    // One step done among failed ones: partly installed, and the failures keep their own lines.
    Ecrit(dossiers.appli + QStringLiteral("vieux.txt"), "x");
    EXPECT_FALSE(installation.ExecuteScript(Script({"[DATE]2¬[NOMBRE]2¬[COMMENTAIRE]", "[SUPPRIME]vieux.txt",
                                                     "[SUPPRIME]..\\dehors.txt"})));
    // The history only grows, so the second run's head is found right after the lines of the
    // first. One step in two failed, hence "1 opération sur 2".
    EXPECT_EQ(Historique()[refusee.size()], T("Mise à jour du 2 partiellement installée le 02/05/2013 10:00 : 1 opération sur 2 "
                                              "n'a pas pu être faite (chemin hors du dossier du programme)"));
    // A refused path is told in the history only; it raises no message for the user.
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Mise, APackWithAFailedStepIsNeverCalledInstalledNorRecorded)
{
    // A file stands where the pack needs a folder; its other file goes in.
    Ecrit(dossiers.appli + QStringLiteral("sous"), "un fichier");
    // The first step needs the folder sous/, which can't be made. The second has an empty
    // [CHEMIN], which puts b.txt directly in the program folder.
    const QByteArray script = Octets1252(Script({"[DATE]3¬[NOMBRE]2¬[COMMENTAIRE]", "[FICHIER]a.txt¬[CHEMIN]sous\\¬[DATE]50000",
                                                 "[FICHIER]b.txt¬[CHEMIN]¬[DATE]50000"}));
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"),
             {{"Script_Installation.txt", script}, {"a.txt", "a"}, {"b.txt", "b"}});
    Installation installation = Installe();
    EnregistreurMessages messages;
    // The run itself ends normally; the failed step shows in the history and in the missing
    // record.
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    EXPECT_EQ(LitOctets(dossiers.appli + QStringLiteral("b.txt")), QByteArray("b"));
    const QStringList historique = Historique();
    const QString tete = T("Mise à jour du 3 partiellement installée le 02/05/2013 10:00 : 1 opération sur 2 n'a pas pu "
                           "être faite (dossier impossible à créer)");
    EXPECT_TRUE(historique.contains(tete)) << historique.join(QLatin1Char('\n')).toStdString();
    // The partial head also contains " installée le ", so a line is only wrong if it has those
    // words without "partiellement". This way no second line can claim a full success.
    for (const QString& ligne : historique)
        EXPECT_FALSE(ligne.contains(QStringLiteral(" installée le ")) && !ligne.contains(QStringLiteral("partiellement")))
            << ligne.toStdString();
    // Left out of the record even though b.txt went in, since only recorded packs are skipped by
    // later runs.
    EXPECT_FALSE(ChargeFichierTexte(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")).contains(QStringLiteral("E-1.zip")));
    // The folder's failure is told in French.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].texte.contains(QStringLiteral("un fichier porte déjà ce nom")))
        << messages.messages[0].texte.toStdString();
}

TEST_F(Mise, AFolderThatCannotBeMadeFailsItsStepAndIsNeverWrittenAsMade)
{
    Ecrit(dossiers.appli + QStringLiteral("sous"), "un fichier");
    Ecrit(dossiers.extraction + QStringLiteral("x.txt"), "du paquet");
    Installation installation = Installe();
    EnregistreurMessages messages;
    // Here the folder is the only obstacle: the source exists and the path stays inside the
    // program folder.
    EXPECT_FALSE(installation.ExecuteScript(Script({"[FICHIER]x.txt¬[CHEMIN]sous\\¬[DATE]50000"})));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Problème !"));
    const QString dossier = dossiers.appli + QStringLiteral("sous/");
    // The exact list matters: after the failed creation there must be no line saying that the
    // folder was made, and no attempt to copy into it.
    EXPECT_EQ(Historique(), QStringList({T("Tentative de création du dossier :") + dossier,
                                         T("> Echec de la création du dossier :") + dossier, QString(30, QLatin1Char('-'))}));
    // The file in the way must neither be deleted nor replaced to make room for the folder.
    EXPECT_TRUE(QFileInfo(dossiers.appli + QStringLiteral("sous")).isFile());
}

TEST_F(Mise, AnExtractionFolderThatIsNotTheProgramsOwnIsRefused)
{
    const QString dehors = d.chemin() + QStringLiteral("dehors/");
    Ecrit(dehors + QStringLiteral("precieux.txt"), "intact");
    // The folder made by SetUp has to go first, because QFile::link doesn't replace what already
    // exists.
    ASSERT_TRUE(QDir(dossiers.extraction).removeRecursively());
    // cleanPath removes the slash at the end, as the link's own name is needed here. Emptying the
    // extraction folder through this link would delete precieux.txt.
    ASSERT_TRUE(QFile::link(dehors, QDir::cleanPath(dossiers.extraction)));
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"), {{"Script_Installation.txt", Octets1252(Script({"[DATE]1"}))}});
    Installation installation = Installe();
    EnregistreurMessages messages;
    QStringList etats;
    SuiviInstallation suivi;
    suivi.etat = [&](const QString& e) { etats.append(e); };
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation, suivi));
    EXPECT_EQ(LitOctets(dehors + QStringLiteral("precieux.txt")), QByteArray("intact"));
    // The refusal comes before any pack is handled, so this is the only state reported and the
    // usual "Installation des mises à jour" never appears.
    EXPECT_EQ(etats, QStringList{T("Aucune mise à jour ne peut être installée.")});
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].texte.contains(T("c'est un lien symbolique, non un dossier")));
    // One line with its reason and no closing dashes, since no script was run.
    EXPECT_EQ(Historique(), QStringList{T("> Dossier d'extraction refusé : ") + dossiers.extraction
                                        + T(" (c'est un lien symbolique, non un dossier)")});
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")));
}

TEST_F(Mise, TheExtractionFolderIsTheUpdateProgramsOwnAndAnyRunCutShortIsCleared)
{
    const QByteArray script = Octets1252(Script({"[DATE]41396¬[NOMBRE]1", "[FICHIER]a.txt¬[DATE]41396"}));
    // Made and marked by the update program.
    ASSERT_TRUE(QDir(dossiers.extraction).removeRecursively());
    ASSERT_TRUE(PrepareDossierExtraction(dossiers));
    ASSERT_TRUE(QFileInfo(dossiers.extraction + NomMarqueDossier).isFile());
    // What a run cut short left there, in sub-folders too, is cleared by the next one.
    Ecrit(dossiers.extraction + QStringLiteral("sous/reste.txt"), "coupé");
    // Has the same name as a file of the pack. If it stayed, the extraction would meet a file
    // already present, which is one of the grounds for refusing an entry.
    Ecrit(dossiers.extraction + QStringLiteral("a.txt"), "coupé");
    EcritZip(dossiers.actualisation + QStringLiteral("E-1.zip"), {{"Script_Installation.txt", script}, {"a.txt", "un"}});
    Installation installation = Installe();
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    EXPECT_EQ(LitOctets(dossiers.appli + QStringLiteral("a.txt")), QByteArray("un"));
    EXPECT_FALSE(QFile::exists(dossiers.extraction + QStringLiteral("sous")));

    // A folder left by an earlier build, without the mark and with files in it, is refused and
    // kept as it is.
    ASSERT_TRUE(QFile::remove(dossiers.extraction + NomMarqueDossier));
    EcritZip(dossiers.actualisation + QStringLiteral("E-2.zip"), {{"Script_Installation.txt", script}, {"a.txt", "deux"}});
    EnregistreurMessages messages;
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    ASSERT_EQ(messages.messages.size(), 1);
    // The two items are Script_Installation.txt and a.txt, both left by E-1.zip.
    EXPECT_TRUE(messages.messages[0].texte.contains(T("il contient 2 éléments (")))
        << messages.messages[0].texte.toStdString();
    EXPECT_TRUE(messages.messages[0].texte.contains(T("n'a pas été créé par le programme")));
    // Together with the next two checks, shows that the refusal touched nothing: the folder keeps
    // its files, a.txt isn't replaced by "deux", and E-2.zip isn't recorded.
    EXPECT_TRUE(QFile::exists(dossiers.extraction + QStringLiteral("Script_Installation.txt")));
    EXPECT_EQ(LitOctets(dossiers.appli + QStringLiteral("a.txt")), QByteArray("un"));
    EXPECT_EQ(LitOctets(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")), QByteArray("E-1.zip\r\n"));
}
