/*
 * Checks how an old pupil base, one eleves.txt plus a results table per pupil, becomes one
 * nnnn_elv.txt file per pupil. The fixture points the global folder variables at a disposable test
 * folder and writes the old files there, so it has to exist before any conversion call reads those
 * globals. One test runs the whole conversion and compares the files left on disk, another tries
 * the helpers alone, and the last declines the conversion at start-up.
 */
#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/FinProgramme.h"
#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "platform/Codec1252.h"
#include "shell/ChoixEleve.h"
#include "shell/ConversionBase.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFileInfo>

namespace {

QByteArray En1252(const QString& texte)
{
    return EncodeWindows1252(texte);
}

// An old school: five pupils that convert or must not, their results, a group and settings.
struct AncienneEcole {
    DossierTest d;
    AncienneEcole()
    {
        // Folder globals end with "/" because file paths are made by plain concatenation, as
        // fichier() does below.
        DossierEtablissement = d.fichier(QStringLiteral("ecole/"));
        DossierBases = d.fichier(QStringLiteral("Bases/"));
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        d.ecrit(QStringLiteral("Bases/Acces_Rapide.dat"),
                En1252(QStringLiteral("[EXE.CSECTION]C2¬[EXE.RANG]03¬[DC.IDENTIFIER]ExoC203.zip¬\r\n"
                                      "[EXE.CSECTION]C1¬[EXE.RANG]01¬[DC.IDENTIFIER]ExoC101.zip¬\r\n")));
        // A line is four digits, the name, then "|" and a password if there is one. The blank line
        // is skipped and is not reported as unconverted.
        d.ecrit(QStringLiteral("ecole/eleves.txt"),
                En1252(QStringLiteral("0001Léa|secret\r\n0002Tom\r\n\r\n..\\xIntrus\r\n0003Zoé\r\n0004Max|mdp\r\n0040Hors\r\n")));
        // Rows are out of date order on purpose. The first has no [FC] but a [CD] ending in "c2
        // 03", which the catalogue turns into ExoC203.zip; the last has neither and is dropped.
        d.ecrit(QStringLiteral("ecole/E0001.csv"),
                "[DT]20250105\t[FC]\t[ID]L2\t[CD]Lect c2 03\t[M]4\t[J]4\t[F]0\t[SC]100\r\n"
                "[DT]20250101\t[FC]F1\t[ID]L1\t[N]Lire\t[M]10\t[J]8\t[F]2\t[TP]02:05\t[NM]\t[SC]\r\n"
                "\r\n"
                "[DT]20250103\t[FC]F2\t[ID]L1\t[M]5\t[J]2\t[F]3\t[TP]2:05\t[SC]50\r\n"
                "[DT]20250102\t[ID]L1\t[M]5\t[J]2\t[SC]40\r\n");
        d.ecrit(QStringLiteral("ecole/E0001_Exercices_Faits.txt"), "x");
        QDir().mkpath(d.fichier(QStringLiteral("ecole/E0003.csv")));  // cannot be read as a file
        // Pupil 4 already has a converted file, so the old line and E0004.csv must both stay as
        // they are.
        d.ecrit(QStringLiteral("ecole/0004_elv.txt"), "[_NOM]Max\r\n[DT]20260101|[FC]A|[SC]90\r\n");
        d.ecrit(QStringLiteral("ecole/E0004.csv"), "[DT]20250101\t[FC]F1\t[SC]10\r\n");
        d.ecrit(QStringLiteral("ecole/param.dat"), "[MOP]\r\n");
        d.ecrit(QStringLiteral("ecole/parametres.txt"), "old");
        d.ecrit(QStringLiteral("ecole/G00.txt"), "[NOM]CP\r\n");
        // G01.txt would be renamed to 01___grp.txt, which the next line creates, so this group
        // tests the refusal to overwrite.
        d.ecrit(QStringLiteral("ecole/G01.txt"), "[NOM]CE1 ancien\r\n");
        d.ecrit(QStringLiteral("ecole/01___grp.txt"), "[NOM]CE1\r\n");
    }
    QString fichier(const QString& nom) const { return DossierEtablissement + nom; }
};

} // namespace

TEST(MigreBaseEleves, ConvertsEveryPupilItCanAndLeavesTheOthersWhole)
{
    AncienneEcole e;
    ListeTriee liste, index;
    const IssueConversion issue = MigreBaseEleves(liste, index);

    // Léa: password scrambled, results rebuilt and in date order; the one without an identifier dropped.
    const QStringList lea = DecodeWindows1252(LitOctets(e.fichier(QStringLiteral("0001_elv.txt")))).split(QStringLiteral("\r\n"));
    // Password, name, three results, and the empty piece after the final CRLF make six. The
    // assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(lea.size(), 6);
    ASSERT_TRUE(lea[0].startsWith(QLatin1String("[_MOP]")));
    // mid(6) skips the six characters of "[_MOP]"; the rest must give the password back when
    // decrypted.
    EXPECT_EQ(DecrypteTexte(lea[0].mid(6), CleMotsDePasse()), QStringLiteral("secret"));
    EXPECT_EQ(lea[1], QStringLiteral("[_NOM]Léa"));
    // Tabs become "|", 02:05 becomes 2 * 60 + 5 = 125 seconds, and the empty [SC] is filled with a
    // computed 66.
    EXPECT_EQ(lea[2], QStringLiteral("[DT]20250101|[FC]F1|[ID]L1|[N]Lire|[M]10|[J]8|[F]2|[TP]125|[NM]|[SC]66"));
    // Fields the old row lacked, here [N] and [NM], are written empty so that each result has the
    // same ten in the same order. A score already present is kept.
    EXPECT_EQ(lea[3], QStringLiteral("[DT]20250103|[FC]F2|[ID]L1|[N]|[M]5|[J]2|[F]3|[TP]2:05|[NM]|[SC]50"));
    EXPECT_EQ(lea[4], QStringLiteral("[DT]20250105|[FC]ExoC203.zip|[ID]L2|[N]|[M]4|[J]4|[F]0|[TP]|[NM]|[SC]100"));
    EXPECT_EQ(lea[5], QString());
    EXPECT_FALSE(QFileInfo::exists(e.fichier(QStringLiteral("E0001.csv"))));
    EXPECT_FALSE(QFileInfo::exists(e.fichier(QStringLiteral("E0001_Exercices_Faits.txt"))));

    // Tom: no "|", no password.
    EXPECT_EQ(LitOctets(e.fichier(QStringLiteral("0002_elv.txt"))), QByteArray("[_NOM]Tom\r\n"));

    // Left as they were: a line that is no pupil number, an unreadable results file, an
    // existing pupil, a slot beyond 31.
    EXPECT_EQ(issue.convertis, 2);
    EXPECT_EQ(issue.nonConvertis, (QStringList{QStringLiteral("..\\xIntrus"), QStringLiteral("0003Zoé"),
                                               QStringLiteral("0004Max|mdp"), QStringLiteral("0040Hors")}));
    EXPECT_EQ(DecodeWindows1252(LitOctets(e.fichier(FichierNonConvertis))),
              QStringLiteral("..\\xIntrus\r\n0003Zoé\r\n0004Max|mdp\r\n0040Hors\r\n"));
    EXPECT_FALSE(QFileInfo::exists(e.fichier(QStringLiteral("0003_elv.txt"))));
    EXPECT_TRUE(QFileInfo(e.fichier(QStringLiteral("E0003.csv"))).isDir());
    EXPECT_EQ(LitOctets(e.fichier(QStringLiteral("0004_elv.txt"))), QByteArray("[_NOM]Max\r\n[DT]20260101|[FC]A|[SC]90\r\n"));
    EXPECT_TRUE(QFileInfo::exists(e.fichier(QStringLiteral("E0004.csv"))));
    // A file named after the line "..\xIntrus" could land one level above the school, in this
    // folder, which holds just subfolders.
    EXPECT_EQ(QDir(e.d.chemin()).entryList(QDir::Files), QStringList());  // nothing written beside the school
    const QString message = MessageFinConversion(issue);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Mise à jour terminée.")));
    EXPECT_TRUE(message.contains(QStringLiteral("0003Zoé")));
    EXPECT_FALSE(message.contains(QStringLiteral("mdp")));  // a password is never shown

    // Settings and groups renamed, never over an existing file; the old base is gone.
    EXPECT_EQ(LitOctets(e.fichier(QStringLiteral("param.txt"))), QByteArray("[MOP]\r\n"));
    EXPECT_EQ(LitOctets(e.fichier(QStringLiteral("00___grp.txt"))), QByteArray("[NOM]CP\r\n"));
    EXPECT_EQ(LitOctets(e.fichier(QStringLiteral("01___grp.txt"))), QByteArray("[NOM]CE1\r\n"));
    EXPECT_TRUE(QFileInfo::exists(e.fichier(QStringLiteral("G01.txt"))));
    EXPECT_FALSE(QFileInfo::exists(e.fichier(QStringLiteral("parametres.txt"))));
    EXPECT_FALSE(QFileInfo::exists(e.fichier(QStringLiteral("eleves.txt"))));
    EXPECT_EQ(liste.Nombre(), 0);
    EXPECT_EQ(index.Nombre(), 0);
}

TEST(MigreBaseEleves, HelpersReadTimesAndFindIdentifiers)
{
    AncienneEcole e;
    ListeTriee index;
    ChargeAccesRapide(index);
    // The key is section, space, rank, and letter case is ignored.
    EXPECT_EQ(RetrouveIdentifiant(index, QStringLiteral("c1 01")), QStringLiteral("ExoC101.zip"));
    EXPECT_EQ(RetrouveIdentifiant(index, QStringLiteral("C9 99")), QString());
    const struct {
        const char* texte;
        // Two digits, a colon and two digits are converted; any other form comes back unchanged,
        // so "2:05" stays text.
        const char* attendu;
    } temps[] = {{"02:05", "125"}, {"2:05", "2:05"}, {"00:59", "59"}, {"12:345", "12:345"}, {"ab:cd", "ab:cd"}};
    for (const auto& t : temps)
        EXPECT_EQ(ConvertitTemps(QString::fromLatin1(t.texte)), QString::fromLatin1(t.attendu)) << t.texte;
}

TEST(MigreBaseEleves, StartUpEndsWhenTheConversionIsDeclined)
{
    DossierTest d;
    d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "[APPLI]Lumestra|3\r\n[NOM_MASQUE]Lumestra 3\r\n");
    d.ecrit(QStringLiteral("prog/Bilans/eleves.txt"), "0001Léa\r\n");
    int fins = 0;
    // The replacement counts calls instead of ending the process. It refers to the local fins, so
    // it is removed again before the test returns.
    RemplaceTerminaisonProgramme([&fins] { ++fins; });
    EnregistreurMessages messages(ReponseMessage::Non);
    Choix_Elève fenetre;
    EXPECT_FALSE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))}));
    RemplaceTerminaisonProgramme({});
    EXPECT_EQ(fins, 1);
    // The question, answered Non, then the notice that the program stops.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[1].texte, QStringLiteral("Vous lancerez la mise à jour plus tard. Le programme va s'arrêter."));
    EXPECT_TRUE(QFileInfo::exists(d.fichier(QStringLiteral("prog/Bilans/eleves.txt"))));
}
