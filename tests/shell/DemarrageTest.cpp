/*
 * Checks the start of the program: finding and creating its folders, reading the school's general
 * settings, and refusing a second instance on the same folder. Machine lays out a program, a
 * documents and a temporary folder inside one test folder, and FixeEnsembleDossiers turns these
 * sources and an optional chemins.txt into global folder variables that the tests read back. The
 * longest test gives scratch folders that overlap other people's files, then unpacks a package
 * twice and compares fingerprints of the whole tree. Since the globals outlive a test, each test
 * sets the ones it needs first.
 */
#include "core/Globals.h"
#include "core/Crypte.h"
#include "core/ClesBrouillage.h"
#include "core/DossierVidable.h"
#include "shell/EnsembleDossiers.h"
#include "shell/InstanceUnique.h"
#include "shell/ParametresEtablissement.h"
#include "support/Montage.h"
#include "support/Soutien.h"

#include <QFileInfo>

#include <iostream>
#include <memory>

namespace {

// A program folder, a documents folder and a temporary folder, all inside one test folder.
struct Machine {
    DossierTest d;
    SourcesDossiers sources() const
    {
        // The order is program, documents, temporary. The first two come without a final "/", yet
        // the folder globals built from them are expected with one.
        return {d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))};
    }
    Machine()
    {
        d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "[APPLI]Lumestra|3\r\n[NOM_MASQUE]Lumestra 3\r\n");
    }
};

} // namespace

TEST(EnsembleDossiers, DefaultsAreCreated)
{
    Machine m;
    ASSERT_TRUE(FixeEnsembleDossiers(m.sources()));
    EXPECT_EQ(DossierAppli, m.d.fichier(QStringLiteral("prog/")));
    EXPECT_EQ(DossierRessources, m.d.fichier(QStringLiteral("prog/Ressources/")));
    EXPECT_EQ(DescripteurAppli, QStringLiteral("Lumestra|3"));
    EXPECT_EQ(DossierEtablissement, m.d.fichier(QStringLiteral("prog/Bilans/")));
    EXPECT_EQ(DossierTampon, m.d.fichier(QStringLiteral("docs/KORVELIN/Lumestra/tampon/")));
    EXPECT_EQ(DossierDocuments, m.d.fichier(QStringLiteral("docs/KORVELIN/Lumestra/")));
    // Machine creates nothing but prog/Ressources, so these four folders exist only if
    // FixeEnsembleDossiers made them.
    for (const QString& dossier : {DossierEtablissement, DossierTampon, DossierDocuments, DossierActualisation()})
        EXPECT_TRUE(QFileInfo(dossier).isDir()) << dossier.toStdString();
}

TEST(EnsembleDossiers, OverridesReplaceAppAndTmp)
{
    Machine m;
    // {app} and {tmp} are replaced by the program and temporary folders, a missing final separator
    // is added and "\" becomes "/". The empty [documents] keeps its default.
    m.d.ecrit(QStringLiteral("prog/chemins.txt"),
              "[etablissement]{app}Ecole\r\n[tampon]{tmp}Lumestra_Tampon\\\r\n[documents]\r\n");
    // Writing this file also creates prog/Ecole, so the question about a missing folder does not
    // come up.
    m.d.ecrit(QStringLiteral("prog/Ecole/param.txt"), "");
    // A folder of the program's own, marked, with what an earlier run left in it.
    m.d.ecrit(QStringLiteral("tmp/Lumestra_Tampon/x"), "");
    // The marker shows that the program made this folder. A folder that has content but no marker
    // is turned down as scratch space, as the photos case further down shows.
    m.d.ecrit(QStringLiteral("tmp/Lumestra_Tampon/") + NomMarqueDossier, "");
    ASSERT_TRUE(FixeEnsembleDossiers(m.sources()));
    EXPECT_EQ(DossierEtablissement, m.d.fichier(QStringLiteral("prog/Ecole/")));
    EXPECT_EQ(DossierTampon, m.d.fichier(QStringLiteral("tmp/Lumestra_Tampon/")));
    EXPECT_EQ(DossierDocuments, m.d.fichier(QStringLiteral("docs/KORVELIN/Lumestra/")));
    EXPECT_TRUE(QFileInfo(DossierEtablissement).isDir());
}

TEST(EnsembleDossiers, AMissingOverriddenFolderAsksWhetherToStop)
{
    // Oui stops the program: the call returns false and creates nothing. Non goes on: the call
    // returns true and the folder is created. A new Machine per turn keeps the first answer from
    // affecting the second.
    for (const ReponseMessage reponse : {ReponseMessage::Oui, ReponseMessage::Non}) {
        Machine m;
        const QString absent = m.d.fichier(QStringLiteral("reseau/ecole"));
        m.d.ecrit(QStringLiteral("prog/chemins.txt"), "[etablissement]" + absent.toUtf8() + "\r\n");
        EnregistreurMessages messages(reponse);
        EXPECT_EQ(FixeEnsembleDossiers(m.sources()), reponse == ReponseMessage::Non);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Feuille1"));
        // The path is shown in its normalised form, so it ends with "/" although chemins.txt gave
        // none.
        EXPECT_EQ(messages.messages[0].texte,
                  QStringLiteral("Le dossier ") + absent + QStringLiteral("/ n'a pas été trouvé.\r\n"
                                 "Un disque distant n'est peut-être pas accessible.\r\n"
                                 "Voulez-vous arrêter le programme pour l'instant ?"));
        // Kept: the folder is created and used.
        EXPECT_EQ(QFileInfo(absent).isDir(), reponse == ReponseMessage::Non);
    }
}

TEST(ParametresEtablissement, AMissingFileIsWrittenFromTheTemplate)
{
    DossierTest d;
    DossierEtablissement = d.chemin();
    // Reading has a side effect here: with no param.txt, the template is written first and its
    // values are then returned.
    const ParametresGeneraux p = LitParametresGeneraux();
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("param.txt"))),
              QByteArray("[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n[ELV_CREER_GROUPE]0\r\n"
                         "[MOP]\r\n[R]255\r\n[V]255\r\n[B]255\r\n"));
    EXPECT_TRUE(p.autoInscription);
    EXPECT_FALSE(p.creationGroupe);
    EXPECT_FALSE(p.pleinEcran);
    EXPECT_EQ(p.motPasseProfesseur, QString());
}

TEST(ParametresEtablissement, ValuesAreReadAsNumbers)
{
    struct Cas { const char* plein; const char* auto_; const char* creer; bool pleinEcran, autoInscription, creation; };
    // Full screen and group creation are on for the value 1 alone, so "2" gives false, while
    // self-registration is on for any number but 0, so "2" gives true. Text that is no number
    // counts as 0, and a leading blank is ignored, as " 1" shows.
    const Cas cas[] = {
        {"1", "0", "1", true, false, true},
        {"2", "2", "2", false, true, false},
        {"", "x", " 1", false, false, true},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        DossierEtablissement = d.chemin();
        // The password is stored scrambled with CleMotsDePasse and must come back in clear, accent
        // included.
        d.ecrit(QStringLiteral("param.txt"), QByteArray("[PLEIN_ECRAN]") + c.plein + "\r\n[ELV_AUTO_INSCRIPTION]" + c.auto_
                    + "\r\n[ELV_CREER_GROUPE]" + c.creer + "\r\n[MOP]" + CrypteTexte(QStringLiteral("maître"), CleMotsDePasse()).toLatin1() + "\r\n");
        const ParametresGeneraux p = LitParametresGeneraux();
        EXPECT_EQ(p.pleinEcran, c.pleinEcran) << c.plein;
        EXPECT_EQ(p.autoInscription, c.autoInscription) << c.auto_;
        EXPECT_EQ(p.creationGroupe, c.creation) << c.creer;
        EXPECT_EQ(p.motPasseProfesseur, QStringLiteral("maître"));
    }
}

TEST(InstanceUnique, ASecondInstanceOfTheSameFolderIsRefused)
{
    DossierTest d;
    DossierTest autre;
    // Held by pointer so that reset() can end the first instance at a chosen moment, before the
    // last check.
    auto premiere = std::make_unique<InstanceUnique>(d.chemin());
    EXPECT_TRUE(premiere->premiere());
    // The temporary object lives until the end of this statement, while the first instance still
    // holds the folder.
    EXPECT_FALSE(InstanceUnique(d.chemin()).premiere());
    // The lock belongs to the folder, so an instance on another folder is not held up.
    EXPECT_TRUE(InstanceUnique(autre.chemin()).premiere());
    premiere.reset();
    // Destroying the first instance frees the folder for the next one.
    EXPECT_TRUE(InstanceUnique(d.chemin()).premiere());
}

#include "exercises/frame/PaquetExercice.h"
#include "support/FabriqueZip.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>

namespace {

// Every file below the folder, links and hidden files included, by relative path, with the hash
// of its content.
QMap<QString, QByteArray> Empreintes(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    // FollowSymlinks is not given, so the walk does not enter a link to a folder and the school's
    // files are not counted again through "lien". System adds links whose target is gone.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // Keys relative to the root and the sorted order of QMap let two snapshots be compared
        // with ==, whatever order the disk returns the files in.
        fichiers.insert(QDir(dossier).relativeFilePath(chemin),
                        QCryptographicHash::hash(LitOctets(chemin), QCryptographicHash::Sha256));
    }
    return fichiers;
}

} // namespace

TEST(EnsembleDossiers, AScratchFolderThatWouldReachTheUsersFilesIsNeverUsed)
{
    struct Cas {
        const char* nom;
        const char* tampon;     // "[tampon]" of chemins.txt; "@" stands for the test's root folder
        const char* raison;
        const char* montage = nullptr;   // where the school folder is mounted a second time
    };
    const Cas cas[] = {
        {"the program folder", "{app}", "il est ou contient le dossier du programme"},
        {"above the program folder", "@", "il est ou contient le dossier du programme"},
        {"the school data folder", "{app}Bilans\\", "il est ou contient le dossier des bilans, groupes et élèves"},
        {"the documents folder", "@docs/KORVELIN/Lumestra/", "il est ou contient le dossier des documents"},
        {"the user's documents", "@docs", "il est ou contient le dossier des documents"},
        {"the home folder", "@maison/", "il est ou contient le dossier personnel de l'utilisateur"},
        {"the root", "/", "c'est la racine du système de fichiers"},
        {"inside the resources", "{app}Ressources\\Tampon\\", "il se trouve dans le dossier Ressources du programme"},
        {"inside the lessons, through ..", "{app}Bilans\\..\\Lecons\\x\\", "il se trouve dans le dossier Lecons du programme"},
        // The same folders in other letter cases, through a link named in another case, and with
        // ".." in another case: the program opens them ignoring case, so they are the same.
        {"the school folder in lower case", "{app}bilans\\", "il est ou contient le dossier des bilans, groupes et élèves"},
        {"the school folder in upper case", "{app}BILANS\\", "il est ou contient le dossier des bilans, groupes et élèves"},
        {"the school folder in mixed case", "{app}bIlAnS", "il est ou contient le dossier des bilans, groupes et élèves"},
        {"the program folder in upper case", "@PROG/", "il est ou contient le dossier du programme"},
        {"the resources in lower case", "{app}ressources\\", "il se trouve dans le dossier Ressources du programme"},
        {"a lesson folder in other cases", "{app}lecons\\DEFA\\", "il se trouve dans le dossier Lecons du programme"},
        {"the home folder in upper case", "@MAISON/", "il est ou contient le dossier personnel de l'utilisateur"},
        {"the user's documents in mixed case", "@Docs", "il est ou contient le dossier des documents"},
        {"a link to the school folder, in another case", "@LIEN/", "il est ou contient le dossier des bilans, groupes et élèves"},
        {"through .. in another case", "{app}LECONS\\..\\bilans\\", "il est ou contient le dossier des bilans, groupes et élèves"},
        // Inside the school folder, the private temporary folder, and a folder of a person's.
        {"an archive of the school folder", "{app}Bilans\\Archives\\2026-07-01\\", "il se trouve dans le dossier des bilans, groupes et élèves"},
        {"an archive in other cases", "{app}BILANS\\archives\\", "il se trouve dans le dossier des bilans, groupes et élèves"},
        {"the private temporary folder", "{tmp}", "il est ou contient le dossier temporaire du programme"},
        {"a folder of a person's", "@docs/photos/", "il contient 1 élément (ete.jpg) et n'a pas été créé par le programme"},
        // The school folder mounted a second time, and under a second spelling beside itself as a
        // disk that ignores letter case shows it: the spelling exists, the folder is the same.
        {"a second mount of the school folder", "@ecole/", "il est ou contient le dossier des bilans, groupes et élèves", "ecole"},
        {"a spelling of a disk that ignores case", "{app}bilans\\", "il est ou contient le dossier des bilans, groupes et élèves", "prog/bilans"},
        {"an archive through a second mount", "@ecole/Archives/2026-07-01/", "il se trouve dans le dossier des bilans, groupes et élèves", "ecole"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Machine m;
        SourcesDossiers sources = m.sources();
        // The home folder is set inside the test folder as well, so the home cases do not depend
        // on the account running the tests.
        sources.dossierMaison = m.d.fichier(QStringLiteral("maison"));
        m.d.ecrit(QStringLiteral("maison/.profil"), "x");
        m.d.ecrit(QStringLiteral("maison/lettre.odt"), "x");
        m.d.ecrit(QStringLiteral("prog/Bilans/00___grp.txt"), "[NOM]CP\r\n");
        m.d.ecrit(QStringLiteral("prog/Bilans/0000_elv.txt"), "[_NOM]Léa\r\n");
        m.d.ecrit(QStringLiteral("prog/Bilans/Archives/2026-07-01/0001_elv.txt"), "[_NOM]Tom\r\n");
        m.d.ecrit(QStringLiteral("tmp/Lumestra3-verrou.lock"), "1234");
        // Exactly one file, because the expected reason counts the elements and names this one.
        m.d.ecrit(QStringLiteral("docs/photos/ete.jpg"), "x");
        // Declared after m, so it is destroyed first and the mount object is gone before the test
        // folder that holds both of its ends.
        std::unique_ptr<MontageLie> montage;
        if (c.montage) {
            // Bilans must already exist to be mounted, which the files written above see to.
            montage = std::make_unique<MontageLie>(m.d.fichier(QStringLiteral("prog/Bilans")),
                                                   m.d.fichier(QString::fromLatin1(c.montage)));
            // Mounting may not be possible on the machine running the tests. The case is then
            // reported as skipped and the loop goes on, instead of failing.
            if (!montage->monte()) {
                std::cout << "[  SKIPPED ] " << c.nom << ": " << montage->raison().toStdString() << std::endl;
                continue;
            }
        }
        m.d.ecrit(QStringLiteral("prog/Lecons/DEFA/L_001.txt"), "x");
        m.d.ecrit(QStringLiteral("docs/KORVELIN/Lumestra/export.csv"), "x");
        m.d.ecrit(QStringLiteral("docs/rapport.odt"), "x");
        // The link is named "lien" in lower case while its case in the table asks for "@LIEN/", so
        // both the link and the letter case have to be resolved.
        ASSERT_TRUE(QFile::link(m.d.fichier(QStringLiteral("prog/Bilans")), m.d.fichier(QStringLiteral("lien"))));
        const QString paquet = m.d.fichier(QStringLiteral("prog/Bases/paquet.zip"));
        QDir().mkpath(m.d.fichier(QStringLiteral("prog/Bases")));
        EcritZip(paquet, {{"Lu_Exercice.xml", "<Lumestra/>"}, {"images/chat.gif", "GIF89a"}});
        QString valeur = QString::fromUtf8(c.tampon);
        // chemin() ends with "/", so "@docs" gives the docs folder inside the root and a bare "@"
        // the root itself.
        valeur.replace(QLatin1Char('@'), m.d.chemin());
        m.d.ecrit(QStringLiteral("prog/chemins.txt"), "[tampon]" + valeur.toUtf8() + "\r\n");
        // Taken after the last file is written and before the folders are set, so any later
        // difference comes from the program. Folders it creates do not show, since files alone are
        // listed.
        const QMap<QString, QByteArray> avant = Empreintes(m.d.chemin());

        EnregistreurMessages messages;
        // A refused scratch folder does not stop the start: the call succeeds, the default takes
        // its place and one message gives the reason and the replacement.
        ASSERT_TRUE(FixeEnsembleDossiers(sources));
        const QString defaut = m.d.fichier(QStringLiteral("docs/KORVELIN/Lumestra/tampon/"));
        EXPECT_EQ(DossierTampon, defaut);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Feuille1"));
        EXPECT_TRUE(messages.messages[0].texte.contains(QString::fromUtf8(c.raison))) << messages.messages[0].texte.toStdString();
        EXPECT_TRUE(messages.messages[0].texte.contains(defaut));

        // Exercises launched one after another keep every file of the school and of the user.
        ASSERT_EQ(DeballePaquet(paquet), EtatPaquet::Pret);
        // The second call meets the files the first one left in the scratch folder, so clearing
        // them is tested along with unpacking.
        ASSERT_EQ(DeballePaquet(paquet), EtatPaquet::Pret);
        QMap<QString, QByteArray> apres = Empreintes(m.d.chemin());
        // The default scratch folder did not exist in the first snapshot, so its new files are
        // taken out before comparing.
        apres.removeIf([](const auto& f) { return f.key().startsWith(QStringLiteral("docs/KORVELIN/Lumestra/tampon/")); });
        EXPECT_EQ(apres, avant);
    }
}

TEST(EnsembleDossiers, AScratchFolderOfItsOwnIsKept)
{
    // New folders directly under the program, temporary and documents folders are accepted,
    // although those three folders themselves are refused in the test above.
    for (const char* tampon : {"{app}Tampon\\", "{tmp}Lumestra_Tampon\\", "@docs/KORVELIN/Lumestra/tampon2/"}) {
        Machine m;
        QString valeur = QString::fromUtf8(tampon);
        valeur.replace(QLatin1Char('@'), m.d.chemin());
        m.d.ecrit(QStringLiteral("prog/chemins.txt"), "[tampon]" + valeur.toUtf8() + "\r\n");
        // None of these folders exists yet. Non answers a question about stopping for a missing
        // folder, so the start goes on and creates it.
        EnregistreurMessages messages(ReponseMessage::Non);
        ASSERT_TRUE(FixeEnsembleDossiers(m.sources()));
        EXPECT_EQ(DossierTampon, DossierSurcharge(valeur, DossierAppli, m.sources().dossierTemporaire)) << tampon;
        // A newly created scratch folder gets the marker at once, which lets a later run recognise
        // it when it is no longer empty.
        EXPECT_TRUE(QFileInfo(DossierTampon + NomMarqueDossier).isFile()) << tampon;
        // Other messages are allowed here; what must not appear is one about the decompression
        // scratch folder.
        for (const MessageDemande& message : messages.messages)
            EXPECT_FALSE(message.texte.contains(QStringLiteral("tampon de décompression"))) << tampon;
    }
}
