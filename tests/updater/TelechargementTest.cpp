/*
 * Runs pack downloads against a local FTP server, then installs what arrived. The Serveur fixture
 * holds a temporary tree with the served folder and the program folders, a signing key and the
 * status lines of the last run. A test publishes packs, starts a ServeurFtp on that tree and
 * transfers them through Telecharge or the WebImport window. It then compares the files on disk,
 * the list of received packs and the messages, which are matched word for word in many checks.
 */
#include "SignatureEssai.h"
#include "updater/Installation.h"
#include "updater/Telechargement.h"
#include "updater/WebImport.h"

#include "core/Script.h"
#include "support/FabriqueZip.h"
#include "support/ServeurFtp.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kMotPasse = QStringLiteral("s3cr3t-rmo");

// A server folder "rmo" of packs, the local update folder, and the parameters that join them.
class Serveur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkpath creates missing parents too, so the served root needs no step of its own.
        QDir().mkpath(racine + QStringLiteral("rmo"));
        QDir().mkpath(dossiers.extraction);
    }
    // A pack on the server holding one file with the content, and its ".minisig" when signe.
    void Publie(const QString& nom, const QByteArray& contenu, bool signe = true)
    {
        EcritZip(racine + QStringLiteral("rmo/") + nom, {{"lisezmoi.txt", contenu}});
        // Signs the bytes on disk, so it has to follow EcritZip. A test that rewrites the pack
        // later leaves this signature out of date on purpose.
        if (signe)
            SigneFichier(cle, racine + QStringLiteral("rmo/") + nom);
    }
    EtatTelechargement Etat(const ServeurFtp& serveur, const QString& motPasse = kMotPasse) const
    {
        ParametresFTP p;
        p.hote = serveur.hote();
        p.utilisateur = QStringLiteral("ecole");
        p.motPasse = motPasse;
        p.dossierRMO = QStringLiteral("rmo");
        // Goes through the same parameter form that WebImport is given and reads it back, so each
        // transfer started this way also tests that round trip.
        return LitParametresTelechargement(ParametresTelechargement(p, dossiers.actualisation));
    }
    // Runs the transfer; the status lines come back in lignes.
    bool Telecharge(const EtatTelechargement& etat)
    {
        // Without this, the checks on exact lists and on lignes.last() would mix several runs.
        lignes.clear();
        // Stays false for the whole run; cancelling is tested through the window.
        std::atomic<bool> annule{false};
        return TelechargePaquets(etat, RegleSignature{cle.ligne(), false},
                                 [this](const QString& m, bool) { lignes.append(m); }, annule);
    }
    // The name order is case-sensitive, with capitals first: RMO_Telechargees.dat comes before
    // e-2.zip in the expected lists.
    QStringList Locaux() const { return QDir(dossiers.actualisation).entryList(QDir::Files, QDir::Name); }
    QByteArray Recues() const { return LitOctets(dossiers.actualisation + QStringLiteral("RMO_Telechargees.dat")); }

    // Members are initialised in the order of declaration, and racine and dossiers use d, so d has
    // to stay first.
    DossierTest d;
    QString racine = d.chemin() + QStringLiteral("ftp/");
    DossiersMiseAJour dossiers = DossiersDepuis(d.chemin() + QStringLiteral("prog/"));
    CleEssai cle = NouvelleCle();
    QStringList lignes;
};

QByteArray Aleatoire(int taille)
{
    // Random bytes hardly compress, so a pack built from them stays about as large as its content.
    // The cut and cancelled transfers depend on that size.
    QByteArray octets(taille, Qt::Uninitialized);
    for (char& c : octets)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return octets;
}

} // namespace

TEST(Telechargement, SizesNamesAndTheChoiceOfFiles)
{
    // The size is divided by 1000, rounded down, and 1 is added: 999 gives 0 + 1 and 1000 gives 1
    // + 1.
    EXPECT_EQ(TailleKo(0), QStringLiteral("1"));
    EXPECT_EQ(TailleKo(999), QStringLiteral("1"));
    EXPECT_EQ(TailleKo(1000), QStringLiteral("2"));
    // The low 32 bits leave 1500, so 1 + 1 = 2.
    EXPECT_EQ(TailleKo((quint64(1) << 32) + 1500), QStringLiteral("2"));   // the low 32 bits only

    for (const char* nom : {"E-1.zip", "E-ête 2013.zip"})
        EXPECT_TRUE(NomFichierSimple(T(nom))) << nom;
    // Two dots in a row are refused even without a separator, as in "E-..zip", and so is a control
    // character.
    for (const char* nom : {"", ".", "E-..\\..\\evil.zip", "E-a/b.zip", "E-a\\b.zip", "E-..zip", "E-\x01.zip"})
        EXPECT_FALSE(NomFichierSimple(T(nom))) << nom;

    // Two names survive. e-2.zip matches the prefix "E-" despite its case, and E-1.zip is signed
    // because its ".minisig" is listed too. A-2013.zip has another prefix, E-2013.zip is already
    // received, the ".minisig" and ".part" entries are not packs, and the last two names hold
    // separators.
    const QList<EntreeFtp> entrees = {{QStringLiteral("e-2.zip"), 999}, {QStringLiteral("E-1.zip"), 1000},
                                      {QStringLiteral("A-2013.zip"), 10}, {QStringLiteral("E-2013.zip"), 10},
                                      {QStringLiteral("E-1.zip.minisig"), 300}, {QStringLiteral("E-3.zip.part"), 10},
                                      {QStringLiteral("E-../x.zip"), 10}, {QStringLiteral("E-\\x.zip"), 10}};
    QList<PaquetDistant> refuses;
    // The received list says "E-2013.zip.old", and that is enough to leave out E-2013.zip.
    const QList<PaquetDistant> paquets =
        PaquetsATelecharger(entrees, {QStringLiteral("E-2013.zip.old")}, QStringLiteral("E-"), &refuses);
    // A name that could lead out of the update folder is never chosen, only told.
    ASSERT_EQ(refuses.size(), 2);
    EXPECT_EQ(refuses[0].nom, QStringLiteral("E-../x.zip"));
    ASSERT_EQ(paquets.size(), 2);
    // e-2.zip came first in the listing, so the result is sorted rather than kept in server order.
    EXPECT_EQ(paquets[0].nom, QStringLiteral("E-1.zip"));
    EXPECT_EQ(paquets[0].tailleKo, QStringLiteral("2"));
    EXPECT_TRUE(paquets[0].signature);
    EXPECT_EQ(paquets[1].nom, QStringLiteral("e-2.zip"));
    EXPECT_FALSE(paquets[1].signature);
}

TEST_F(Serveur, FetchesTheNewSignedPacksAndRefusesTheOthers)
{
    Publie(QStringLiteral("E-1.zip"), "un");
    Publie(QStringLiteral("e-2.zip"), "deux");
    Publie(QStringLiteral("A-2013.zip"), "autre");
    Publie(QStringLiteral("E-2013.zip"), "ancien");
    Publie(QStringLiteral("E-5.zip"), "falsifié");
    // Replaces the pack but keeps its ".minisig", so the signature no longer matches the content.
    d.ecrit(QStringLiteral("ftp/rmo/E-5.zip"), "falsifiE");
    // Where the backslash is an ordinary file name character, this makes one file in the served
    // folder with that literal name.
    Publie(QStringLiteral("E-..\\..\\evil.zip"), "mal", false);
    // Marks E-2013.zip as received before the run, so it has to be missing from the local files
    // afterwards.
    d.ecrit(QStringLiteral("prog/RMO/RMO_Telechargees.dat"), "E-2013.zip.old\r\n");
    ServeurFtp serveur(racine, QStringLiteral("ecole"), kMotPasse, {});
    ASSERT_FALSE(serveur.hote().isEmpty());

    // One refused pack is enough for a false result, although two others arrive in the same run.
    EXPECT_FALSE(Telecharge(Etat(serveur)));
    EXPECT_EQ(Locaux(), QStringList({QStringLiteral("E-1.zip"), QStringLiteral("E-1.zip.minisig"),
                                     QStringLiteral("RMO_Telechargees.dat"), QStringLiteral("e-2.zip"),
                                     QStringLiteral("e-2.zip.minisig")}));
    EXPECT_EQ(LitOctets(dossiers.actualisation + QStringLiteral("e-2.zip")), LitOctets(racine + QStringLiteral("rmo/e-2.zip")));
    // New names go ahead of the older line, in the order of transfer. The refused packs are not
    // recorded as received.
    EXPECT_EQ(Recues(), QByteArray("E-1.zip\r\ne-2.zip\r\nE-2013.zip.old\r\n"));
    EXPECT_TRUE(lignes.contains(T("> Réception de E-5.zip (1 Koctets) => Echec - signature invalide")));
    EXPECT_TRUE(lignes.contains(T("> Mise à jour refusée : E-5.zip (signature invalide)")));
    // An unsafe name is refused with its reason, like the other refusals.
    const QString nomRefuse = T("nom de fichier refusé : un nom de fichier simple est attendu");
    EXPECT_TRUE(lignes.contains(T("> Mise à jour refusée : E-..\\..\\evil.zip (") + nomRefuse + QLatin1Char(')')));
    EXPECT_TRUE(lignes.contains(T("> Réception de E-..\\..\\evil.zip (1 Koctets) => Echec - ") + nomRefuse));
    EXPECT_TRUE(lignes.contains(T("> Réception de e-2.zip (1 Koctets) => Réussi")));
    // The messages alone would not prove that nothing was written, so the test root and the
    // program folder are checked on disk.
    EXPECT_FALSE(QFile::exists(d.chemin() + QStringLiteral("evil.zip")));
    EXPECT_FALSE(QFile::exists(dossiers.appli + QStringLiteral("evil.zip")));

    // The tampered pack never reaches the installation.
    Installation installation(dossiers, RegleSignature{cle.ligne(), false});
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    // Installed packs have a list of their own, and it holds only the two that passed the
    // signature check.
    EXPECT_EQ(LitOctets(dossiers.actualisation + QStringLiteral("RMO_Installees.dat")), QByteArray("E-1.zip\r\ne-2.zip\r\n"));
}

TEST_F(Serveur, AWrongPasswordIsAConnectionProblemAndAFailedListingNeverLooksEmpty)
{
    Publie(QStringLiteral("E-1.zip"), "un");
    ServeurFtp serveur(racine, QStringLiteral("ecole"), kMotPasse, {});
    EXPECT_FALSE(Telecharge(Etat(serveur, QStringLiteral("faux"))));
    // Each stage shows as it begins.
    EXPECT_EQ(lignes, QStringList({T("> Ouverture de transfert FTP ;"), T("> Connexion au serveur ") + serveur.hote() + T(" ;"),
                                   T("> Problème de connexion. Erreur :  530 (identifiant ou mot de passe refusé)")}));
    // A failed login must not create an empty list of received packs.
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("RMO_Telechargees.dat")));
    // TLS required of a plain server: libcurl's code and its cause, not the server's last reply.
    EtatTelechargement chiffre = Etat(serveur);
    // Set on the state after the parameters are read, so the rest of the connection is the one
    // that works elsewhere.
    chiffre.connexion.tlsObligatoire = true;
    EXPECT_FALSE(Telecharge(chiffre));
    EXPECT_EQ(lignes.last(), T("> Problème de connexion. Erreur :  64 (chiffrement refusé par le serveur)"));

    // A folder the server refuses: the listing runs in the login folder, and the run failed.
    d.ecrit(QStringLiteral("ftp/E-0.zip"), "racine");
    // This file sits in the login folder, outside "rmo". Its name in the messages proves which
    // folder was listed.
    EtatTelechargement ailleurs = Etat(serveur);
    ailleurs.dossierDistant = QStringLiteral("absent");
    EXPECT_FALSE(Telecharge(ailleurs));
    // Skips the two opening lines and takes the next four. The search goes on after error 550, yet
    // the run still returns false.
    EXPECT_EQ(lignes.mid(2, 4), QStringList({T("> Connexion établie avec le serveur ;"),
                                             T("> Problème d'accès au dossier. Erreur :  550 (accès refusé par le serveur)"),
                                             T("> Chargement de la liste des fichiers déjà reçus ;"),
                                             T("> Recherche des fichiers à télécharger ;")}));
    EXPECT_TRUE(lignes.contains(T("> Réception de E-0.zip (1 Koctets) => Echec - signature absente")))   // not signed
        << lignes.join(QLatin1Char('\n')).toStdString();
    QFile::remove(dossiers.actualisation + QStringLiteral("RMO_Telechargees.dat"));

    // A server without MLSD is listed with LIST.
    ServeurFtp ancien(racine, QStringLiteral("ecole"), kMotPasse, {false, 0, 0, true});
    // Calls the listing directly, so names and sizes can be compared without a transfer.
    const ListeFtp liste = ListeDossierFtp(Etat(ancien).connexion, QStringLiteral("rmo"));
    ASSERT_TRUE(liste.resultat.reussi());
    QStringList noms;
    for (const EntreeFtp& e : liste.entrees)
        noms.append(e.nom + QLatin1Char('|') + QString::number(e.taille));
    // Read from the disk because the size of the zip is not fixed by the test.
    const QString taille = QString::number(QFileInfo(racine + QStringLiteral("rmo/E-1.zip")).size());
    EXPECT_TRUE(noms.contains(QStringLiteral("E-1.zip|") + taille)) << noms.join(QLatin1Char(' ')).toStdString();
    // The pack and its ".minisig", with no extra entry from the LIST output.
    EXPECT_EQ(noms.size(), 2);
}

TEST_F(Serveur, ACutTransferLeavesNothingAndTheNextRunInstallsThePack)
{
    // Written without Publie because the pack needs two entries: the installation script and the
    // file it names.
    EcritZip(racine + QStringLiteral("rmo/E-9.zip"),
             {{"Script_Installation.txt", "[FICHIER]RemoutaB\xac[DATE]90000\r\n"}, {"RemoutaB", Aleatoire(300000)}});
    SigneFichier(cle, racine + QStringLiteral("rmo/E-9.zip"));
    const RegleSignature regle{cle.ligne(), false};
    {
        // The third option cuts the transfer at 50000, well short of a pack holding 300000 random
        // bytes. The block destroys this server before the next one starts.
        ServeurFtp coupe(racine, QStringLiteral("ecole"), kMotPasse, {false, 0, 50000});
        EXPECT_FALSE(Telecharge(Etat(coupe)));
        // Only the fixed parts of the line are matched, as the size and the error text are not set
        // by the test.
        EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [](const QString& l) {
            return l.startsWith(T("> Réception de E-9.zip (")) && l.contains(T(" Koctets) => Echec - Erreur : "));
        }))
            << lignes.join(QLatin1Char('\n')).toStdString();
        // Neither the pack, its signature nor a ".part" file may remain. The list exists but is
        // empty, which lets the next run choose E-9.zip again.
        EXPECT_EQ(Locaux(), QStringList({QStringLiteral("RMO_Telechargees.dat")}));
        EXPECT_EQ(Recues(), QByteArray());
        Installation installation(dossiers, regle);
        // Having nothing to install counts as success.
        EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
        EXPECT_FALSE(QFile::exists(dossiers.appli + QStringLiteral("RemoutaB")));
    }
    ServeurFtp serveur(racine, QStringLiteral("ecole"), kMotPasse, {});
    EXPECT_TRUE(Telecharge(Etat(serveur)));
    Installation installation(dossiers, regle);
    EXPECT_TRUE(installation.InstallePaquets(dossiers.actualisation));
    EXPECT_EQ(QFileInfo(dossiers.appli + QStringLiteral("RemoutaB")).size(), 300000);
    // The mask leaves out the 0x0700 bits, which Qt reports for the current user and which depend
    // on who runs the test. The rest, 0x7055, is rwx for the owner and r-x for group and others,
    // or 0755.
    EXPECT_EQ(int(QFile::permissions(dossiers.appli + QStringLiteral("RemoutaB"))) & 0x7077, 0x7055);
}

TEST_F(Serveur, TheLogOfARunWithNothingNew)
{
    // The pack is on the server, but its name lacks the prefix of the wanted packs, so the run
    // finds nothing new.
    Publie(QStringLiteral("A-2013.zip"), "autre");
    ServeurFtp serveur(racine, QStringLiteral("ecole"), kMotPasse, {});
    ParametresFTP p;
    p.hote = serveur.hote();
    p.utilisateur = QStringLiteral("ecole");
    p.motPasse = kMotPasse;
    p.dossierRMO = QStringLiteral("rmo");
    // A fixed clock settles both the date in the first line and the year in the name of the
    // journal. Single digits check the padding: 8:5:9 becomes 08:05:09.
    const QDateTime moment(QDate(2013, 3, 21), QTime(8, 5, 9));
    WebImport fenetre(ParametresTelechargement(p, dossiers.actualisation), RegleSignature{cle.ligne(), false},
                      [moment] { return moment; });
    fenetre.show();
    // The spy has to exist before the click, or an early signal would be missed.
    QSignalSpy fin(&fenetre, &WebImport::transfertTermine);
    fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Connecter"))->click();
    ASSERT_TRUE(fin.wait(30000));
    EXPECT_TRUE(fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Fermer"))->isVisible());
    fenetre.close();
    const QString journal = ChargeFichierTexte(dossiers.actualisation + QStringLiteral("LOG_Historique_2013.txt"));
    // The journal is shorter than the status lines of Telecharge: connecting to the server and
    // loading the received list are not in it.
    EXPECT_EQ(journal, T("> Le logiciel va tenter de se connecter en lecture au 21/03/2013 08:05:09 ;\r\n"
                         "> Ouverture de transfert FTP ;\r\n"
                         "> Connexion établie avec le serveur ;\r\n"
                         "> Entrée dans le dossier source ;\r\n"
                         "> Recherche des fichiers à télécharger ;\r\n"
                         "> Aucun nouveau fichier à télécharger.\r\n"
                         "-------------------------\r\n"));
    // The password is part of the parameters given to the window, so it could otherwise end up in
    // this text.
    EXPECT_FALSE(journal.contains(kMotPasse));
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("RMO_Telechargees.dat")));
}

TEST_F(Serveur, ClosingTheWindowDuringATransferCancelsIt)
{
    EcritZip(racine + QStringLiteral("rmo/E-1.zip"), {{"gros.bin", Aleatoire(400000)}});
    SigneFichier(cle, racine + QStringLiteral("rmo/E-1.zip"));
    // The fifth option keeps the transfer going long enough to be interrupted. If the pack arrived
    // within the wait below, the window would close at once and the test would fail.
    ServeurFtp serveur(racine, QStringLiteral("ecole"), kMotPasse, {false, 0, 0, false, 40000});
    ParametresFTP p;
    p.hote = serveur.hote();
    p.utilisateur = QStringLiteral("ecole");
    p.motPasse = kMotPasse;
    p.dossierRMO = QStringLiteral("rmo");
    WebImport fenetre(ParametresTelechargement(p, dossiers.actualisation), RegleSignature{cle.ligne(), false});
    fenetre.show();
    QSignalSpy fin(&fenetre, &WebImport::transfertTermine);
    fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Connecter"))->click();
    // Closing while the pack comes in: the window stays until the transfer has stopped.
    QTest::qWait(1500);
    fenetre.close();
    EXPECT_TRUE(fenetre.isVisible());
    ASSERT_TRUE(fin.wait(8000));
    // Gives the event loop time to handle a close that follows the signal.
    QTest::qWait(50);
    EXPECT_FALSE(fenetre.isVisible());
    // No clock was given to this window, so the test asks it for the file name and does not assume
    // a year.
    const QString journal = ChargeFichierTexte(fenetre.FichierJournal());
    // 42 is libcurl's code for a transfer aborted by a callback.
    EXPECT_TRUE(journal.contains(T(" Koctets) => Echec - Erreur :  42 (arrêté par l'utilisateur)"))) << journal.toStdString();
    // Told as stopped by the user, never as finished.
    EXPECT_TRUE(journal.endsWith(T("> Téléchargement arrêté par l'utilisateur.\r\n-------------------------\r\n")))
        << journal.toStdString();
    EXPECT_FALSE(journal.contains(T("Terminé")));
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("E-1.zip")));
    // The partial file has to go as well as the final name.
    EXPECT_FALSE(QFile::exists(dossiers.actualisation + QStringLiteral("E-1.zip.part")));
}
