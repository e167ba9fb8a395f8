/*
 * Tests the FTP deposit from the settings file to the message, the log and the files left on the
 * server. DeposeFichierFTP is run against a local ServeurFtp whose address goes into an encrypted
 * "rw_ftp.dat", while MessageDepot and DeposeFichier are also tested on their own. The folder
 * globals must point into the test's own folder before the settings are written or the deposit is
 * called, since both find their files through them. The two slow-upload tests watch the deposit
 * window while the call is still running, one through a timer and one through an event filter.
 */
#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/ParametresFTP.h"
#include "core/Script.h"
#include "shell/AccesWeb.h"
#include "shell/EnsembleDossiers.h"
#include "support/ServeurFtp.h"
#include "support/Soutien.h"
#include "support/VeilleGraphique.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kMotPasse = QStringLiteral("Mot2Passe-Secret");

// At file scope because qInstallMessageHandler takes a plain function pointer, which can capture
// nothing. The test clears it before each case.
QStringList journalQt;
void NoteJournal(QtMsgType, const QMessageLogContext&, const QString& message)
{
    journalQt.append(message);
}

enum class Serveur { Aucun, Clair, TLS };

struct Cas {
    const char* nom;
    Serveur serveur;
    bool parametres;         // "rw_ftp.dat" written
    bool tlsObligatoire;
    // The server always expects kMotPasse, so a different value here ("faux") is what makes the
    // log-in fail.
    const char* motPasse;    // the one the settings give
    bool dossierBilans;      // the server has "/bilans/"
    // Handed to the server as its cut-off; 0 in the rows whose transfer is not meant to be
    // dropped.
    qint64 coupe;
    // Compared as a prefix, so a row can stop before a part it does not fix, as the dropped
    // transfer does before its error number.
    const char* message;     // the start of the message shown
    const char* titre;
};

// Writes "rw_ftp.dat" into the resources for the server.
void EcritParametres(const QString& hote, const QString& motPasse, bool tlsObligatoire)
{
    const QString texte = QStringLiteral("[NOM]Essai\r\n[HOTE]") + hote + QStringLiteral("\r\n[UTILISATEUR]ecole\r\n[MOT_PASSE]")
        + motPasse + QStringLiteral("\r\n[TLS_OBLIGATOIRE]") + (tlsObligatoire ? u'1' : u'0') + QStringLiteral("\r\n");
    // The folder has to exist before the file is saved into it, as each test starts from a new
    // folder.
    QDir().mkpath(DossierRessources + QStringLiteral("FTP"));
    // A failed ASSERT leaves this function only; the calling test goes on and fails later on the
    // message it gets.
    ASSERT_TRUE(SauveFichierTexte(DossierRessources + QStringLiteral("FTP/rw_ftp.dat"), CrypteTexte(texte, CleFTP())));
}

const Cas cas[] = {
    // Delivered, and only then "effectué".
    {"plain", Serveur::Clair, true, false, "Mot2Passe-Secret", true, 0, "Dépôt du fichier Bilans_essai.txt effectué",
     "Transfert terminé"},
    {"tls whenever offered", Serveur::TLS, true, false, "Mot2Passe-Secret", true, 0,
     "Dépôt du fichier Bilans_essai.txt effectué", "Transfert terminé"},
    // Refused before the file goes.
    // A failure on this side shows libcurl's code, not the server's last (good) reply, and its cause.
    {"tls required, plain server", Serveur::Clair, true, true, "Mot2Passe-Secret", true, 0,
     "Problème de connexion. Erreur :  64 (chiffrement refusé par le serveur)", "Problème !"},
    {"tls required, untrusted certificate", Serveur::TLS, true, true, "Mot2Passe-Secret", true, 0,
     "Problème de connexion. Erreur :  60 (certificat non reconnu)", "Problème !"},
    // A refusal by the server shows its reply.
    {"refused log-in", Serveur::Clair, true, false, "faux", true, 0,
     "Problème de connexion. Erreur :  530 (identifiant ou mot de passe refusé)", "Problème !"},
    {"refused folder", Serveur::Clair, true, false, "Mot2Passe-Secret", false, 0,
     "Problème d'accès au dossier /bilans/ Erreur :  550 (accès refusé par le serveur)", "Problème !"},
    // Dropped half-way: never reported as done.
    {"dropped mid-transfer", Serveur::Clair, true, false, "Mot2Passe-Secret", true, 200000,
     "Echec de l'envoi de Bilans_essai.txt. Erreur : ", "Problème !"},
    {"no settings file", Serveur::Aucun, false, false, "", true, 0,
     "Paramètres de connexion non trouvés. Une réinstallation du logiciel est nécessaire.", "Problème !"},
};

// An upload's folders, a file of that name and size among the documents, and a server that
// takes uploads in at 256 Kio a second, named by the FTP settings.
struct DepotLent {
    DepotLent(const QString& nom, qsizetype taille)
    {
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        DossierAppli = d.fichier(QStringLiteral("prog/"));
        QDir().mkpath(DossierActualisation());
        racine = d.fichier(QStringLiteral("ftp"));
        QDir().mkpath(racine + QStringLiteral("/bilans"));
        d.ecrit(QStringLiteral("docs/") + nom, QByteArray(taille, 'x'));
        fichier = d.fichier(QStringLiteral("docs/") + nom);
        // 256 << 10 is 262144 bytes a second: 1 Mio takes about 4 seconds, 24 Mio about 96.
        serveur = std::make_unique<ServeurFtp>(racine, QStringLiteral("ecole"), kMotPasse,
                                               ServeurFtp::Options{.debitDepot = 256 << 10});
        // A constructor cannot end the test, so an empty host just skips the settings; the tests
        // assert on hote() right after building this.
        if (!serveur->hote().isEmpty())
            EcritParametres(serveur->hote(), kMotPasse, false);
    }

    // Declared first, so destroyed last: the server is gone before the folder it works in.
    DossierTest d;
    QString racine;
    QString fichier;
    std::unique_ptr<ServeurFtp> serveur;
};

// Calls the function with each window as it shows, before the window's own handler runs.
class SuitFenetres : public QObject {
public:
    explicit SuitFenetres(std::function<void(QWidget*)> montree) : montree_(std::move(montree))
    {
        // Installed on the application, the filter sees the events of the widgets in the main
        // thread, including windows created later inside the call under test.
        qApp->installEventFilter(this);
    }
    // Taken off here, before montree_ is destroyed, so that no event can reach an empty function.
    ~SuitFenetres() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // isWidgetType() is what makes the cast valid, and isWindow() leaves out the child
        // widgets, which get their own Show events.
        if (evenement->type() == QEvent::Show && objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow())
            montree_(static_cast<QWidget*>(objet));
        // False lets the event go on to the widget; true would swallow it and the window would
        // miss its showing.
        return false;
    }

private:
    std::function<void(QWidget*)> montree_;
};

} // namespace

TEST(DeposeFichierFTP, TellsEachOutcomeAndNeverShowsThePassword)
{
    // Each case gets a new folder, server and log, so nothing found in the log or on the server
    // can come from the case before.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTest d;
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        DossierAppli = d.fichier(QStringLiteral("prog/"));
        QDir().mkpath(DossierActualisation());
        const QString racine = d.fichier(QStringLiteral("ftp"));
        QDir().mkpath(racine);
        // The refused-folder case is made simply by not creating this directory under the server's
        // root.
        if (c.dossierBilans)
            QDir().mkpath(racine + QStringLiteral("/bilans"));
        QByteArray octets;
        // 35 bytes a line, so 2,100,000 in all: the cut at 200000 falls well inside the transfer,
        // with the connection and the folder already accepted.
        for (int i = 0; i < 60000; ++i)
            octets += "[GE]0312[DT]20260101|[FC]x|[SC]75\r\n";
        d.ecrit(QStringLiteral("docs/Bilans_essai.txt"), octets);

        std::unique_ptr<ServeurFtp> serveur;
        // Replaced as soon as a server runs. The one row without a server writes no settings
        // either, so this address is not used there.
        QString hote = QStringLiteral("127.0.0.1:1");
        if (c.serveur != Serveur::Aucun) {
            serveur = std::make_unique<ServeurFtp>(racine, QStringLiteral("ecole"), kMotPasse,
                                                   ServeurFtp::Options{c.serveur == Serveur::TLS, c.coupe});
            ASSERT_FALSE(serveur->hote().isEmpty());
            hote = serveur->hote();
        }
        if (c.parametres)
            EcritParametres(hote, QString::fromUtf8(c.motPasse), c.tlsObligatoire);

        // In place before the call, so that the size check below counts each message of the
        // deposit: exactly one is allowed, whatever the outcome.
        EnregistreurMessages messages;
        journalQt.clear();
        const QtMessageHandler avant = qInstallMessageHandler(NoteJournal);
        const bool reussi = DeposeFichierFTP(QStringLiteral("/bilans/"), d.fichier(QStringLiteral("docs/Bilans_essai.txt")));
        // Put back before the first ASSERT, which could otherwise leave the test with NoteJournal
        // still installed for the tests that follow.
        qInstallMessageHandler(avant);

        ASSERT_EQ(messages.messages.size(), 1);
        const MessageDemande& m = messages.messages[0];
        EXPECT_TRUE(m.texte.startsWith(QString::fromUtf8(c.message))) << m.texte.toStdString();
        EXPECT_EQ(m.titre, QString::fromUtf8(c.titre));
        // The expected result is read from the row's own message: an ending in "effectué" means
        // success, and it then decides the return value, the final file and the log line.
        const bool effectue = QString::fromUtf8(c.message).endsWith(QStringLiteral("effectué"));
        EXPECT_EQ(reussi, effectue);
        EXPECT_EQ(m.texte.endsWith(QStringLiteral("effectué")), effectue);
        // Never a partial file under the final name, and no temporary file left behind.
        EXPECT_EQ(QFileInfo::exists(racine + QStringLiteral("/bilans/Bilans_essai.txt")), effectue);
        // Checked in the successful cases too: there the upload must have ended under the final
        // name with the temporary one gone.
        EXPECT_FALSE(QFileInfo::exists(racine + QStringLiteral("/bilans/Bilans_essai.txt.part")));
        if (effectue) {
            // The whole content is compared, as a file of the right name could still be short or
            // altered.
            EXPECT_EQ(LitOctets(racine + QStringLiteral("/bilans/Bilans_essai.txt")), octets);
        }
        EXPECT_FALSE(m.texte.contains(kMotPasse));
        EXPECT_FALSE(m.titre.contains(kMotPasse));
        // The outcome goes into the FTP log, never the password.
        const QString journal = ChargeFichierTexte(FichierJournalFtp(DossierActualisation(), QDate::currentDate()));
        if (c.parametres) {
            // On success the log has its own wording; on failure it repeats the message shown to
            // the user, error number and cause included.
            EXPECT_TRUE(journal.contains(T("> ") + (effectue ? T("Dépôt effectué.") : m.texte))) << journal.toStdString();
        }
        EXPECT_FALSE(journal.contains(kMotPasse));
        // Qt's own messages are searched as well, since a debug or warning line could print the
        // connection's settings.
        for (const QString& ligne : journalQt)
            EXPECT_FALSE(ligne.contains(kMotPasse)) << ligne.toStdString();
    }
}

// Builds the results by hand, so that pairs of server and libcurl codes can be tested without
// provoking them. The two spaces before each number are expected: one ends the text, the other is
// the place of a minus sign.
TEST(DeposeFichierFTP, WritesTheErrorNumberWithAPlaceForItsSignAndItsCause)
{
    struct CasErreur {
        const char* nom;
        EtapeFtp etape;
        long codeServeur;
        int codeCurl;
        const char* message;
    };
    // Shows which of the two codes is written. A refusal by the server wins: 550 is shown rather
    // than libcurl's 9. With no reply (0) or a reply that refuses nothing (234, 220, 150),
    // libcurl's code is shown, since the failure is not in what the server said.
    const CasErreur erreurs[] = {
        {"folder refused", EtapeFtp::Dossier, 550, 9, "Problème d'accès au dossier /bilans/ Erreur :  550 (accès refusé par le serveur)"},
        {"no reply at all", EtapeFtp::Connexion, 0, 7, "Problème de connexion. Erreur :  7 (connexion refusée)"},
        // The server's last reply accepted TLS; the certificate failed on this side.
        {"untrusted certificate", EtapeFtp::Connexion, 234, 60, "Problème de connexion. Erreur :  60 (certificat non reconnu)"},
        {"time-out", EtapeFtp::Connexion, 220, 28, "Problème de connexion. Erreur :  28 (délai dépassé)"},
        {"cut", EtapeFtp::Transfert, 150, 18, "Echec de l'envoi de f.txt. Erreur :  18 (transfert incomplet)"},
    };
    for (const CasErreur& c : erreurs) {
        ResultatFtp resultat;
        resultat.etape = c.etape;
        resultat.codeServeur = c.codeServeur;
        resultat.codeCurl = c.codeCurl;
        EXPECT_EQ(MessageDepot(resultat, QStringLiteral("/bilans/"), QStringLiteral("f.txt")), QString::fromUtf8(c.message))
            << c.nom;
    }
}

TEST(DeposeFichierFTP, AServerThatNeverAnswersTimesOutWithItsCause)
{
    // A listening socket that nobody serves: the connection is made, the greeting never comes.
    const int muet = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(muet, 0);
    // Zeroed, so the port stays 0 and bind() picks a free one; a fixed port could already be
    // taken.
    sockaddr_in adresse {};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    ASSERT_EQ(::bind(muet, reinterpret_cast<sockaddr*>(&adresse), taille), 0);
    // Once the socket listens, the system completes incoming connections by itself, without any
    // accept(). The client therefore gets past connecting and waits for a greeting.
    ASSERT_EQ(::listen(muet, 4), 0);
    // Reads back the port that was picked. It comes in network byte order, hence the ntohs()
    // below.
    ASSERT_EQ(::getsockname(muet, reinterpret_cast<sockaddr*>(&adresse), &taille), 0);
    DossierTest d;
    d.ecrit(QStringLiteral("f.txt"), "x");
    ConnexionFtp connexion;
    connexion.hote = QStringLiteral("127.0.0.1:%1").arg(ntohs(adresse.sin_port));
    // Kept short because the test has to wait this delay out in full.
    connexion.delaiConnexion = 1;
    const ResultatFtp r = DeposeFichier(connexion, QStringLiteral("/bilans/"), d.fichier(QStringLiteral("f.txt")),
                                        QStringLiteral("f.txt"));
    // The connection itself succeeded, so code 28 here means that waiting for the greeting is
    // limited too, and is told as a connection problem.
    EXPECT_EQ(MessageDepot(r, QStringLiteral("/bilans/"), QStringLiteral("f.txt")),
              QStringLiteral("Problème de connexion. Erreur :  28 (délai dépassé)"));
    ::close(muet);
}

TEST(DeposeFichierFTP, ASlowUploadRunsBesideTheWindowAndAnnulerStopsItLeavingNothingOnTheServer)
{
    // 24 Mio would take more than a minute.
    const DepotLent depot(QStringLiteral("Bilans_lent.txt"), 24 << 20);
    ASSERT_FALSE(depot.serveur->hote().isEmpty());
    const QString& racine = depot.racine;

    // The teacher menu that asks for the upload.
    QWidget menu;
    // Passed as the upload's parent below, and shown so that its cursor can be compared during and
    // after the transfer.
    menu.show();
    EnregistreurMessages messages;
    const VeilleGraphique veille;
    // While the file goes, the window shows the stage and the bytes sent, and answers "Annuler".
    QString etape;
    QString octets;
    bool curseurAttente = false;
    bool annule = false;
    // DeposeFichierFTP returns only when the upload is over, so the window has to be watched from
    // a timer, which fires while the modal window runs its event loop.
    QTimer sonde;
    sonde.setInterval(20);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        auto* fenetre = qobject_cast<DepotFTP*>(QApplication::activeModalWidget());
        // Waits until the bar has left 0, so that the labels read are those of a running transfer;
        // annule makes the readings and the click happen once.
        if (!fenetre || annule || fenetre->findChild<QProgressBar*>(QStringLiteral("Barre_Envoi"))->value() == 0)
            return;
        etape = fenetre->findChild<QLabel*>(QStringLiteral("Etiq_Etape"))->text();
        octets = fenetre->findChild<QLabel*>(QStringLiteral("Etiq_Octets"))->text();
        // Read before the click, as the cursor is expected to be back to normal once the upload
        // has stopped.
        curseurAttente = menu.cursor().shape() == Qt::WaitCursor;
        SauveCapture(fenetre, T("depot-ftp"));
        fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Annuler"))->click();
        annule = true;
    });
    sonde.start();
    const bool reussi = DeposeFichierFTP(QStringLiteral("/bilans/"), depot.fichier, &menu);
    sonde.stop();

    EXPECT_FALSE(reussi);
    // Fatal, because the texts and the cursor state tested below are only filled in by the tick
    // that clicked.
    ASSERT_TRUE(annule) << "the upload ended before the window could stop it";
    EXPECT_EQ(etape, T("Envoi du fichier Bilans_lent.txt…"));
    // Some bytes of the whole file's, its digits grouped as French writes them.
    EXPECT_TRUE(octets.contains(T(" octets envoyés sur "))) << octets.toStdString();
    // Takes what follows " sur " and drops all but the digits, so the kind of space between the
    // groups does not matter: 24 × 1,048,576 = 25165824.
    EXPECT_EQ(octets.section(T(" sur "), 1).remove(QRegularExpression(QStringLiteral("\\D"))), QStringLiteral("25165824"));
    EXPECT_TRUE(curseurAttente);
    EXPECT_NE(menu.cursor().shape(), Qt::WaitCursor);
    // Held, the window's thread would have gone silent for the whole transfer.
    EXPECT_LT(veille.PlusLongBlocageMs(), 5000);
    ASSERT_EQ(messages.messages.size(), 1);
    // Stopping is not told as a failure: it has its own text and title, with no error number.
    EXPECT_EQ(messages.messages[0].texte, T("Dépôt du fichier Bilans_lent.txt arrêté par l'utilisateur."));
    EXPECT_EQ(messages.messages[0].titre, T("Transfert arrêté"));
    // Neither name may remain: the partial file has to be removed on the server even though the
    // transfer was broken off.
    EXPECT_FALSE(QFileInfo::exists(racine + QStringLiteral("/bilans/Bilans_lent.txt")));
    EXPECT_FALSE(QFileInfo::exists(racine + QStringLiteral("/bilans/Bilans_lent.txt.part")));
    const QString journal = ChargeFichierTexte(FichierJournalFtp(DossierActualisation(), QDate::currentDate()));
    EXPECT_TRUE(journal.contains(T("> Dépôt du fichier Bilans_lent.txt dans le dossier /bilans/ le "))) << journal.toStdString();
    // endsWith also shows that nothing is logged after the stop, such as an error caused by the
    // interruption itself.
    EXPECT_TRUE(journal.endsWith(T("> Dépôt arrêté par l'utilisateur.\r\n-------------------------\r\n")))
        << journal.toStdString();
}

TEST(DeposeFichierFTP, TheBarReachesItsEndOnlyOnceTheServerHoldsTheWholeFile)
{
    // The server takes seconds to read what the system has already taken from the program: the
    // last byte is handed over long before the server confirms the file.
    const DepotLent depot(QStringLiteral("Bilans_barre.txt"), 1 << 20);
    ASSERT_FALSE(depot.serveur->hote().isEmpty());
    const QString depose = depot.racine + QStringLiteral("/bilans/Bilans_barre.txt");

    // Each step of the bar from the window's showing on, and whether the server then held the
    // file under its name.
    struct Pas {
        int valeur;
        int maximum;
        bool depose;
    };
    // Declared before suivi and filled by the slot during the call; an entry keeps the maximum of
    // its own moment, in case the range changes.
    QList<Pas> pas;
    // The window is created and closed inside DeposeFichierFTP, so its showing is the moment to
    // connect to the bar before it moves.
    SuitFenetres suivi([&](QWidget* fenetre) {
        if (!qobject_cast<DepotFTP*>(fenetre))
            return;
        auto* barre = fenetre->findChild<QProgressBar*>(QStringLiteral("Barre_Envoi"));
        // barre is captured by value because the pointer is a local of the outer lambda, gone when
        // the slot runs. As context object it also ends the connection when the bar is destroyed.
        QObject::connect(barre, &QProgressBar::valueChanged, barre, [&, barre](int valeur) {
            // The file is looked for at the very moment of the change; after the call it would be
            // there whatever the bar had shown.
            pas.append({valeur, barre->maximum(), QFileInfo::exists(depose)});
        });
    });
    EnregistreurMessages messages;
    EXPECT_TRUE(DeposeFichierFTP(QStringLiteral("/bilans/"), depot.fichier));

    // At least one step before the last, otherwise the loop below would check nothing.
    ASSERT_GE(pas.size(), 2);
    EXPECT_EQ(pas.last().valeur, pas.last().maximum);
    // The final name appears once the server holds the whole file, so a bar that was full at the
    // last byte sent would fail here.
    EXPECT_TRUE(pas.last().depose);
    for (qsizetype i = 0; i + 1 < pas.size(); ++i)
        EXPECT_LT(pas[i].valeur, pas[i].maximum) << "step " << i << " of " << pas.size();
}
