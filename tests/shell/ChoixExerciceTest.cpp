/*
 * Tests the exercise chooser, the functions behind it and the report window. The texts follow one
 * path: a script line gives the chooser's line, the run's answer becomes a result line added to
 * the pupil's file, and ListeFaits reads that file back to give scores and marks. Chooser,
 * exercise and Journal hand their data on through the global TexteEchange, so it must be filled
 * before the window that reads it is built. Classe sets up the folders for the tests that open
 * windows.
 */
#include "core/BoiteImage.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "shell/ChoixExercice.h"
#include "shell/ChoixExerciceLogique.h"
#include "shell/Journal.h"
#include "support/Modales.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds one exercise as the script holds it, with ¬ where a line ends. The four values go through
// a single arg() call, so a "%1" inside a title would not be replaced in turn.
QString Ligne(const char* type, const char* titre, const char* identifiant, const char* code)
{
    return QStringLiteral("[EXERCICE]%1¬[DC.TITLE]%2¬[CHEMIN]\\DEFA\\¬[DC.IDENTIFIER]%3¬[DC.DESCRIPTION]Lire un texte¬[EXE.CODE]%4¬")
        .arg(QString::fromUtf8(type), QString::fromUtf8(titre), QString::fromUtf8(identifiant), QString::fromUtf8(code));
}

// One finished run: score 83 of 100, written 083, with the report giving the same mark as 8,30 of
// 10. It holds a ¬, so it is read with fromUtf8.
const char* const kBilan =
    "\r\n[DC.TITLE]Le loup\r\n[DC.IDENTIFIER]loup.zip\r\n[BILAN.SCORE]083\r\n[BILAN.DATE_REALISATION]2026-12-17\r\n"
    "[BILAN.NIVEAU_REALISATION]M\r\n[BILAN.NB_ITEMS]12\r\n[BILAN.NB_JUSTES]10\r\n[BILAN.NB_FAUX]2\r\n"
    "[BILAN.TEMPS_REALISATION]65\r\n[BILAN.NMPM]\r\n[BILAN.RAPPORT_RTF]Score sur 10 : \\b\\cf2 8,30\\b0\\cf0 \\par ¬\r\n";

} // namespace

TEST(ChoixExerciceLogique, ChooserLinesAndMarks)
{
    // A lesson title that starts with a letter and a space lends that letter to a short code: "A
    // Premiers pas" with "1 2" gives "A 1 2".
    EXPECT_EQ(LigneChoix(Ligne("ExoDocument", "Le loup", "loup.zip", "1 2"), QStringLiteral("A Premiers pas")),
              QStringLiteral("    A 1 2 | Le loup (ExoDocument)"));
    // A code of six characters or more shows its part after the first space.
    EXPECT_EQ(LigneChoix(Ligne("ExoQCM", "Quiz", "q.zip", "CH1 S2 R3"), QStringLiteral("Premiers")),
              QStringLiteral("    S2 R3 | Quiz (ExoQCM)"));
    // Five characters, the longest code still shown whole. "B" alone has no space after it and so
    // adds no letter.
    EXPECT_EQ(LigneChoix(Ligne("ExoQCM", "Quiz", "q.zip", "12345"), QStringLiteral("B")),
              QStringLiteral("    12345 | Quiz (ExoQCM)"));

    // Both sides of each limit: 39 and 40, 59 and 60, 89 and 90. Outside 0 to 100 there is no mark
    // at all.
    const std::pair<int, const char*> marques[] = {
        {0, "#D|"}, {39, "#D|"}, {40, "#C|"}, {59, "#C|"}, {60, "#B|"}, {89, "#B|"}, {90, "#A|"}, {100, "#A|"},
        {101, ""}, {-1, ""},
    };
    for (const auto& [score, marque] : marques)
        EXPECT_EQ(MarqueScore(score), QString::fromLatin1(marque)) << score;
    // ¬ becomes a line end and the empty pieces between or after the bars are dropped, so two
    // exercises come out of four bars' worth of text.
    EXPECT_EQ(LignesExercices(QStringLiteral("a¬|b¬||")), (QStringList{QStringLiteral("a\r\n"), QStringLiteral("b\r\n")}));
}

TEST(ChoixExerciceLogique, TheDoneListKeepsEachExercisesBestScore)
{
    DossierTest d;
    // The literal is split after \xE9 because "a" is a hex digit too and would be read as part of
    // the escape. The three runs of loup.zip score 50, 90 and 70, the best in the middle and in
    // another letter case, so neither the first nor the last would pass.
    d.ecrit(QStringLiteral("eleve.txt"),
            "[_NOM]L\xE9" "a\r\n[_MOP]\r\n"
            "[DT]20261201|[FC]loup.zip|[ID]DEFAL_001|[N]M|[M]1|[J]1|[F]0|[TP]5|[NM]|[SC]050\r\n"
            "[DT]20261202|[FC]Loup.zip|[ID]DEFAL_001|[N]M|[M]1|[J]1|[F]0|[TP]5|[NM]|[SC]090\r\n"
            "[DT]20261203|[FC]loup.zip|[ID]DEFAL_001|[N]M|[M]1|[J]1|[F]0|[TP]5|[NM]|[SC]070\r\n"
            "[DT]20261203|[FC]le loup 2.zip|[ID]DEFAL_001|[N]M|[M]1|[J]1|[F]0|[TP]5|[NM]|[SC]030\r\n"
            "[DT]20261204|[FC]ours.zip|[ID]DEFAL_001|[N]M|[M]1|[J]1|[F]0|[TP]5|[NM]|[SC]1e30\r\n");
    ListeFaits faits;
    faits.Charge(d.fichier(QStringLiteral("eleve.txt")));
    int score = -1;
    ASSERT_TRUE(faits.Score(QStringLiteral("loup.zip"), &score));
    EXPECT_EQ(score, 90);
    ASSERT_TRUE(faits.Score(QStringLiteral("le loup 2.zip"), &score));  // an identifier holding spaces
    EXPECT_EQ(score, 30);
    EXPECT_FALSE(faits.Score(QStringLiteral("loup"), &score));  // the start of another identifier
    // A score no whole number holds is a score outside 0 to 100: the line keeps its mark.
    ASSERT_TRUE(faits.Score(QStringLiteral("ours.zip"), &score));
    // score held 30 before this call, so the -1 was written by Score and is not left over from the
    // start.
    EXPECT_EQ(score, -1);
    EXPECT_EQ(MarqueScore(score), QString());
    // Unlike Charge, Remplace does not keep the best: 40 takes the place of 90. The capitals show
    // that the name is matched whatever its case.
    faits.Remplace(QStringLiteral("LOUP.ZIP"), QStringLiteral("040"));
    ASSERT_TRUE(faits.Score(QStringLiteral("loup.zip"), &score));
    EXPECT_EQ(score, 40);
}

TEST(ChoixExerciceLogique, TheResultLine)
{
    const QString bilan = QString::fromUtf8(kBilan);
    // The date loses its dashes (2026-12-17 gives 20261217), the lesson comes from the argument,
    // and the empty [BILAN.NMPM] still keeps its field, so the columns do not move.
    EXPECT_EQ(LigneResultat(bilan, QStringLiteral("DEFAL_001")),
              QStringLiteral("[DT]20261217|[FC]loup.zip|[ID]DEFAL_001|[N]M|[M]12|[J]10|[F]2|[TP]65|[NM]|[SC]083"));
    // No value can forge a field.
    const QString hostile = EcritCle(QStringLiteral("[DC.IDENTIFIER]"), bilan, QStringLiteral("a|[SC]100¬b"));
    // The line has ten fields and so nine bars; a bar let through from the identifier would make
    // ten and bring in a second [SC].
    EXPECT_EQ(LigneResultat(hostile, QStringLiteral("DEFAL_001")).count(QLatin1Char('|')), 9);
    // Only the package's own metadata makes a run unscored.
    const QString sansNote = EcritCle(QStringLiteral("[DC.DESCRIPTION]"), bilan,
                                      QStringLiteral("Ce travail ne fait pas l'objet d'un bilan chiffré."));
    // The sentence in the description turns the score into 100. The same sentence in the report,
    // where a pupil's own typing can end up, must leave 083 as it is.
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), BilanSansNote(sansNote)), QStringLiteral("100"));
    const QString tape = EcritCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), bilan,
                                  QStringLiteral("Ce travail ne fait pas l'objet d'un bilan chiffré."));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), BilanSansNote(tape)), QStringLiteral("083"));
}

TEST(ChoixExerciceLogique, AppendingNeverRewritesTheFile)
{
    DossierTest d;
    // The last line has no line end and the name holds a byte that is not valid UTF-8: reading and
    // rewriting the file as UTF-8 would change it.
    d.ecrit(QStringLiteral("eleve.txt"), "[_NOM]L\xE9" "a\r\n[_MOP]");
    ASSERT_TRUE(AjouteLigneResultat(d.fichier(QStringLiteral("eleve.txt")), QStringLiteral("[DT]1|[SC]050")));
    ASSERT_TRUE(AjouteLigneResultat(d.fichier(QStringLiteral("eleve.txt")), QStringLiteral("[DT]2|[SC]075")));
    // One line end is added before the first result to close the open line, and none before the
    // second, since the first closed its own.
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("eleve.txt"))),
              QByteArray("[_NOM]L\xE9" "a\r\n[_MOP]\r\n[DT]1|[SC]050\r\n[DT]2|[SC]075\r\n"));
    // A missing file is created, with no empty line at its head.
    ASSERT_TRUE(AjouteLigneResultat(d.fichier(QStringLiteral("nouveau.txt")), QStringLiteral("[DT]3")));
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("nouveau.txt"))), QByteArray("[DT]3\r\n"));
}

TEST(ChoixExerciceLogique, AnAppendedLineStartsALineWhateverTheFileEndsWith)
{
    // ajout is what must stand between the old content and the new line, so the expected file is
    // avant + ajout + the line.
    struct Cas { const char* nom; const char* avant; bool existe; const char* ajout; };
    const Cas cas[] = {
        {"CR LF", "[DT]1|[FC]loup.zip|[SC]050\r\n", true, ""},
        {"a bare LF", "[DT]1|[FC]loup.zip|[SC]050\n", true, "\r\n"},
        {"a bare CR", "[DT]1|[FC]loup.zip|[SC]050\r", true, "\r\n"},
        {"no line end", "[DT]1|[FC]loup.zip|[SC]050", true, "\r\n"},
        {"an empty file", "", true, ""},
        {"no file", "", false, ""},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        const QString fichier = d.fichier(QStringLiteral("eleve.txt"));
        if (c.existe)
            d.ecrit(QStringLiteral("eleve.txt"), c.avant);
        ASSERT_TRUE(AjouteLigneResultat(fichier, QStringLiteral("[DT]2|[FC]ours.zip|[SC]075"))) << c.nom;
        EXPECT_EQ(LitOctets(fichier), QByteArray(c.avant) + c.ajout + "[DT]2|[FC]ours.zip|[SC]075\r\n") << c.nom;
        // The file is read back too: had the new line been joined to the old one, one of the two
        // scores would be lost even with the right bytes present.
        ListeFaits faits;
        faits.Charge(fichier);
        int score = -1;
        EXPECT_TRUE(faits.Score(QStringLiteral("ours.zip"), &score)) << c.nom;
        EXPECT_EQ(score, 75) << c.nom;
        // The two rows with no earlier content have no loup.zip to find.
        if (*c.avant) {
            EXPECT_TRUE(faits.Score(QStringLiteral("loup.zip"), &score)) << c.nom;
            EXPECT_EQ(score, 50) << c.nom;
        }
    }
}

TEST(Journal, TheMarkPicture)
{
    // In these rows the picture's number is half the mark, taken up to a whole number: 7,50 gives
    // 3,75 and so 4, 9,10 gives 4,55 and so 5. A text without a score gives -1, as 0 is already a
    // picture.
    const std::pair<const char*, int> cas[] = {
        {"Score sur 10 : \\b\\cf2 10,00\\b0\\cf0 ", 5}, {"Score sur 10 : \\b\\cf2 7,50\\b0\\cf0 ", 4},
        {"Score sur 10 : \\b\\cf1 0,00\\b0\\cf0 ", 0}, {"Score sur 10 : \\b\\cf1 3,00\\b0", 2},
        {"Score sur 10 : \\b\\cf2 9,10\\b0", 5}, {"Pas de note", -1},
    };
    for (const auto& [corps, chiffre] : cas)
        EXPECT_EQ(ChiffreImageScore(QString::fromUtf8(corps)), chiffre) << corps;
}

namespace {

// A school with one pupil and one lesson of two exercises whose packages exist.
struct Classe {
    // Declared first, so the folder exists before the constructor points the globals into it and
    // is destroyed after the rest.
    DossierTest d;
    QStringList ouverts;
    Classe()
    {
        DossierBases = d.fichier(QStringLiteral("Bases/"));
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        DossierDocuments = d.fichier(QStringLiteral("Docs/"));
        DossierEtablissement = d.fichier(QStringLiteral("Bilans/"));
        d.ecrit(QStringLiteral("Bases/DEFA/loup.zip"), "PK");
        d.ecrit(QStringLiteral("Bases/DEFA/quiz.zip"), "PK");
        d.ecrit(QStringLiteral("Bilans/0000_elv.txt"), "[_NOM]L\xE9" "a\r\n[_MOP]\r\n");
        // Writing a file is what brings the Docs folder into being; its content plays no part.
        d.ecrit(QStringLiteral("Docs/x"), "");
        // Records the path and opens nothing. The function keeps this object's address, so the
        // destructor has to take it out again.
        RemplaceOuvreurDocuments([this](const QString& c) { ouverts.append(c); return true; });
    }
    ~Classe() { RemplaceOuvreurDocuments({}); }
    void demande()
    {
        // What the chooser reads when it is built, so call this before creating ChoixExercice. The
        // two exercises are each ended by a bar, and their order gives the rows 0 and 1.
        TexteEchange = QStringLiteral("[NOM]Léa\r\n[FICHIER_BILAN]") + d.fichier(QStringLiteral("Bilans/0000_elv.txt"))
            + QStringLiteral("\r\n[LECON]DEFAL_001\r\n[TITRE]A Premiers pas\r\n[SCRIPT]")
            + Ligne("ExoEssai", "Le loup", "loup.zip", "1") + QLatin1Char('|')
            + Ligne("ExoDocument", "Quiz", "quiz.zip", "2") + QStringLiteral("|\r\n");
    }
};

// Closes the report window once it shows, remembering that it did.
void FermeJournalQuandIlParait(bool* vu)
{
    // To be called before the launch, which does not return until the report is closed. vu is
    // written later, so it must outlive that launch.
    QuandModale<Journal>([vu](Journal* journal) {
        *vu = true;
        journal->reject();
    });
}

} // namespace

TEST(ChoixExercice, ALaunchRecordsTheRunAndShowsItsReport)
{
    Classe c;
    QString reponse;
    // Stands in for a real exercise: a bare dialog that answers and closes itself. It reads
    // reponse by reference, so each launch below can be given another outcome without registering
    // again.
    InscritExercice(QStringLiteral("ExoEssai"), [&reponse](QWidget* parent) {
        auto* fenetre = new QDialog(parent);
        // Runs once the dialog's event loop turns; closing it inside this function would come
        // before the chooser has shown it.
        QTimer::singleShot(0, fenetre, [fenetre, &reponse] {
            // On opening, TexteEchange still holds the request, and it must name the package of
            // the chosen row.
            EXPECT_TRUE(PaquetDemande(TexteEchange).endsWith(QLatin1String("Bases/DEFA/loup.zip")));
            if (reponse != QLatin1String("-"))
                TexteEchange = reponse;
            fenetre->accept();
        });
        return fenetre;
    });
    c.demande();
    ChoixExercice choix;
    auto* liste = choix.findChild<QListWidget*>(QStringLiteral("Liste_Exercices"));
    auto* etat = choix.findChild<QLabel*>(QStringLiteral("Etiq_Etat"));
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(etat->text(), QStringLiteral("Total : 2 - Faits : 0"));
    EXPECT_EQ(choix.findChild<QLabel*>(QStringLiteral("Etiq_Disponible"))->text(), QStringLiteral("Disponible"));
    const QString fichier = c.d.fichier(QStringLiteral("Bilans/0000_elv.txt"));

    // An abandoned run and a window closed with Esc record nothing.
    for (const char* r : {"", "-"}) {
        // An empty text is the answer of an abandoned run. "-" leaves TexteEchange untouched, so
        // the chooser finds its own request there and must not take it for a result.
        reponse = QString::fromLatin1(r);
        choix.Lance();
        EXPECT_EQ(ChargeFichierTexte(fichier), QStringLiteral("[_NOM]Léa\r\n[_MOP]\r\n")) << r;
    }

    // A finished run: one line, the mark, the report.
    reponse = QString::fromUtf8(kBilan);
    bool journalVu = false;
    FermeJournalQuandIlParait(&journalVu);
    choix.Lance();
    EXPECT_TRUE(journalVu);
    EXPECT_EQ(ChargeFichierTexte(fichier),
              QStringLiteral("[_NOM]Léa\r\n[_MOP]\r\n"
                             "[DT]20261217|[FC]loup.zip|[ID]DEFAL_001|[N]M|[M]12|[J]10|[F]2|[TP]65|[NM]|[SC]083\r\n"));
    // 83 lies between 60 and 89, hence B; the row is marked at once, without building the chooser
    // again.
    EXPECT_TRUE(liste->item(0)->text().startsWith(QLatin1String("#B|")));
    EXPECT_EQ(etat->text(), QStringLiteral("Total : 2 - Faits : 1"));

    // A type that is not built yet: the pupil is told, nothing is recorded.
    EnregistreurMessages messages;
    // quiz.zip exists in Classe, so the message is about the exercise's type and not about a
    // missing package.
    liste->setCurrentRow(1);
    choix.Lance();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Ce type d'exercice n'est pas encore disponible."));
    // The registry outlives the test, and the registered function refers to the local reponse, so
    // it is taken out before that goes.
    InscritExercice(QStringLiteral("ExoEssai"), {});
}

TEST(Journal, ALongReportWrapsItsLongLinesAndShowsItsEnd)
{
    Classe c;
    // A writing of 10,004 characters without a space, then more lines and the score line.
    QString corps = QStringLiteral("Page n\\'b0 1\\par ¬ ===> Erreur sur :\\cf1  ") + QString(10004, QLatin1Char('x'))
        + QStringLiteral("\\cf0\\par ¬");
    for (int i = 0; i < 40; ++i)
        corps += QStringLiteral("Ligne %1\\par ¬").arg(i);
    corps += QStringLiteral("Niveau : M - Score sur 10 : \\b\\cf1 0,00\\b0\\cf0 \\par ¬");
    TexteEchange = QStringLiteral("[TEXTE_RTF]") + corps + QStringLiteral("\r\n[ASPECT_FENETRE]0\r\n");
    Journal journal;
    journal.show();
    // Gives the event loop time to lay the window out and move the scroll bar; the sizes read
    // below are not final before that.
    QTest::qWait(50);
    auto* defilement = journal.findChild<QScrollArea*>(QStringLiteral("Defilement_Texte"));
    auto* boite = journal.findChild<BoiteImage*>(QStringLiteral("Saisie_Texte"));
    ASSERT_TRUE(defilement && boite);
    // The long word went on over many lines: the drawing is taller than its view, which
    // stands at its end, where the score line is written.
    EXPECT_GT(boite->height(), defilement->viewport()->height() * 2);
    EXPECT_TRUE(defilement->verticalScrollBar()->isVisible());
    EXPECT_EQ(defilement->verticalScrollBar()->value(), defilement->verticalScrollBar()->maximum());
    bool ecrit = false;
    // Looks for one drawn pixel in the last 60 rows: reaching the end of the scroll bar proves
    // nothing if the text stops higher up.
    for (int y = boite->height() - 60; y < boite->height() && !ecrit; ++y)
        for (int x = 0; x < boite->width() && !ecrit; ++x)
            ecrit = boite->Pixel(x, y) != boite->CouleurFond();
    EXPECT_TRUE(ecrit);
    // No line runs past the box's right edge.
    for (int y = 0; y < boite->height(); y += 3)
        EXPECT_EQ(boite->Pixel(boite->width() - 1, y), boite->CouleurFond()) << y;
    // Keeps a picture of the window as it stood when tested.
    SauveCapture(&journal, QStringLiteral("journal-long"));
}

TEST(Journal, PrintingWritesBilanRtf)
{
    Classe c;
    TexteEchange = QStringLiteral("[TEXTE_RTF]Ligne \\'e9¬Score sur 10 : \\b\\cf2 10,00\\b0\\cf0 \\par ¬\r\n[ASPECT_FENETRE]0\r\n");
    Journal journal;
    journal.Imprime();
    // Each ¬ becomes a line end, the RTF codes pass through as they are, and the header's opening
    // brace is closed on a last line.
    EXPECT_EQ(LitOctets(c.d.fichier(QStringLiteral("Docs/Bilan.rtf"))),
              EnteteRTFJournal.toLatin1() + "Ligne \\'e9\r\nScore sur 10 : \\b\\cf2 10,00\\b0\\cf0 \\par \r\n}\r\n");
    EXPECT_EQ(c.ouverts, QStringList{c.d.fichier(QStringLiteral("Docs/Bilan.rtf"))});

    // A report that cannot be written is not opened: the older one would show instead.
    c.ouverts.clear();
    // The file has to go first, as a folder cannot be created over it.
    QFile::remove(c.d.fichier(QStringLiteral("Docs/Bilan.rtf")));
    // A folder under the report's name makes the write fail whatever the user's rights, which a
    // read-only file would not do for an administrator.
    ASSERT_TRUE(QDir().mkpath(c.d.fichier(QStringLiteral("Docs/Bilan.rtf"))));
    EnregistreurMessages messages;
    journal.Imprime();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].texte.startsWith(QStringLiteral("Le bilan n'a pas pu être enregistré")));
    // ouverts was emptied above, so an entry here could only come from the second Imprime().
    EXPECT_TRUE(c.ouverts.isEmpty());
}
