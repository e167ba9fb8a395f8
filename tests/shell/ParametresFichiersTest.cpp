/*
 * Drives the FTP settings, script editor and install folder windows through their controls, then
 * compares the bytes or the descrambled text left on disk. A test first points the shared folder
 * globals at a temporary folder, because the windows take their paths from them and fill their
 * boxes as they are built. It then types and clicks, and often builds a second window to check
 * that what was written is read back. Message boxes are caught by an EnregistreurMessages, which
 * has to exist before the click that raises one. The last test registers five windows by name and
 * checks how their controls are announced.
 */
#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "core/ParametresFTP.h"
#include "core/Script.h"
#include "shell/CreationLogFTP.h"
#include "shell/EditScript.h"
#include "support/Disposition.h"
#include "support/Soutien.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Points DossierRessources at a Ressources/ folder below a temporary one. The member d is
// initialised before the constructor body runs, so its path is ready there. A test has to build
// this before any window or path function that relies on the global.
struct Ressources {
    DossierTest d;
    Ressources() { DossierRessources = d.chemin() + QStringLiteral("Ressources/"); }
};

// Finds a box by object name, Saisie_2 for i = 2. findChild gives null for an unknown name and the
// callers use the result at once, so i has to stay within 0 to 6.
QLineEdit* Boite(QWidget& f, int i) { return f.findChild<QLineEdit*>(QStringLiteral("Saisie_%1").arg(i)); }

} // namespace

TEST(CreationLogFTP, HostUserAndPasswordGiveThreeLinesReadBack)
{
    Ressources r;
    {
        // This window has its own block so that it is gone before the next one is built from the
        // file it wrote.
        CréationLogFTP f;
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(Boite(f, i)->text().isEmpty());
        EXPECT_EQ(Boite(f, 4)->echoMode(), QLineEdit::Password);
        // A box holding nothing but spaces counts as empty: box 1 gives no line in the text
        // expected below. The spaces around the host in box 2 are trimmed before it is written.
        Boite(f, 1)->setText(QStringLiteral("   "));
        Boite(f, 2)->setText(QStringLiteral(" ftp.ecole.fr "));
        Boite(f, 3)->setText(QStringLiteral("prof"));
        Boite(f, 4)->setText(QStringLiteral("s3cret"));
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton);
    }
    // Written scrambled into a folder created for it, readable by its owner only.
    EXPECT_EQ(QFile::permissions(FichierParametresFTP()), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                       | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QString brouille = ChargeFichierTexte(FichierParametresFTP());
    EXPECT_FALSE(brouille.contains(QStringLiteral("s3cret")));
    // The fields come back in box order, one key to a line ended by CRLF, and an empty box leaves
    // no key. The unticked TLS box leaves none either, so [TLS_OBLIGATOIRE] is absent here.
    EXPECT_EQ(DecrypteTexte(brouille, CleFTP()), QStringLiteral("[HOTE]ftp.ecole.fr\r\n[UTILISATEUR]prof\r\n[MOT_PASSE]s3cret\r\n"));

    // Read back; the TLS box adds its line after the seven fields.
    CréationLogFTP f;
    EXPECT_EQ(Boite(f, 2)->text(), QStringLiteral("ftp.ecole.fr"));
    EXPECT_EQ(Boite(f, 4)->text(), QStringLiteral("s3cret"));
    auto* tls = f.findChild<QCheckBox*>(QStringLiteral("Coche_TLS"));
    EXPECT_FALSE(tls->isChecked());
    tls->setChecked(true);
    Boite(f, 6)->setText(QStringLiteral("/rmo/"));
    // The handler is called directly, without showing the window. Box 5 is still empty and is
    // skipped, so the folder typed in box 6 follows the password.
    f.Btn_Ok_Click();
    EXPECT_EQ(DecrypteTexte(ChargeFichierTexte(FichierParametresFTP()), CleFTP()),
              QStringLiteral("[HOTE]ftp.ecole.fr\r\n[UTILISATEUR]prof\r\n[MOT_PASSE]s3cret\r\n[DOSSIER_R_RMO]/rmo/\r\n"
                             "[TLS_OBLIGATOIRE]1\r\n"));
    ParametresFTP lus;
    // Reads the same file through the function that fills a ParametresFTP, so the keys the window
    // writes and the keys this reader looks for cannot drift apart. ASSERT stops the test on
    // failure, since comparing the members would then tell nothing.
    ASSERT_TRUE(LitParametresFTP(&lus));
    EXPECT_TRUE(lus.tlsObligatoire);
    EXPECT_EQ(lus.dossierRMO, QStringLiteral("/rmo/"));

    // Closed by its title bar, the window writes nothing.
    const QByteArray avant = LitOctets(FichierParametresFTP());
    CréationLogFTP g;
    // The host is emptied so that a save on closing would change the file. Without an edit, the
    // comparison below could pass even if closing had saved.
    Boite(g, 2)->clear();
    g.show();
    g.close();
    EXPECT_EQ(LitOctets(FichierParametresFTP()), avant);
}

TEST(EditScript, APlainFileIsLeftScrambled)
{
    Ressources r;
    r.d.ecrit(QStringLiteral("Ressources/Param.txt"), "[APPLI]Lumestra|3\r\n[VERSION]3.1\r\n");
    EditScript f;
    auto* texte = f.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // The editor separates lines with \n alone. The CRLF that ended the file is dropped on
    // loading, otherwise the text would end with an empty line.
    EXPECT_EQ(texte->toPlainText(), QStringLiteral("[APPLI]Lumestra|3\n[VERSION]3.1"));
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton);
    const QString stocke = ChargeFichierTexte(FichierParamAppli());
    // A plain file begins with the '[' of its first key, so another first character shows that OK
    // scrambled the text. Once descrambled, the lines are separated by CRLF again, but nothing
    // follows the last one.
    EXPECT_FALSE(stocke.startsWith(QLatin1Char('[')));
    EXPECT_EQ(DecrypteTexte(stocke, CleParamAppli()), QStringLiteral("[APPLI]Lumestra|3\r\n[VERSION]3.1"));
    // The start-up reads it so.
    EXPECT_EQ(LitCleFichierCrypte(QStringLiteral("[APPLI]"), FichierParamAppli(), CleParamAppli()), QStringLiteral("Lumestra|3"));
    // The first editor opened a plain file and this one opens a scrambled file; both have to show
    // the same text.
    EditScript g;
    EXPECT_EQ(g.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(), texte->toPlainText());
}

#include "shell/DossiersInstall.h"
#include "support/Montage.h"

#include <iostream>

#include <QFileInfo>

TEST(DossiersInstall, WritesOnlyTheFoldersThatDifferFromTheirDefaults)
{
    DossierTest d;
    // DefautsDossiersInstall builds the first default from DossierAppli, so the global is set
    // before the call. Rows 0, 1 and 2 of the window match the keys [etablissement], [documents]
    // and [tampon] of chemins.txt.
    DossierAppli = d.chemin();
    const QString chemins = d.fichier(QStringLiteral("chemins.txt"));
    const ValeursDossiers defauts = DefautsDossiersInstall();
    EXPECT_EQ(defauts[0], d.chemin() + QStringLiteral("Bilans/"));
    EXPECT_TRUE(defauts[2].endsWith(QStringLiteral("/tampon/"))) << defauts[2].toStdString();
    EnregistreurMessages messages;
    auto appliquer = [](DossiersInstall& f) {
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Appliquer")), Qt::LeftButton);
    };
    {   // Nothing changed: the file goes.
        // The file starts with a [tampon] key that has no value, and the box shows the default for
        // it. No row then differs from its default, so Apply deletes the file instead of leaving a
        // useless key in it.
        d.ecrit(QStringLiteral("chemins.txt"), "[tampon]\r\n");
        DossiersInstall f;
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Saisie_2"))->text(), defauts[2]);
        appliquer(f);
        EXPECT_FALSE(QFileInfo::exists(chemins));
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, T("Les modifications seront prises en compte au prochain lancement du logiciel."));
    }
    {   // The USB preset: three keys.
        DossiersInstall f;
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_CleUSB")), Qt::LeftButton);
        appliquer(f);
        EXPECT_EQ(LitOctets(chemins), QByteArray("[etablissement]{app}Bilans\\\r\n[documents]{app}Sorties\\\r\n"
                                                 "[tampon]{app}Tampon\\\r\n"));
    }
    {   // Read back, then a box made empty and another put back to its default.
        DossiersInstall f;
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Saisie_1"))->text(), QStringLiteral("{app}Sorties\\"));
        f.findChild<QLineEdit*>(QStringLiteral("Saisie_1"))->clear();
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Defaut_2")), Qt::LeftButton);
        appliquer(f);
        // An empty documents box still differs from its default, so its key stays, with no value.
        // The scratch folder is back at its default and loses its line; the school folder was not
        // touched and keeps its own.
        EXPECT_EQ(LitOctets(chemins), QByteArray("[etablissement]{app}Bilans\\\r\n[documents]\r\n"));
    }
}

TEST(DossiersInstall, RefusesAScratchFolderThatWouldReachTheUsersFilesAndWritesNothing)
{
    DossierTest d;
    DossierAppli = d.fichier(QStringLiteral("prog/"));
    DossierEtablissement = d.fichier(QStringLiteral("ecole/"));
    DossierDocuments = d.fichier(QStringLiteral("sorties/"));
    const QString chemins = DossierAppli + QStringLiteral("chemins.txt");
    d.ecrit(QStringLiteral("prog/chemins.txt"), "[documents]{app}Sorties\\\r\n");
    // Applying can rewrite chemins.txt or delete it, as the previous test shows. Comparing with
    // the starting bytes catches both.
    const QByteArray avant = LitOctets(chemins);
    QDir().mkpath(d.fichier(QStringLiteral("prog/Bases")));
    QDir().mkpath(DossierEtablissement);
    // lien points to prog and a case below spells it LIEN, so the letter case and the link both
    // have to be resolved before the program folder is recognised.
    ASSERT_TRUE(QFile::link(d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("lien"))));
    d.ecrit(QStringLiteral("ecole/Archives/2026-07-01/0000_elv.txt"), "[_NOM]Léa");
    // The refusal for this folder has to count its content and name the file.
    d.ecrit(QStringLiteral("photos/ete.jpg"), "x");
    // The school folder mounted a second time, and under a second spelling beside itself, as a
    // disk that ignores letter case shows it.
    MontageLie ailleurs(DossierEtablissement, d.fichier(QStringLiteral("montage")));
    MontageLie majuscules(DossierEtablissement, d.fichier(QStringLiteral("ECOLE")));
    // Where the mount cannot be made, the three cases marked with monte are passed over and the
    // reason is printed; the others still run.
    if (!ailleurs.monte())
        std::cout << "[  SKIPPED ] the mounted cases: " << ailleurs.raison().toStdString() << std::endl;
    const QString servir = QStringLiteral("ne peut pas servir de tampon de décompression");
    const QString illisible = QStringLiteral("contient des caractères que le fichier chemins.txt ne peut pas enregistrer");
    struct Cas {
        const char* nom;
        QString tampon;
        QString etablissement;   // typed in the first row ("": left as it is)
        QString message = {};    // what the refusal says ("": that the folder cannot serve)
        bool monte = false;      // needs the mounts
    };
    const Cas cas[] = {
        {"the program folder", QStringLiteral("{app}"), {}},
        {"above the program folder", d.chemin(), {}},
        {"the school folder in use", DossierEtablissement, {}},
        {"the school folder being set", QStringLiteral("{app}Ecole\\"), QStringLiteral("{app}Ecole\\Bilans\\")},
        {"the documents folder in use", DossierDocuments, {}},
        {"the home folder", QDir::homePath(), {}},
        {"the root", QStringLiteral("/"), {}},
        {"inside the packages", QStringLiteral("{app}Bases\\x\\"), {}},
        // The same folders in other letter cases, through a link, and with ".." in another case.
        {"the school folder in use, in upper case", DossierEtablissement.toUpper(), {}},
        {"inside the packages, in upper case", QStringLiteral("{app}BASES\\x\\"), {}},
        {"the home folder in upper case", QDir::homePath().toUpper(), {}},
        {"the program folder through a link in another case", d.fichier(QStringLiteral("LIEN/")), {}},
        {"the school folder through .. in another case", QStringLiteral("{app}BASES\\..\\..\\ECOLE\\"), {}},
        // Inside the school folder, the private temporary folder, a folder of a person's.
        {"an archive of the school folder", DossierEtablissement + QStringLiteral("Archives/2026-07-01/"), {}},
        {"the private temporary folder", QStringLiteral("{tmp}"), {}},
        {"a folder holding a person's files", d.fichier(QStringLiteral("photos/")), {},
         QStringLiteral("il contient 1 élément (ete.jpg) et n'a pas été créé par le programme")},
        {"a second mount of the school folder", d.fichier(QStringLiteral("montage/")), {}, {}, true},
        {"an archive through a second mount", d.fichier(QStringLiteral("montage/Archives/")), {}, {}, true},
        {"a spelling of a disk that ignores case", d.fichier(QStringLiteral("ECOLE/")), {}, {}, true},
        // What "chemins.txt" could not hold, saved as "?", would name another folder.
        {"full-width letters", QStringLiteral("{app}\uFF34\uFF41\uFF4D\uFF50\uFF4F\uFF4E\\"), {}, illisible},
        {"a decomposed accent", QStringLiteral("{app}Te\u0301le\u0301chargements\\"), {}, illisible},
    };
    for (const Cas& c : cas) {
        if (c.monte && !ailleurs.monte())
            continue;
        SCOPED_TRACE(c.nom);
        // The recorder and the window are built afresh for each case, so the count below covers a
        // single click and no text typed for an earlier case remains.
        EnregistreurMessages messages;
        DossiersInstall f;
        if (!c.etablissement.isEmpty())
            f.findChild<QLineEdit*>(QStringLiteral("Saisie_0"))->setText(c.etablissement);
        f.findChild<QLineEdit*>(QStringLiteral("Saisie_2"))->setText(c.tampon);
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Appliquer")), Qt::LeftButton);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(messages.messages[0].texte.contains(c.message.isEmpty() ? servir : c.message))
            << messages.messages[0].texte.toStdString();
        EXPECT_EQ(messages.messages[0].icone, IconeMessage::Exclamation);
        EXPECT_EQ(LitOctets(chemins), avant);
    }
    // A folder of its own is written.
    EnregistreurMessages messages;
    DossiersInstall f;
    f.findChild<QLineEdit*>(QStringLiteral("Saisie_2"))->setText(QStringLiteral("{app}Tampon\\"));
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Btn_Appliquer")), Qt::LeftButton);
    // The test looks for one line and not for the whole content, since the file also had a
    // [documents] line from the start.
    EXPECT_TRUE(LitOctets(chemins).contains("[tampon]{app}Tampon\\\r\n"));
}

#include "core/RegistreExercices.h"
#include "shell/ParametresGeneraux.h"
#include "shell/ParametresGroupe.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

TEST(FenetresProfesseur, RegisteredByNameAndEveryControlNamed)
{
    DossierTest d;
    DossiersEssai dossiers(d.chemin());
    InscritParametresGeneraux();
    InscritParametresGroupe();
    InscritDossiersInstall();
    InscritCreationLogFTP();
    InscritEditScript();
    // One name has an accent, so the names are decoded as UTF-8. Latin-1 would turn the é into two
    // characters and the lookup would miss the window.
    for (const char* nom : {"Parametres_Generaux", "Parametres_Groupe", "DossiersInstall", "CréationLogFTP", "EditScript"})
        EXPECT_TRUE(ExerciceDisponible(QString::fromUtf8(nom))) << nom;
    Parametres_Generaux generaux;
    Parametres_Groupe groupes;
    DossiersInstall installation;
    CréationLogFTP ftp;
    EditScript script;
    // People hear each window's title and each control's text, or what it does; never a code name.
    for (QWidget* fenetre : std::initializer_list<QWidget*>{&generaux, &groupes, &installation, &ftp, &script}) {
        fenetre->show();
        // The function returns what it finds wrong as a list, so an empty list is a pass.
        EXPECT_EQ(DefautsNomsAccessibles(fenetre), QStringList()) << fenetre->objectName().toStdString();
    }
}
