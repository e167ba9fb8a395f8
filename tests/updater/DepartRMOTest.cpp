/*
 * Drives the Depart_RMO window through one complete update and one run that must fetch nothing.
 * The first case signs a pack, offers it on a test FTP server, lets the window open the modal
 * WebImport, then checks the installed file, the labels and the list of installed packs. The
 * second puts a flag in place of the download and expects it to stay unset. Both work in a
 * temporary folder.
 */
#include "SignatureEssai.h"
#include "updater/DepartRMO.h"
#include "updater/WebImport.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "support/FabriqueZip.h"
#include "support/Modales.h"
#include "support/ServeurFtp.h"
#include "support/Soutien.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Saves the window's picture when LUMESTRA_CAPTURES names a folder (to look at the windows).
void Capture(QWidget* fenetre, const char* nom)
{
    const QString dossier = qEnvironmentVariable("LUMESTRA_CAPTURES");
    if (!dossier.isEmpty())
        fenetre->grab().save(dossier + QLatin1Char('/') + QString::fromUtf8(nom) + QStringLiteral(".png"));
}

} // namespace

TEST(Depart_RMO, FetchesAndInstallsASignedPackFromTheServer)
{
    DossierTest d;
    DossiersEssai essai(d.chemin());
    const CleEssai cle = NouvelleCle();
    // The public key has to be on disk before RegleSignatureParametres() builds the window's
    // signature rule.
    d.ecrit(QStringLiteral("prog/Ressources/Cles.txt"), ("[CLE_PUBLIQUE_RMO]" + cle.ligne() + "\r\n").toLatin1());
    const QString racine = d.chemin() + QStringLiteral("ftp/");
    QDir().mkpath(racine + QStringLiteral("rmo"));
    // The script is given as raw Windows-1252 bytes, in which \xac is the "¬" that separates the
    // keys of a line.
    EcritZip(racine + QStringLiteral("rmo/E-2026-12.zip"),
             {{"Script_Installation.txt", "[DATE]46373\xac[NOMBRE]1\xac[COMMENTAIRE]Nouveau programme\r\n"
                                          "[FICHIER]RemoutaB\xac[DATE]46373\r\n"},
              {"RemoutaB", "programme"}});
    // Signed once the zip is complete, since the signature covers the file's bytes.
    SigneFichier(cle, racine + QStringLiteral("rmo/E-2026-12.zip"));
    ServeurFtp serveur(racine, QStringLiteral("ecole"), QStringLiteral("mdp"), {});
    ASSERT_FALSE(serveur.hote().isEmpty());
    QDir().mkpath(DossierRessources + QStringLiteral("FTP"));
    // Written after the server has started, because the stored host comes from serveur.hote(). The
    // user and password repeat those given to the server.
    ASSERT_TRUE(SauveFichierTexte(DossierRessources + QStringLiteral("FTP/rw_ftp.dat"),
                                  CrypteTexte(QStringLiteral("[HOTE]") + serveur.hote()
                                                  + QStringLiteral("\r\n[UTILISATEUR]ecole\r\n[MOT_PASSE]mdp\r\n"
                                                                   "[DOSSIER_R_RMO]rmo\r\n"),
                                              CleFTP())));

    Depart_RMO fenetre(DossiersDepuis(DossierAppli), RegleSignatureParametres());
    fenetre.show();
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("Etiq_Signature"))->text(),
              T("Seules les mises à jour signées par l'éditeur sont installées."));
    Capture(&fenetre, "depart_rmo_ouverture");
    bool vue = false;
    // Set up before the search starts, since the modal window holds up Btn_Rechercher_Click()
    // until it closes. The flag proves that the window did appear.
    QuandModale<WebImport>([&vue](WebImport* telechargement) {
        vue = true;
        // Connected before Btn_Connecter is clicked, so that the end of the transfer can't be
        // missed. The zero timer puts off the close until the signal's handlers have returned.
        QObject::connect(telechargement, &WebImport::transfertTermine, telechargement, [telechargement] {
            Capture(telechargement, "webimport_fin");
            QTimer::singleShot(0, telechargement, &QWidget::close);
        });
        telechargement->findChild<QPushButton*>(QStringLiteral("Btn_Connecter"))->click();
    });
    fenetre.Btn_Rechercher_Click();
    EXPECT_TRUE(vue);
    Capture(&fenetre, "depart_rmo_fin");
    EXPECT_EQ(LitOctets(DossierAppli + QStringLiteral("RemoutaB")), QByteArray("programme"));
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("Etiq"))->text(), T("Installation des mises à jour"));
    EXPECT_TRUE(fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Quitter"))->isVisibleTo(&fenetre));
    EXPECT_EQ(LitOctets(DossierAppli + QStringLiteral("RMO/RMO_Installees.dat")), QByteArray("E-2026-12.zip\r\n"));
}

TEST(Depart_RMO, WithoutAKeyOrPermissionNothingIsFetched)
{
    DossierTest d;
    DossiersEssai essai(d.chemin());
    Depart_RMO fenetre(DossiersDepuis(DossierAppli), RegleSignature{});
    bool telecharge = false;
    // Must replace the download before the click, so that an attempt would set the flag instead of
    // reaching for a server.
    fenetre.RemplaceTelechargement([&telecharge] { telecharge = true; });
    fenetre.show();
    fenetre.Btn_Rechercher_Click();
    EXPECT_FALSE(telecharge);
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("Etiq_Signature"))->text(),
              T("Aucune clé de signature n'est configurée : aucune mise à jour ne sera téléchargée ni installée."));
    EXPECT_TRUE(fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Quitter"))->isVisibleTo(&fenetre));
    // The extraction folder is there although nothing was fetched; this test doesn't make it.
    EXPECT_TRUE(QDir(DossierAppli + QStringLiteral("RMO/Tampon")).exists());
}
