/*
 * Follows the change of school year: the export of results, the move of the text files into a
 * dated archive, the new param.txt and the end of the program. A marker file stands in the school
 * folder while the move is under way; a complete move or a full return removes it, and start-up
 * uses it to finish a move that was cut short. The clock, the renaming and the program's end can
 * be replaced, so that dates are fixed, a failure can be provoked and the test run goes on.
 */
#include "core/Aleatoire.h"
#include "core/FinProgramme.h"
#include "core/Globals.h"
#include "shell/ChoixEleve.h"
#include "shell/MenuProfesseur.h"
#include "shell/NouvelleAnnee.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Compared byte for byte with the param.txt that a reset writes; it ends right after [MOP],
// without a line break.
const QByteArray kModele = "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_CREER_GROUPE]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                           "[SEPARATEUR]0\r\n[R]255\r\n[V]255\r\n[B]240\r\n[MOP]";

// A school with a settings file, a group, two pupils (one with results) and a picture.
struct Ecole {
    DossierTest d;
    int fins = 0;
    Ecole()
    {
        DossierEtablissement = d.fichier(QStringLiteral("ecole/"));
        DossierDocuments = d.fichier(QStringLiteral("docs/"));
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        DescripteurAppli = QStringLiteral("Lumestra|3");
        QDir().mkpath(DossierDocuments);
        d.ecrit(QStringLiteral("ecole/param.txt"), "[MOP]\r\n[R]1\r\n");
        d.ecrit(QStringLiteral("ecole/00___grp.txt"), "[NOM]CM1\r\n");
        d.ecrit(QStringLiteral("ecole/0312_elv.txt"), "[_NOM]Léa\r\n[_MOP]AB12\r\n[DT]20260110|[FC]x|[SC]75\r\n"
                                                     "[DT]20260111|[FC]y|[SC]80\r\n");
        d.ecrit(QStringLiteral("ecole/0000_elv.txt"), "[_NOM]Tom\r\n");
        // The extension in capitals has to be archived like .txt, while the picture that follows
        // must stay.
        d.ecrit(QStringLiteral("ecole/NOTES.TXT"), "notes");
        d.ecrit(QStringLiteral("ecole/logo.gif"), "GIF89a");
        RemplaceTerminaisonProgramme([this] { ++fins; });
    }
    // The replacement holds a pointer to this object, so it has to go before the object does.
    ~Ecole() { RemplaceTerminaisonProgramme({}); }
    QStringList fichiers() const
    {
        // Folders are left out, so the archive folder does not show here. Names sort by character
        // code, with capitals before small letters: NOTES.TXT comes before logo.gif.
        return QDir(DossierEtablissement).entryList(QDir::Files, QDir::Name);
    }
    // Gives the path of the one dated folder, with its closing slash, or an empty text when there
    // is none or more than one.
    QString archive() const
    {
        const QStringList archives = QDir(DossierEtablissement + DossierArchives).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return archives.size() == 1 ? DossierEtablissement + DossierArchives + QLatin1Char('/') + archives[0] + QLatin1Char('/')
                                    : QString();
    }
};

const QStringList kAvant = {QStringLiteral("0000_elv.txt"), QStringLiteral("00___grp.txt"), QStringLiteral("0312_elv.txt"),
                            QStringLiteral("NOTES.TXT"), QStringLiteral("logo.gif"), QStringLiteral("param.txt")};

void Commande(int index)
{
    TexteEchange = QStringLiteral("02");
    Menu_Professeur menu;
    // Set before the click, because the archive folder takes its name from this time.
    menu.FixeHorloge([] { return QDateTime(QDate(2026, 6, 30), QTime(17, 0)); });
    menu.Btn_Choix_Click(index);
}

} // namespace

TEST(NouvelleAnnee, NoToTheFirstQuestionChangesNothing)
{
    Ecole e;
    EnregistreurMessages messages(ReponseMessage::Non);
    Commande(5);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Accès Professeur"));
    EXPECT_EQ(messages.messages[0].icone, IconeMessage::Critique);
    EXPECT_EQ(e.fichiers(), kAvant);
    EXPECT_EQ(e.fins, 0);
}

TEST(NouvelleAnnee, YesThenNoArchivesTheTextFilesWritesTheTemplateAndEnds)
{
    Ecole e;
    EnregistreurMessages messages;
    // Oui starts the reset and Non declines the export; the third message only announces the end.
    messages.reponses = {ReponseMessage::Oui, ReponseMessage::Non};
    Commande(5);

    ASSERT_EQ(messages.messages.size(), 3);
    EXPECT_TRUE(messages.messages[2].texte.startsWith(
        QStringLiteral("La remise à zéro du logiciel a été effectuée.\r\nVous devez maintenant le relancer.")));
    EXPECT_EQ(e.fichiers(), (QStringList{QStringLiteral("logo.gif"), QStringLiteral("param.txt")}));
    EXPECT_EQ(LitOctets(DossierEtablissement + QStringLiteral("param.txt")), kModele);
    const QString archive = e.archive();
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_TRUE(archive.contains(QStringLiteral("2026-06-30")));
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow,
    // and "a" is one. The ten bytes are the six of [_NOM], one for L, two for é and one for a.
    EXPECT_EQ(LitOctets(archive + QStringLiteral("0312_elv.txt")).left(10), QByteArray("[_NOM]L\xc3\xa9" "a").left(10));
    EXPECT_EQ(LitOctets(archive + QStringLiteral("param.txt")), QByteArray("[MOP]\r\n[R]1\r\n"));
    EXPECT_TRUE(QFileInfo::exists(archive + QStringLiteral("NOTES.TXT")));
    EXPECT_FALSE(RemiseAZeroInterrompue());
    EXPECT_TRUE(QDir(DossierDocuments).isEmpty());  // no export without the second Yes
    EXPECT_EQ(e.fins, 1);
}

TEST(NouvelleAnnee, AFileThatCannotMovePutsEveryFileBackAndTheProgramStays)
{
    Ecole e;
    const QByteArray eleve = LitOctets(DossierEtablissement + QStringLiteral("0312_elv.txt"));
    // The name is tested first, so the blocked file is never renamed, while the others really
    // move. Moves already made when it fails have to be undone for the folder to look as before.
    const IssueRemise issue = RemiseAZero(QDateTime(QDate(2026, 6, 30), QTime(17, 0)), [](const QString& a, const QString& b) {
        return !a.endsWith(QLatin1String("0312_elv.txt")) && RenommeFichier(a, b);
    });
    EXPECT_FALSE(issue.reussie);
    EXPECT_TRUE(issue.fichierBloque.endsWith(QLatin1String("0312_elv.txt")));
    EXPECT_EQ(e.fichiers(), kAvant);
    EXPECT_EQ(LitOctets(DossierEtablissement + QStringLiteral("0312_elv.txt")), eleve);
    EXPECT_EQ(LitOctets(DossierEtablissement + QStringLiteral("param.txt")), QByteArray("[MOP]\r\n[R]1\r\n"));
    EXPECT_FALSE(RemiseAZeroInterrompue());
    EXPECT_TRUE(e.archive().isEmpty());
}

TEST(NouvelleAnnee, StartUpFinishesAnInterruptedReset)
{
    Ecole e;
    // Stopped after its marker and one move.
    e.d.ecrit(QStringLiteral("ecole/") + MarqueRemiseAZero, "[ARCHIVE]2026-06-30_17h00m00s\r\n");
    QDir().mkpath(DossierEtablissement + QStringLiteral("Archives/2026-06-30_17h00m00s"));
    ASSERT_TRUE(RenommeFichier(DossierEtablissement + QStringLiteral("0000_elv.txt"),
                               DossierEtablissement + QStringLiteral("Archives/2026-06-30_17h00m00s/0000_elv.txt")));
    ASSERT_TRUE(RemiseAZeroInterrompue());

    // This call comes the next day, yet the files have to join those in the folder that the marker
    // names; a second dated folder would make archive() return an empty text.
    const IssueRemise issue = TermineRemiseAZero(QDateTime(QDate(2026, 7, 1), QTime(8, 0)));
    EXPECT_TRUE(issue.reussie);
    EXPECT_EQ(e.fichiers(), (QStringList{QStringLiteral("logo.gif"), QStringLiteral("param.txt")}));
    EXPECT_EQ(LitOctets(DossierEtablissement + QStringLiteral("param.txt")), kModele);
    const QStringList archives = QDir(e.archive()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(archives, (QStringList{QStringLiteral("0000_elv.txt"), QStringLiteral("00___grp.txt"),
                                     QStringLiteral("0312_elv.txt"), QStringLiteral("NOTES.TXT"), QStringLiteral("param.txt")}));
    EXPECT_FALSE(RemiseAZeroInterrompue());
}

TEST(ExportBilans, NameCarriesTheDayNumberThatChangesAtNoon)
{
    Ecole e;
    // The same seed before both calls gives the same random ending, so the day is the only part
    // that can differ.
    GraineAleatoire(7);
    const QString matin = NomExportBilans(QDateTime(QDate(2026, 3, 10), QTime(11, 59)));
    GraineAleatoire(7);
    const QString apresMidi = NomExportBilans(QDateTime(QDate(2026, 3, 10), QTime(12, 1)));
    // B40B is 46091 in hexadecimal, the number of days from 30 December 1899 to 10 March 2026.
    // Just after noon the day rounds up to 46092, which is B40C. The random ending has no 0 among
    // its four digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Bilans_Lumestra_B40B_[1-9A-F]{4}\\.txt$")).match(matin).hasMatch()) << matin.toStdString();
    EXPECT_EQ(apresMidi, QString(matin).replace(QStringLiteral("B40B"), QStringLiteral("B40C")));
}

TEST(ExportBilans, WritesEachResultLineWithItsGroupAndSlotAndNothingElse)
{
    Ecole e;
    const ExportBilans resultat = ExporteBilans(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    ASSERT_EQ(resultat.issue, IssueExport::Ecrit);
    EXPECT_TRUE(resultat.chemin.startsWith(DossierDocuments + QStringLiteral("Bilans_Lumestra_")));
    // 0312 comes from the file name: group 03, slot 12. Names and passwords stay out, and Tom, who
    // has no result, gives no line.
    EXPECT_EQ(LitOctets(resultat.chemin), QByteArray("[GE]0312[DT]20260110|[FC]x|[SC]75\r\n"
                                                     "[GE]0312[DT]20260111|[FC]y|[SC]80\r\n"));

    // No pupil file: no export, and the menu says so before the reset goes on.
    QFile::remove(DossierEtablissement + QStringLiteral("0312_elv.txt"));
    QFile::remove(DossierEtablissement + QStringLiteral("0000_elv.txt"));
    // Removed so that the last check on the documents folder sees only what the menu command
    // writes.
    QFile::remove(resultat.chemin);
    EXPECT_EQ(ExporteBilans(QDateTime::currentDateTime()).issue, IssueExport::AucunBilan);
    EnregistreurMessages messages;
    messages.reponses = {ReponseMessage::Oui, ReponseMessage::Oui};
    Commande(5);
    // Two questions, the notice that nothing was found and the closing message: having nothing to
    // export does not stop the reset.
    ASSERT_EQ(messages.messages.size(), 4);
    EXPECT_EQ(messages.messages[2].texte, QStringLiteral("Aucun bilan n'a été trouvé"));
    EXPECT_TRUE(QDir(DossierDocuments).isEmpty());
    EXPECT_EQ(e.fins, 1);
}

TEST(NouvelleAnnee, TheMainWindowFinishesAnInterruptedResetAtStartUp)
{
    DossierTest d;
    d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "[APPLI]Lumestra|3\r\n[NOM_MASQUE]Lumestra 3\r\n");
    d.ecrit(QStringLiteral("prog/Bilans/0102_elv.txt"), "[_NOM]Eva\r\n");
    d.ecrit(QStringLiteral("prog/Bilans/") + MarqueRemiseAZero, "[ARCHIVE]2026-06-30_17h00m00s\r\n");
    EnregistreurMessages messages;
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))}));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].texte.startsWith(QStringLiteral("La remise à zéro commencée au dernier lancement a été terminée.")));
    EXPECT_TRUE(QFileInfo::exists(d.fichier(QStringLiteral("prog/Bilans/Archives/2026-06-30_17h00m00s/0102_elv.txt"))));
    EXPECT_FALSE(QFileInfo::exists(d.fichier(QStringLiteral("prog/Bilans/0102_elv.txt"))));
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("prog/Bilans/param.txt"))), kModele);
}
