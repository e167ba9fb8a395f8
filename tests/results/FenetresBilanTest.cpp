// The two results windows offscreen: rows, bars, paging, a row's whole text, the exports and
// their questions, closing.
#include "core/Globals.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "results/Bilan.h"
#include "results/BilanHistogramme.h"
#include "results/EcoleBilans.h"
#include "results/InscriptionBilans.h"
#include "shell/ChoixEleve.h"
#include "shell/DossiersInstall.h"
#include "shell/MenuProfesseur.h"
#include "support/Modales.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "pdf/OutilsPdf.h"

#include <functional>

namespace {

// A school whose documents are opened by a recorder instead of their program.
class FenetresBilan : public ::testing::Test {
protected:
    // Polices() comes first because the PDF exports below need the fonts in place. The recorder
    // returns true, so the windows take each document as opened, and it keeps the path instead of
    // starting a program.
    FenetresBilan()
    {
        ecole.Polices();
        RemplaceOuvreurDocuments([this](const QString& c) { ouverts.append(c); return true; });
    }
    // The recorder captures this, so it has to be replaced here, while ouverts still exists. Left
    // in place, an export in a later test would write into a destroyed fixture.
    ~FenetresBilan() override { RemplaceOuvreurDocuments({}); }

    // A pupil with n results dated from 1 March 2016, scores running 0, 4, 8 ... from the oldest.
    QString Eleve(int n, int place = 0, const QString& nom = T("Zoé"))
    {
        // Result i is dated i days after 1 March and scores i * 4 modulo 101, on three digits.
        // Eleve(25) therefore ends on 25 March with 096, and the result of 6 March (i = 5) has
        // 020. The expected texts below all follow from this rule.
        QStringList lignes;
        for (int i = 0; i < n; ++i)
            lignes.append(EcoleBilans::Ligne(QDate(2016, 3, 1).addDays(i).toString(QStringLiteral("yyyyMMdd")),
                                             QStringLiteral("%1").arg(i * 4 % 101, 3, 10, QLatin1Char('0'))));
        return ecole.Eleve(0, place, nom, lignes);
    }

    // Finds a child by type and object name. A missing control is recorded as a failure, but the
    // null pointer is still returned: ASSERT cannot be used in a function that returns a value, so
    // a caller that dereferences the result stops the program just after the message.
    template <class T>
    static T* Controle(QWidget* fenetre, const QString& nom)
    {
        auto* controle = fenetre->findChild<T*>(nom);
        EXPECT_NE(controle, nullptr) << nom.toStdString();
        return controle;
    }
    static QPushButton* Bouton(QWidget* fenetre, const char* nom)
    {
        return Controle<QPushButton>(fenetre, QString::fromLatin1(nom));
    }
    // Counts the labels Etiqu_0 to Etiqu_19 that are really on screen. isVisible() is false for
    // any child of a window that is not shown, so show() must come before this count.
    static int RangeesVisibles(QWidget* fenetre)
    {
        int n = 0;
        for (int i = 0; i < 20; ++i)
            n += Controle<QLabel>(fenetre, QStringLiteral("Etiqu_%1").arg(i))->isVisible() ? 1 : 0;
        return n;
    }

    EcoleBilans ecole;
    // Paths handed to the recorder, in order. Its size tells whether a Yes or a No to the question
    // after an export had its effect.
    QStringList ouverts;
};

// Follows one pupil with 25 results through two pages, 20 rows then 5, and exports from the
// second. The order of the steps matters: the PDF depends on the page displayed, and the count of
// opened documents carries over from one block to the next.
TEST_F(FenetresBilan, ThePupilPagesThroughResultsReadsARowAndExportsBoth)
{
    const QString chemin = Eleve(25);
    // The window's constructor is given no pupil: the request goes through the global
    // TexteEchange, which is set before the window is built and is expected empty once it closes.
    TexteEchange = DemandeBilanEleve(chemin, T("Zoé"));
    Bilan_Histogramme fenetre;
    fenetre.show();
    EXPECT_TRUE(fenetre.windowTitle().endsWith(T(" - Bilan de Zoé")));
    EXPECT_EQ(RangeesVisibles(&fenetre), 20);
    // Newest first: the 25th result (score 96) on the first row, its bar 96 % of 601 pixels.
    EXPECT_EQ(Controle<QLabel>(&fenetre, QStringLiteral("Etiqu_0"))->text(),
              T("25/03/2016 - Découverte . Premiers pas - Le chat de Zoé"));
    // 0.96 * 601 is 576.96, so the width is rounded to the nearest pixel rather than cut to 576.
    EXPECT_EQ(Controle<QFrame>(&fenetre, QStringLiteral("Barre_0"))->width(), 577);
    // The oldest result scored 0 still has a bar, 2 % wide.
    EXPECT_FALSE(Bouton(&fenetre, "Btn_Suivante")->isVisible());
    // "Précédente" leads to older results and "Suivante" back to newer ones. On the first page
    // only the older direction exists.
    ASSERT_TRUE(Bouton(&fenetre, "Btn_Precedente")->isVisible());
    EXPECT_TRUE(Bouton(&fenetre, "Btn_Quitter")->isVisible());

    // Row 2 is the third newest result, i = 22: 23 March, score 88. The click goes to the label
    // itself, since the rows are not buttons.
    QTest::mouseClick(Controle<QLabel>(&fenetre, QStringLiteral("Etiqu_2")), Qt::LeftButton);
    EXPECT_EQ(Controle<QLabel>(&fenetre, QStringLiteral("Etiq_Complet"))->text(),
              T("23/03/2016 - Découverte\r\nPremiers pas - Le chat de Zoé\r\nScore : 88%"));
    EXPECT_TRUE(Controle<QFrame>(&fenetre, QStringLiteral("Pointeur"))->isVisible());

    Bouton(&fenetre, "Btn_Precedente")->click();
    EXPECT_EQ(RangeesVisibles(&fenetre), 5);
    // The pointer marks the row whose text was asked for. It must go when the page changes, or it
    // would point at a row that now holds another result.
    EXPECT_FALSE(Controle<QFrame>(&fenetre, QStringLiteral("Pointeur"))->isVisible());
    // Row 4 of the older page is the result of 1 March with score 0. Its bar takes the 2 %
    // minimum: 0.02 * 601 is 12.02, hence 12 pixels.
    EXPECT_EQ(Controle<QFrame>(&fenetre, QStringLiteral("Barre_4"))->width(), 12);
    EXPECT_TRUE(Bouton(&fenetre, "Btn_Suivante")->isVisible());

    {
        // The PDF of the oldest page starts 20 entries above it: the 20th result.
        EnregistreurMessages messages(ReponseMessage::Oui);
        // Paging left the list on its last five entries, indices 4 to 0. The export begins at
        // index 19, dated 20 March, so 21 March must be absent from the page.
        Bouton(&fenetre, "Btn_Imprimer")->click();
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(messages.messages.first().texte.startsWith(T("Bilan.pdf a été créé dans le dossier \r\n")));
        EXPECT_EQ(messages.messages.first().boutons, BoutonsMessage::OuiNon);
        ASSERT_EQ(ouverts.size(), 1);
        // Reading the bytes as Latin-1 keeps one character per byte, so an accented letter in the
        // PDF can be compared with its code. The literals below are split after \xE9 because a
        // following c would be read as one more hexadecimal digit.
        const QString pdf = QString::fromLatin1(LitOctets(ouverts.first()));
        EXPECT_TRUE(pdf.contains(QLatin1String("(20/03/2016 - D\xE9" "couverte . Premiers pas - Le chat de Zo\xE9) Tj")));
        EXPECT_FALSE(pdf.contains(QLatin1String("(21/03/2016")));
    }
    {
        // The answer is No this time: the file is still written, but the recorder must not be
        // called again, so ouverts keeps its single entry from the PDF.
        EnregistreurMessages messages(ReponseMessage::Non);
        Bouton(&fenetre, "Btn_CSV")->click();
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(messages.messages.first().texte.startsWith(T("Bilan_Eleve.csv a été créé dans le dossier \r\n")));
        EXPECT_EQ(ouverts.size(), 1);
        // One heading line and 25 results. Unlike the PDF, the CSV does not depend on the page
        // displayed.
        EXPECT_EQ(LitExport(DossierDocuments + QStringLiteral("Bilan_Eleve.csv")).count(QStringLiteral("\r\n")), 26);
    }
    Bouton(&fenetre, "Btn_Quitter")->click();
    EXPECT_TRUE(TexteEchange.isEmpty());
    EXPECT_FALSE(fenetre.isVisible());
}

// Checks what assistive tools receive: since a bar says nothing to them, the score has to be in
// the name of its row. The walk over the accessible tree gives the names in reading order, so a
// change in the creation or stacking order of the controls can break this test without any visible
// change.
TEST_F(FenetresBilan, AReaderHearsEachRowWithWhatItsBarShowsInTheOrderSeen)
{
    // The names a reader announces walking the window's tree, from its first child on (a window
    // larger than its screen holds its controls in a scrolled frame).
    const std::function<void(QAccessibleInterface*, QStringList&)> parcourt = [&](QAccessibleInterface* lue,
                                                                                 QStringList& noms) {
        for (int i = 0; i < lue->childCount(); ++i) {
            QAccessibleInterface* enfant = lue->child(i);
            // An invisible element is skipped with everything under it, so a control hidden from
            // the reader cannot bring its children back into the list.
            if (!enfant || enfant->state().invisible)
                continue;
            // A container without a name adds nothing itself, but the walk still goes down into
            // it. The parent's name is noted before its children's, which gives the order heard.
            if (const QString nom = enfant->text(QAccessible::Name); !nom.isEmpty())
                noms.append(nom);
            parcourt(enfant, noms);
        }
    };
    const auto entendus = [&](QWidget* fenetre) {
        QStringList noms;
        parcourt(QAccessible::queryAccessibleInterface(fenetre), noms);
        return noms;
    };
    // Tells whether a control is hidden from the reader, which is separate from being hidden on
    // screen: the bars tested with it are drawn, yet must stay silent.
    const auto muet = [](QWidget* controle) { return QAccessible::queryAccessibleInterface(controle)->state().invisible; };
    {
        TexteEchange = DemandeBilanEleve(Eleve(25), T("Zoé"));
        Bilan_Histogramme fenetre;
        fenetre.show();
        // The scale above the rows, then the rows from the top, newest first, each with its score.
        const QStringList noms = entendus(&fenetre);
        // Five scale marks and twenty rows make 25 names, and at least two more must follow them.
        // The size is asserted because the index 24 is read below.
        ASSERT_GE(noms.size(), 27);
        EXPECT_EQ(noms.mid(0, 7), QStringList({T("20%"), T("40%"), T("60%"), T("80%"), T("100%"),
                                                T("25/03/2016 - Découverte . Premiers pas - Le chat de Zoé - Score : 96%"),
                                                T("24/03/2016 - Découverte . Premiers pas - Le chat de Zoé - Score : 92%")}));
        // Index 24 is 5 scale marks plus row 19, the last of the page: i = 5, so 6 March and a
        // score of 20.
        EXPECT_EQ(noms.at(24), T("06/03/2016 - Découverte . Premiers pas - Le chat de Zoé - Score : 20%"));
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(muet(Controle<QFrame>(&fenetre, QStringLiteral("Barre_%1").arg(i)))) << i;
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(muet(Controle<QWidget>(&fenetre, QStringLiteral("Ligne_%1").arg(i)))) << i;
        // The older page: five rows, the oldest scored 0 with its bar of 2 %.
        Bouton(&fenetre, "Btn_Precedente")->click();
        const QStringList anciens = entendus(&fenetre);
        // Filtering on the score text leaves out the scale and the buttons, so only the rows of
        // the page are counted.
        EXPECT_EQ(anciens.filter(T(" - Score : ")).size(), 5);
        EXPECT_TRUE(anciens.contains(T("01/03/2016 - Découverte . Premiers pas - Le chat de Zoé - Score : 0%")));
    }
    {
        // The group's rows tell their percentage in their text; the start date is read by its name,
        // with the date it shows and every date offered.
        ecole.Groupe(0, T("CM1 bleu"));
        // The current date is passed in, so the dates offered do not depend on the day the test
        // runs. The pupil with 25 results written in the first block is the only member of this
        // group.
        Bilan fenetre(nullptr, QDate(2016, 12, 5));
        fenetre.show();
        auto* jours = Controle<QComboBox>(&fenetre, QStringLiteral("Liste_jours"));
        QAccessibleInterface* date = QAccessible::queryAccessibleInterface(jours);
        EXPECT_EQ(date->text(QAccessible::Name), T("Date de départ"));
        EXPECT_EQ(date->text(QAccessible::Value), QStringLiteral("10-10-2016"));
        // The list offered by the combo box is its single accessible child, and the dates are the
        // children of that list. Their number must match the items, or some dates could not be
        // reached by a reader.
        ASSERT_EQ(date->childCount(), 1);
        ASSERT_EQ(date->child(0)->childCount(), jours->count());
        EXPECT_EQ(date->child(0)->child(0)->text(QAccessible::Name), jours->itemText(0));
        // 1 March 2016 is a Tuesday and the list offers Mondays, so the date is typed in the
        // editable field instead of being selected.
        jours->setEditText(QStringLiteral("01-03-2016"));
        Controle<QRadioButton>(&fenetre, QStringLiteral("OptionRes_2"))->setChecked(true);
        Bouton(&fenetre, "Btn_Actualiser")->click();
        EXPECT_EQ(date->text(QAccessible::Value), QStringLiteral("01-03-2016"));
        const QStringList noms = entendus(&fenetre);
        // With one pupil in the group he is also the one who did the most, so 25 out of 25 gives
        // 100 %.
        EXPECT_TRUE(noms.contains(T("100% - Soit 25 exercices contre 25 pour celui qui en a fait le plus - Zoé")))
            << noms.join(T(" | ")).toStdString();
        EXPECT_TRUE(muet(Controle<QFrame>(&fenetre, QStringLiteral("Barre_0"))));
    }
}

TEST_F(FenetresBilan, APupilWithoutScoredResultsSeesAMessageAndNoExport)
{
    // The file does hold a result, but its score is empty. Such a line is not listed, so the
    // window behaves as if there were none.
    TexteEchange = DemandeBilanEleve(ecole.Eleve(0, 1, T("Léo"), {EcoleBilans::Ligne("20160301", "")}), T("Léo"));
    Bilan_Histogramme fenetre;
    fenetre.show();
    EXPECT_EQ(Controle<QLabel>(&fenetre, QStringLiteral("Etiq_Complet"))->text(),
              T("Pas de résultat exploitable pour l'instant."));
    EXPECT_EQ(RangeesVisibles(&fenetre), 0);
    EXPECT_FALSE(Bouton(&fenetre, "Btn_CSV")->isEnabled());
    EXPECT_FALSE(Bouton(&fenetre, "Btn_Imprimer")->isEnabled());
    // The close box closes too, and leaves no answer.
    fenetre.close();
    EXPECT_TRUE(TexteEchange.isEmpty());
}

// Follows the group window from its opening to its exports. Nothing is ranked until Btn_Actualiser
// is clicked, and what is displayed or printed afterwards belongs to that last click, not to the
// options chosen since.
TEST_F(FenetresBilan, TheGroupIsRankedPagedAndExported)
{
    ecole.Groupe(0, T("CM1 bleu"));
    // The pupil at place p has p + 1 results, so the number of runs gives a ranking without ties:
    // Pupil00 has 1 and Pupil24 has 25.
    for (int place = 0; place < 25; ++place)
        Eleve(place + 1, place, QStringLiteral("Pupil%1").arg(place, 2, 10, QLatin1Char('0')));
    // The part before the bar reappears in the PDF's subject and in the name of the general
    // export; the part after it appears in neither.
    DescripteurAppli = QStringLiteral("Lumestra3|3.0");
    Bilan fenetre(nullptr, QDate(2016, 12, 5));
    fenetre.show();
    EXPECT_TRUE(fenetre.windowTitle().endsWith(QLatin1String(" - Bilan des groupes")));
    EXPECT_EQ(Controle<QListWidget>(&fenetre, QStringLiteral("Liste_groupes"))->currentItem()->text(), T("CM1 bleu"));
    auto* jours = Controle<QComboBox>(&fenetre, QStringLiteral("Liste_jours"));
    EXPECT_EQ(jours->currentText(), QStringLiteral("10-10-2016"));
    // The export button stays hidden until a ranking exists; it is checked again after the click
    // on Btn_Actualiser.
    EXPECT_FALSE(Bouton(&fenetre, "Btn_CSV")->isVisible());
    jours->setEditText(QStringLiteral("01-03-2016"));

    // By the number of runs: pupil 24 did 25, the most.
    Controle<QRadioButton>(&fenetre, QStringLiteral("OptionRes_2"))->setChecked(true);
    Bouton(&fenetre, "Btn_Actualiser")->click();
    // The list holds all 25 pupils from the lowest to the highest, while the window shows it from
    // its end, 20 rows at a time.
    EXPECT_EQ(fenetre.Liste_Items().size(), 25);
    EXPECT_EQ(RangeesVisibles(&fenetre), 20);
    EXPECT_EQ(Controle<QLabel>(&fenetre, QStringLiteral("Etiqu_0"))->text(),
              T("100% - Soit 25 exercices contre 25 pour celui qui en a fait le plus - Pupil24"));
    EXPECT_EQ(Controle<QFrame>(&fenetre, QStringLiteral("Barre_0"))->width(), 601);
    EXPECT_TRUE(Bouton(&fenetre, "Btn_CSV")->isVisible());
    Bouton(&fenetre, "Btn_Precedente")->click();
    EXPECT_EQ(RangeesVisibles(&fenetre), 5);
    // 1 run out of 25 is 4 %. The number is padded to three characters, which keeps the
    // percentages aligned and lets plain text sorting follow their value.
    EXPECT_EQ(Controle<QLabel>(&fenetre, QStringLiteral("Etiqu_4"))->text(),
              T("  4% - Soit 1 exercices contre 25 pour celui qui en a fait le plus - Pupil00"));
    Bouton(&fenetre, "Btn_Suivante")->click();
    EXPECT_EQ(RangeesVisibles(&fenetre), 20);

    // The statistic chosen since the last "&Afficher" changes neither the rows nor the PDF.
    Controle<QRadioButton>(&fenetre, QStringLiteral("OptionRes_0"))->setChecked(true);
    {
        EnregistreurMessages messages(ReponseMessage::Oui);
        Bouton(&fenetre, "Btn_Imprimer")->click();
        ASSERT_EQ(messages.messages.size(), 1);
        ASSERT_EQ(ouverts.size(), 1);
        const QByteArray pdf = LitOctets(ouverts.first());
        EXPECT_TRUE(pdf.contains("(Nombre d'exercices r\xE9" "alis\xE9" "s) Tj"));
        EXPECT_TRUE(pdf.contains("/Subject (Lumestra3 - Bilan de groupe)"));
    }
    {
        EnregistreurMessages messages(ReponseMessage::Non);
        // Two exports one after the other, each with its own question: Btn_CSV writes the ranking
        // displayed, Btn_Export_CSV the general file. Their order fixes the indices of the
        // messages below.
        Bouton(&fenetre, "Btn_CSV")->click();
        Bouton(&fenetre, "Btn_Export_CSV")->click();
        ASSERT_EQ(messages.messages.size(), 2);
        EXPECT_TRUE(messages.messages.at(1).texte.startsWith(T("Bilans_Général_Lumestra3.csv a été créé")));
        EXPECT_EQ(LitExport(DossierDocuments + QStringLiteral("Bilan.csv")).count(QStringLiteral("\r\n")), 26);
        EXPECT_TRUE(QFile::exists(DossierDocuments + T("Bilans_Général_Lumestra3.csv")));
    }
    Bouton(&fenetre, "Btn_Quitter")->click();
    EXPECT_TRUE(TexteEchange.isEmpty());
}

// Both windows are used without being shown: click() needs an enabled button, not a visible one.
TEST_F(FenetresBilan, AnExportThatCannotBeWrittenIsAWarningAndTheOldFileStays)
{
    const QString chemin = Eleve(3);
    QFile ancien(DossierDocuments + QStringLiteral("Bilan.pdf"));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    TexteEchange = DemandeBilanEleve(chemin, T("Zoé"));
    Bilan_Histogramme fenetre;
    // The real folder is kept aside because the global is about to point to one that does not
    // exist, and the old file has to be read again at the end.
    const QString documents = DossierDocuments;
    DossierDocuments = documents + QStringLiteral("absent/");
    // The recorder would answer Yes to anything, so an empty ouverts proves that a failed export
    // opens nothing, whatever the answer.
    EnregistreurMessages messages(ReponseMessage::Oui);
    Bouton(&fenetre, "Btn_Imprimer")->click();
    Bouton(&fenetre, "Btn_CSV")->click();
    ASSERT_EQ(messages.messages.size(), 2);
    for (const MessageDemande& message : messages.messages) {
        EXPECT_EQ(message.icone, IconeMessage::Exclamation);
        EXPECT_TRUE(message.texte.contains(T("n'a pas pu être créé"))) << message.texte.toStdString();
        EXPECT_FALSE(message.texte.contains(T("a été créé"))) << message.texte.toStdString();
    }
    EXPECT_TRUE(ouverts.isEmpty());
    EXPECT_EQ(LitOctets(documents + QStringLiteral("Bilan.pdf")), QByteArray("ancien"));

    // The group window warns the same way.
    DossierDocuments = documents + QStringLiteral("absent/");
    ecole.Groupe(0, T("CM1 bleu"));
    Bilan groupe(nullptr, QDate(2016, 3, 28));
    // The typed date is the day before the first result, so all three count. Their average is
    // above zero, which the default statistic needs to keep the pupil in the ranking.
    Controle<QComboBox>(&groupe, QStringLiteral("Liste_jours"))->setEditText(QStringLiteral("29-02-2016"));
    Bouton(&groupe, "Btn_Actualiser")->click();
    ASSERT_EQ(groupe.Liste_Items().size(), 1);
    Bouton(&groupe, "Btn_CSV")->click();
    ASSERT_EQ(messages.messages.size(), 3);
    EXPECT_TRUE(messages.messages.last().texte.startsWith(T("Bilan.csv n'a pas pu être créé")));
}

// The whole path with the demonstration school and the real main window, without the fixture:
// choosing a pupil, adding results to his file, opening the window through its button, then
// printing from it.
TEST(RouteBilan, APupilOpensHisResultsFromTheMainWindowAndExportsThem)
{
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    // The font metrics the build lays out beside the program.
    for (const QFileInfo& police : QDir(QStringLiteral(LUMESTRA_POLICES)).entryInfoList(QDir::Files))
        d.ecrit(QStringLiteral("prog/Ressources/Fonts/") + police.fileName(), LitOctets(police.filePath()));
    // Registers the results windows, so that the main window's button has something to open.
    InscritFenetresBilans();
    QStringList ouverts;
    RemplaceOuvreurDocuments([&](const QString& c) { ouverts.append(c); return true; });

    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.chemin() + QStringLiteral("prog"), d.chemin() + QStringLiteral("docs"),
                                 d.chemin() + QStringLiteral("tmp/")}));
    fenetre.ClicPlace(0);
    auto* bilan = fenetre.findChild<QPushButton*>(QStringLiteral("Btn_Bilan"));
    ASSERT_NE(bilan, nullptr);
    EXPECT_FALSE(bilan->isEnabled());
    const QString eleve = fenetre.FichierEleveCourant;
    // The new lines are added after the pupil's own content, which must be kept. The dates differ
    // by a day so that the order of the rows is known: 2 December comes first and 1 December, with
    // 90, is row 1.
    ASSERT_TRUE(SauveFichierTexte(eleve, ChargeFichierTexte(eleve) + EcoleBilans::Ligne("20261201", "090", "lecture_chat.zip")
                                             + QStringLiteral("\r\n")
                                             + EcoleBilans::Ligne("20261202", "040", "lecture_eau.zip")
                                             + QStringLiteral("\r\n")));
    // The file was changed behind the window's back, so the state of the buttons has to be worked
    // out again before Btn_Bilan can be used.
    fenetre.TesteBoutons();
    ASSERT_TRUE(bilan->isEnabled());

    QString detail;
    bool vue = false;
    EnregistreurMessages messages(ReponseMessage::Oui);
    // Must be set up before the click that opens the window: that click does not return while the
    // modal window is open. The callback therefore has to do all the work inside it and end with
    // Btn_Quitter.
    QuandModale<Bilan_Histogramme>([&](Bilan_Histogramme* resultats) {
        vue = true;
        QTest::mouseClick(resultats->findChild<QLabel*>(QStringLiteral("Etiqu_1")), Qt::LeftButton);
        detail = resultats->findChild<QLabel*>(QStringLiteral("Etiq_Complet"))->text();
        resultats->findChild<QPushButton*>(QStringLiteral("Btn_Imprimer"))->click();
        resultats->findChild<QPushButton*>(QStringLiteral("Btn_Quitter"))->click();
    });
    bilan->click();
    RemplaceOuvreurDocuments({});
    // Without this check a window that never opened would only show up as empty texts further
    // down.
    EXPECT_TRUE(vue);
    EXPECT_TRUE(detail.startsWith(QStringLiteral("01/12/2026 - "))) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith(QStringLiteral("Score : 90%"))) << detail.toStdString();
    ASSERT_EQ(messages.messages.size(), 1);
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(ouverts.first().endsWith(QLatin1String("/Bilan.pdf")));
    EXPECT_TRUE(VerifieAvecLecteurs(ouverts.first()).contains(QStringLiteral("01/12/2026")));
    EXPECT_TRUE(TexteEchange.isEmpty());
}

TEST_F(FenetresBilan, EscClosesTheGroupResultsAndTheInstallationSettingsAsTheirReturnButtonDoes)
{
    ecole.Groupe(0, T("CM1 bleu"));
    // A value that is not empty, so that finding TexteEchange empty at the end shows that closing
    // the window cleared it.
    TexteEchange = QStringLiteral("00");
    Bilan bilan(nullptr, QDate(2016, 12, 5));
    DossiersInstall installation;
    // The list type is written out because the two addresses have different types and no common
    // one would be deduced from the braces.
    for (QDialog* fenetre : std::initializer_list<QDialog*>{&bilan, &installation}) {
        SCOPED_TRACE(fenetre->objectName().toStdString());
        fenetre->show();
        fenetre->activateWindow();
        // A window that is not active has no focus widget, so the key would have no target. The
        // next two checks make sure that the focus lies in this dialog and not in the other.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), fenetre);
        // The key goes to the focused child, as it would for a user, so the test also fails if
        // that control keeps Esc for itself.
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(fenetre->isVisible());
        EXPECT_EQ(fenetre->result(), QDialog::Rejected);
    }
    // Nothing applied: the results leave no answer, the folders no "chemins.txt".
    EXPECT_TRUE(TexteEchange.isEmpty());
    EXPECT_FALSE(QFile::exists(DossierAppli + QStringLiteral("chemins.txt")));
}

TEST_F(FenetresBilan, TheTeacherMenuOpensTheGroupResults)
{
    ecole.Groupe(0, T("CM1 bleu"));
    Eleve(3, 0, T("Zoé"));
    Eleve(5, 1, T("Léo"));
    InscritFenetresBilans();
    TexteEchange = QStringLiteral("00");
    Menu_Professeur menu;
    QStringList classement;
    // The ranking is copied into a local list before the window closes, since the comparison takes
    // place after the modal call has returned.
    QuandModale<Bilan>([&](Bilan* bilan) {
        bilan->findChild<QComboBox*>(QStringLiteral("Liste_jours"))->setEditText(QStringLiteral("29-02-2016"));
        bilan->findChild<QPushButton*>(QStringLiteral("Btn_Actualiser"))->click();
        classement = bilan->Liste_Items();
        bilan->findChild<QPushButton*>(QStringLiteral("Btn_Quitter"))->click();
    });
    menu.Btn_Choix_Click(3);
    // No statistic was chosen, so this is the average. Zoé has 0 + 4 + 8 = 12, or 1.2 points out
    // of 30 and 4 %; Léo has 0 + 4 + 8 + 12 + 16 = 40, or 4 points out of 50 and 8 %.
    EXPECT_EQ(classement, QStringList({T("  4% - soit 1.2 points sur 30 possibles - Zoé"),
                                       T("  8% - soit 4 points sur 50 possibles - Léo")}));
}

} // namespace
