/*
 * Builds exercise packages in a temporary folder and checks what unpacking does with them: what
 * the scratch folder holds afterwards, which message the person gets and what is written to the
 * report. Some tests open a whole exercise window, others call DeballePaquet directly. Two globals
 * join the parts: TexteEchange carries the request with the package's path in and the report out,
 * and DossierTampon names the scratch folder. A test must therefore write its zip before it fills
 * TexteEchange and opens a window, and must put DossierTampon back if it moves it.
 */
#include "ExoEssai.h"

#include "core/Dialogue.h"
#include "core/EncapsulationZip.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "exercises/frame/Inscription.h"
#include "exercises/frame/PaquetExercice.h"
#include "support/FabriqueZip.h"
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Montage.h"
#include "support/Soutien.h"

#include <sys/mount.h>

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <iostream>
#include <memory>

namespace {

// One counted page with 1 item and 1 found. The archives refused for another reason hold it too,
// so that the refusal comes from the defect tried and not from absent pages.
const QByteArray Pages = "<?xml version=\"1.0\"?><Exercice><Parametres/><Ecran><Data.TypePage>Exercice</Data.TypePage>"
                         "<Flag.BilanComptabiliser>1</Flag.BilanComptabiliser><Data.Essai.Items>1</Data.Essai.Items>"
                         "<Data.Essai.Trouves>1</Data.Essai.Trouves></Ecran></Exercice>";

class PaquetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InscritExercicesCadre();
        InscritTypeCadre<ExoEssai>(QStringLiteral("ExoEssai"));
    }
    // The registry outlives the fixture, so the test type gets an empty entry when the test ends.
    void TearDown() override { InscritExercice(QStringLiteral("ExoEssai"), {}); }
    // What an earlier run left in the scratch folder, with what a run cut short may leave there.
    void Restes() const
    {
        const QString ancien = d.fichier(QStringLiteral("ancien.zip"));
        EcritZip(ancien, {{"Lu_Exercice.xml", Pages}, {"Meta.xml", "<Meta/>"}, {"images/ancien.gif", "GIF89a"}});
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_EQ(DezippeDans(DossierTampon, ancien), CodeZip::Reussi);
        // None of these three files is an entry of ancien.zip, so emptying the folder by the old
        // package's list would leave them behind.
        d.ecrit(QStringLiteral("tampon/images/coupe.gif"), "GIF");
        d.ecrit(QStringLiteral("tampon/.cache"), "x");
        d.ecrit(QStringLiteral("tampon/Lu_Exercice.xml.bak"), Pages);
    }
    // Everything in the scratch folder.
    static QStringList Tampon()
    {
        QStringList reste;
        // Hidden entries are asked for because of .cache, and folders are listed as well as files,
        // so an emptied "images" folder left behind would show.
        QDirIterator it(DossierTampon, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            reste.append(QDir(DossierTampon).relativeFilePath(it.next()));
        // QDirIterator promises no order, and the tests compare whole lists.
        reste.sort();
        return reste;
    }
    // The scratch folder holds nothing of either package, only its mark.
    static bool TamponVide() { return Tampon() == QStringList{NomMarqueDossier}; }

    // Declared before dossiers, which takes its path when it is built; members are destroyed in
    // reverse, so the folder goes last.
    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    MoteurMediaFactice moteur;
};

} // namespace

TEST_F(PaquetTest, APackageThatCannotBeUsedIsExplainedAndNothingIsRecorded)
{
    const QString introuvable = QStringLiteral("Le fichier de cet exercice est introuvable.");
    const QString volumineux = QStringLiteral("Cet exercice est trop volumineux pour être ouvert.");
    const QString endommage = QStringLiteral("Le fichier de cet exercice est endommagé.");
    // The 20000 pictures are empty, so it is the count of 20001 entries that gets the package
    // refused, not its size. The archive is built once and copied for each type.
    QList<EntreeZip> entrees{{"Lu_Exercice.xml", Pages}};
    for (int i = 0; i < 20000; ++i)
        entrees.append({"images/" + QByteArray::number(i) + ".gif", {}});
    const QString nombreuses = d.fichier(QStringLiteral("nombreuses.zip"));
    EcritZip(nombreuses, entrees);
    struct Cas {
        const char* nom;
        std::function<void(const QString& paquet)> fabrique;
        QString message;
    };
    // The case that is no archive still starts like a zip, so reading the first bytes is not
    // enough to refuse it.
    const Cas cas[] = {
        {"missing", [](const QString&) {}, introuvable},
        {"too many entries", [&](const QString& p) { QFile::copy(nombreuses, p); }, volumineux},
        {"not an archive", [&](const QString&) { d.ecrit(QStringLiteral("paquet.zip"), "PK\x03\x04 abîmé"); }, endommage},
        {"encrypted", [](const QString& p) { EcritZip(p, {{"Lu_Exercice.xml", Pages, {}, false, "secret"}}); },
         endommage},
        {"unsafe entry", [](const QString& p) { EcritZip(p, {{"Lu_Exercice.xml", Pages}, {"../x.txt", "x"}}); },
         endommage},
        {"without pages", [](const QString& p) { EcritZip(p, {{"Meta.xml", "<Meta/>"}}); }, endommage},
    };
    for (const char* type : {"ExoEssai", "ExoDocument"}) {
        for (const Cas& c : cas) {
            const QString paquet = d.fichier(QStringLiteral("paquet.zip"));
            // QFile::copy does not overwrite a file, and the "missing" case makes none: the
            // package of the case before must go first.
            QFile::remove(paquet);
            c.fabrique(paquet);
            Restes();
            TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
            QString vu;
            bool fenetreVisible = false;
            // Set up before the launch, because the notice is modal and LanceFenetreExercice
            // returns after it is closed. The click on Btn_Droit is what lets the test go on.
            QuandModale<Dialogue>([&](Dialogue* avis) {
                vu = avis->findChild<QLabel*>(QStringLiteral("etiq_texte"))->text().trimmed();
                fenetreVisible = avis->parentWidget() && avis->parentWidget()->isVisible();
                avis->findChild<QPushButton*>(QStringLiteral("Btn_Droit"))->click();
            });
            // The launch returns true even when the package is refused: the window did open, and
            // the notice stands over it.
            EXPECT_TRUE(LanceFenetreExercice(QString::fromLatin1(type), nullptr));
            const std::string quoi = std::string(type) + ", " + c.nom;
            EXPECT_EQ(vu, c.message) << quoi;
            EXPECT_TRUE(fenetreVisible) << quoi;
            EXPECT_FALSE(TexteEchange.contains(QLatin1String("[BILAN."))) << quoi;
            EXPECT_TRUE(TamponVide()) << quoi << ": " << Tampon().join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST_F(PaquetTest, AGoodPackageReplacesEverythingAnEarlierOneLeft)
{
    Restes();
    EcritZip(d.fichier(QStringLiteral("paquet.zip")), {{"Lu_Exercice.xml", Pages}, {"son.wav", "RIFF"}});
    EXPECT_EQ(DeballePaquet(d.fichier(QStringLiteral("paquet.zip"))), EtatPaquet::Pret);
    // Lu_Exercice.xml is in both packages; Meta.xml, the images folder, .cache and the .bak file
    // came from the earlier run and must be gone.
    EXPECT_EQ(Tampon(), (QStringList{QStringLiteral("Lu_Exercice.xml"), NomMarqueDossier, QStringLiteral("son.wav")}));
}

TEST_F(PaquetTest, AClosingAskedDuringTheLoadHappensOnceTheWindowShows)
{
    EcritZip(d.fichier(QStringLiteral("paquet.zip")), {{"Lu_Exercice.xml", Pages}});
    TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + d.fichier(QStringLiteral("paquet.zip"));
    const QString demande = TexteEchange;
    ExoEssai f;
    // The closing is asked between the load and exec(), while the window is not shown yet.
    f.Charge();
    f.FermeParEchap();
    // The page flow stops meanwhile.
    f.Btn_Suite->click();
    // If the closing asked earlier were lost, exec() would wait here without end. The request must
    // also come out unchanged, with no report added.
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_EQ(TexteEchange, demande);
}

TEST_F(PaquetTest, AnExerciceThatCannotBeOpenedSaysWhy)
{
    // The sound takes 300000 bytes once unpacked, more than the 65536 of the small disk mounted
    // below.
    EcritZip(d.fichier(QStringLiteral("paquet.zip")), {{"Lu_Exercice.xml", Pages}, {"sons/consigne1.wav", QByteArray(300000, 'x')}});
    struct Cas {
        const char* nom;
        std::function<bool(QString& raison)> prepare;   // false: cannot be set up here (raison)
        std::function<void()> defait;
        QStringList morceaux;                           // what the message says
    };
    // A copy, because the full disk case points DossierTampon elsewhere and has to restore it.
    const QString tampon = DossierTampon;
    std::unique_ptr<QTemporaryDir> petit;
    const Cas cas[] = {
        {"a scratch folder holding a person's files",
         [&](QString&) {
             // Removing the whole folder takes its mark away too, so what is written next passes
             // for a person's own. The message counts the entries at the top: 1, the folder
             // photos, not the picture in it.
             QDir(tampon).removeRecursively();
             d.ecrit(QStringLiteral("tampon/photos/ete.jpg"), "x");
             return true;
         },
         [&] { QDir(tampon).removeRecursively(); },
         {QStringLiteral("L'exercice ne peut pas être ouvert : le dossier de décompression ") + tampon
              + QStringLiteral(" ne peut pas servir, il contient 1 élément (photos) et n'a pas été créé par le programme"),
          QStringLiteral("« Installation du programme »")}},
        {"a scratch folder that cannot be emptied",
         [&](QString& raison) {
             // The folder must still pass for the program's own here, or the message of the case
             // above would come instead.
             VideDossier(tampon);
             d.ecrit(QStringLiteral("tampon/sons/fige.wav"), "x");
             if (!FigeFichier(tampon + QStringLiteral("sons/fige.wav"), true)) {
                 raison = QStringLiteral("no file can be made undeletable here");
                 return false;
             }
             return true;
         },
         [&] { FigeFichier(tampon + QStringLiteral("sons/fige.wav"), false); },
         {QStringLiteral("le dossier de décompression ") + tampon + QStringLiteral(" n'a pas pu être vidé (« sons/fige.wav » "
                                                                                    "n'a pas pu être supprimé : l'accès est refusé)")}},
        {"a full disk",
         [&](QString& raison) {
             petit = std::make_unique<QTemporaryDir>();
             // The final slash is needed: file names are added straight after DossierTampon.
             DossierTampon = petit->path() + QStringLiteral("/");
             if (::mount("tmpfs", QFile::encodeName(petit->path()).constData(), "tmpfs", 0, "size=64k") != 0) {
                 raison = QStringLiteral("no small disk can be mounted here (run the tests as root)");
                 return false;
             }
             return true;
         },
         [&] {
             ::umount2(QFile::encodeName(petit->path()).constData(), MNT_DETACH);
             DossierTampon = tampon;
         },
         {QStringLiteral("L'exercice ne peut pas être ouvert : le disque est plein (le dossier de décompression ")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QString raison;
        if (!c.prepare(raison)) {
            // Printed by hand, because GTEST_SKIP would leave the whole test and not just this
            // case.
            std::cout << "[  SKIPPED ] " << c.nom << ": " << raison.toStdString() << std::endl;
            // Undone even when the setup failed: DossierTampon is already changed when the mount
            // is refused.
            c.defait();
            continue;
        }
        QString message;
        EXPECT_NE(DeballePaquet(d.fichier(QStringLiteral("paquet.zip")), &message), EtatPaquet::Pret);
        for (const QString& morceau : c.morceaux)
            EXPECT_TRUE(message.contains(morceau)) << message.toStdString();
        // Trouble with the disk or the folder must not be blamed on the package.
        EXPECT_FALSE(message.contains(QStringLiteral("endommagé"))) << message.toStdString();
        c.defait();
    }
}
