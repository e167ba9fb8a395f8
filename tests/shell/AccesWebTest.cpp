#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "shell/AccesWeb.h"
#include "support/ServeurFtp.h"
#include "support/Soutien.h"

#include <QDir>
#include <QStringList>

namespace {

const QString kMotPasse = QStringLiteral("Mot2Passe-Secret");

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
    const char* motPasse;    // the one the settings give
    bool dossierBilans;      // the server has "/bilans/"
    qint64 coupe;
    const char* message;     // the start of the message shown
    const char* titre;
};

const Cas cas[] = {
    // Delivered, and only then "effectué".
    {"plain", Serveur::Clair, true, false, "Mot2Passe-Secret", true, 0, "Dépôt du fichier Bilans_essai.txt effectué",
     "Transfert terminé"},
    {"tls whenever offered", Serveur::TLS, true, false, "Mot2Passe-Secret", true, 0,
     "Dépôt du fichier Bilans_essai.txt effectué", "Transfert terminé"},
    // Refused before the file goes.
    {"tls required, plain server", Serveur::Clair, true, true, "Mot2Passe-Secret", true, 0, "Problème de connexion. Erreur : ",
     "Problème !"},
    {"tls required, untrusted certificate", Serveur::TLS, true, true, "Mot2Passe-Secret", true, 0,
     "Problème de connexion. Erreur : ", "Problème !"},
    {"refused log-in", Serveur::Clair, true, false, "faux", true, 0, "Problème de connexion. Erreur :  530", "Problème !"},
    {"refused folder", Serveur::Clair, true, false, "Mot2Passe-Secret", false, 0,
     "Problème d'accès au dossier /bilans/ Erreur :  550", "Problème !"},
    // Dropped half-way: never reported as done.
    {"dropped mid-transfer", Serveur::Clair, true, false, "Mot2Passe-Secret", true, 200000,
     "Echec de l'envoi de Bilans_essai.txt", "Problème !"},
    {"no settings file", Serveur::Aucun, false, false, "", true, 0,
     "Paramètres de connexion non trouvés. Une réinstallation du logiciel est nécessaire.", "Problème !"},
};

} // namespace

TEST(DeposeFichierFTP, TellsEachOutcomeAndNeverShowsThePassword)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTest d;
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        const QString racine = d.fichier(QStringLiteral("ftp"));
        QDir().mkpath(racine);
        if (c.dossierBilans)
            QDir().mkpath(racine + QStringLiteral("/bilans"));
        QByteArray octets;
        for (int i = 0; i < 60000; ++i)
            octets += "[GE]0312[DT]20260101|[FC]x|[SC]75\r\n";
        d.ecrit(QStringLiteral("docs/Bilans_essai.txt"), octets);

        std::unique_ptr<ServeurFtp> serveur;
        QString hote = QStringLiteral("127.0.0.1:1");
        if (c.serveur != Serveur::Aucun) {
            serveur = std::make_unique<ServeurFtp>(racine, QStringLiteral("ecole"), kMotPasse,
                                                   ServeurFtp::Options{c.serveur == Serveur::TLS, c.coupe});
            ASSERT_FALSE(serveur->hote().isEmpty());
            hote = serveur->hote();
        }
        if (c.parametres) {
            const QString texte = QStringLiteral("[NOM]Essai\r\n[HOTE]") + hote + QStringLiteral("\r\n[UTILISATEUR]ecole\r\n[MOT_PASSE]")
                + QString::fromUtf8(c.motPasse) + QStringLiteral("\r\n[TLS_OBLIGATOIRE]") + (c.tlsObligatoire ? u'1' : u'0')
                + QStringLiteral("\r\n");
            QDir().mkpath(DossierRessources + QStringLiteral("FTP"));
            ASSERT_TRUE(SauveFichierTexte(DossierRessources + QStringLiteral("FTP/rw_ftp.dat"), CrypteTexte(texte, CleFTP())));
        }

        EnregistreurMessages messages;
        journalQt.clear();
        const QtMessageHandler avant = qInstallMessageHandler(NoteJournal);
        const bool reussi = DeposeFichierFTP(QStringLiteral("/bilans/"), d.fichier(QStringLiteral("docs/Bilans_essai.txt")));
        qInstallMessageHandler(avant);

        ASSERT_EQ(messages.messages.size(), 1);
        const MessageDemande& m = messages.messages[0];
        EXPECT_TRUE(m.texte.startsWith(QString::fromUtf8(c.message))) << m.texte.toStdString();
        EXPECT_EQ(m.titre, QString::fromUtf8(c.titre));
        const bool effectue = QString::fromUtf8(c.message).endsWith(QStringLiteral("effectué"));
        EXPECT_EQ(reussi, effectue);
        EXPECT_EQ(m.texte.endsWith(QStringLiteral("effectué")), effectue);
        if (effectue) {
            EXPECT_EQ(LitOctets(racine + QStringLiteral("/bilans/Bilans_essai.txt")), octets);
        }
        EXPECT_FALSE(m.texte.contains(kMotPasse));
        EXPECT_FALSE(m.titre.contains(kMotPasse));
        for (const QString& ligne : journalQt)
            EXPECT_FALSE(ligne.contains(kMotPasse)) << ligne.toStdString();
    }
}

TEST(DeposeFichierFTP, WritesTheErrorNumberWithAPlaceForItsSign)
{
    ResultatFtp resultat;
    resultat.etape = EtapeFtp::Dossier;
    resultat.codeServeur = 550;
    EXPECT_EQ(MessageDepot(resultat, QStringLiteral("/bilans/"), QStringLiteral("f.txt")),
              QStringLiteral("Problème d'accès au dossier /bilans/ Erreur :  550"));
    // No reply from the server: libcurl's own code.
    resultat.etape = EtapeFtp::Connexion;
    resultat.codeServeur = 0;
    resultat.codeCurl = 7;
    EXPECT_EQ(MessageDepot(resultat, {}, {}), QStringLiteral("Problème de connexion. Erreur :  7"));
}
