/*
 * Drives an exercise window from its page description to the result it hands back, with ExoEssai
 * as the exercise type under test. Each test writes an XML description into a zip, puts the
 * request for it in the global TexteEchange, loads the window and presses its buttons. It then
 * reads the window's journal of calls, the counters in Deroulement() and the text left in
 * TexteEchange. That text, the folder globals and the media engine are shared state, so the
 * fixture or the test sets them before a window is built. Modal windows block the click that opens
 * them, so their answer is armed beforehand.
 */
#include "ExoEssai.h"

#include "core/Aleatoire.h"
#include "core/Aide.h"
#include "core/Dialogue.h"
#include "core/DocumentIMG.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "core/ModuleMultimedia.h"
#include "exercises/frame/Inscription.h"
#include "platform/LecteurMediaQt.h"
#include "support/FabriqueZip.h"
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <functional>
#include <memory>

namespace {

// One page of a page description.
struct EcranEssai {
    // The defaults make a counted exercise page with 4 items out of 4 found, a score of 100. The
    // tests name fields with designated initializers, which must follow the declaration order, so
    // moving a field stops them from compiling.
    bool exercice = true;
    bool comptee = true;
    const char* consigne = "";
    int items = 4;
    int trouves = 4;
    const char* autres = "";  // further keys, as XML
};

// Values go into the XML as they are, without escaping, so a caller must pass text that is already
// valid there. An empty list gives a description with parameters and no page.
QByteArray Description(const QList<EcranEssai>& ecrans, const char* parametres = "")
{
    QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Exercice><Parametres>") + parametres
        + "</Parametres>";
    for (const EcranEssai& e : ecrans) {
        xml += "<Ecran><Data.TypePage>" + QByteArray(e.exercice ? "Exercice" : "Document") + "</Data.TypePage>";
        xml += "<Flag.BilanComptabiliser>" + QByteArray(e.comptee ? "1" : "0") + "</Flag.BilanComptabiliser>";
        xml += "<Texte.Consigne>" + QByteArray(e.consigne) + "</Texte.Consigne>";
        xml += "<Data.Essai.Items>" + QByteArray::number(e.items) + "</Data.Essai.Items>";
        xml += "<Data.Essai.Trouves>" + QByteArray::number(e.trouves) + "</Data.Essai.Trouves>";
        // Extra keys come last in the page's element. A test uses them for what has no field of
        // its own, such as a sound file or the level form Data.Essai.TrouvesD.
        xml += QByteArray(e.autres) + "</Ecran>";
    }
    return xml + "</Exercice>";
}

class CadreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders are globals that outlive a test. Each test points them into its own
        // directory, so files left by one cannot be found by the next.
        DossierTampon = d.fichier(QStringLiteral("Tampon/"));
        DossierRessources = d.fichier(QStringLiteral("Ressources/"));
        DossierEtablissement.clear();
        QDir().mkpath(DossierTampon);
        for (const char* image : {"BtnT_Oui.gif", "BtnT_Non.gif", "LogoBilanActive.gif"})
            d.ecrit(QStringLiteral("Ressources/") + QLatin1String(image), Png());
        // Four bytes are enough here: the tests look for this path in the orders the engine
        // received, not for what is heard.
        d.ecrit(QStringLiteral("Ressources/transi01.wav"), "RIFF");
    }
    // Packs the description as Lu_Exercice.xml, followed by the other files, and returns the
    // request for that package. It does not touch TexteEchange: the caller assigns the result
    // before loading a window. The package name is fixed, so a second call in the same test reuses
    // the path of the first.
    QString Demande(const QByteArray& description, const QList<EntreeZip>& autres = {})
    {
        QList<EntreeZip> entrees{{"Lu_Exercice.xml", description}};
        entrees += autres;
        const QString paquet = d.fichier(QStringLiteral("essai.zip"));
        EcritZip(paquet, entrees);
        return DemandeExercice(paquet);
    }
    // Returns the window loaded but not shown. Tests that need the keyboard or the real focus call
    // show() and wait for activation themselves.
    std::unique_ptr<ExoEssai> Lance(const QByteArray& description, const TraitsType& traits = ExoEssai::TraitsEssai())
    {
        TexteEchange = Demande(description);
        auto fenetre = std::make_unique<ExoEssai>(nullptr, traits);
        fenetre->Charge();
        return fenetre;
    }
    // The pupil's check, then Btn_Suite.
    static void FinitPage(ExoEssai& f)
    {
        // The window may never have been shown, and isVisible() would then be false for its
        // children. isVisibleTo() asks whether the button would show with its window. A failed
        // ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(f.Btn_Vérifier->isVisibleTo(&f));
        f.Btn_Vérifier->click();
        ASSERT_TRUE(f.Btn_Suite->isVisibleTo(&f));
        f.Btn_Suite->click();
    }
    // filter() matches substrings, so this keeps the entries "LitEcran 0", "LitEcran 2" and so on,
    // in the order the pages were read. The number counts from zero.
    static QStringList Lectures(const ExoEssai& f) { return f.journal.filter(QStringLiteral("LitEcran")); }

    // Windows are locals of the test bodies, so they are destroyed before this directory and this
    // engine.
    DossierTest d;
    MoteurMediaFactice moteur;
};

} // namespace

// While the level question shows, no page has been read and the level is still empty. The choice
// sets the level, completes the title and only then reads the first page.
TEST_F(CadreTest, LevelChoiceOnlyWithDifferenciationInALevelType)
{
    const QByteArray avec = Description({{}, {}}, "<Flag.Differenciation>1</Flag.Differenciation>");

    auto f = Lance(avec);
    EXPECT_TRUE(f->Support_Niveau->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Deroulement().NiveauExercice, QString());
    EXPECT_TRUE(Lectures(*f).isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" - Essai"));
    EXPECT_EQ(f->journal.first(), QStringLiteral("PrépareFormulaire"));

    f->Btn_Niveau[1]->click();
    EXPECT_FALSE(f->Support_Niveau->isVisibleTo(f.get()));
    EXPECT_EQ(f->Deroulement().NiveauExercice, QStringLiteral("M"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" - Essai (Niveau Normal)"));
    EXPECT_EQ(Lectures(*f), QStringList{QStringLiteral("LitEcran 0")});
    EXPECT_EQ(f->Etiq_PageCourante->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Etiq_NbPages->text(), QStringLiteral("/2"));

    // The level frame is reached in level types only, and only with the switch.
    TraitsType sansNiveau = ExoEssai::TraitsEssai();
    sansNiveau.choixNiveau = false;
    // Two ways to miss one of the two conditions: the switch in a type without level choice, then
    // a level type without the switch. Both start at once at level "M", with no level in the
    // title.
    for (auto& [description, traits] : {std::pair{avec, sansNiveau}, std::pair{Description({{}, {}}), ExoEssai::TraitsEssai()}}) {
        auto g = Lance(description, traits);
        EXPECT_EQ(g->Deroulement().NiveauExercice, QStringLiteral("M"));
        EXPECT_EQ(g->windowTitle(), QStringLiteral(" - Essai"));
        EXPECT_EQ(Lectures(*g), QStringList{QStringLiteral("LitEcran 0")});
        // The frame may not exist in a type without level choice, so the pointer is tested before
        // use.
        if (g->Support_Niveau) {
            EXPECT_FALSE(g->Support_Niveau->isVisibleTo(g.get()));
        }
    }

    // "Difficile" takes the level forms of "D".
    auto h = Lance(Description({{.autres = "<Data.Essai.TrouvesD>1</Data.Essai.TrouvesD>"}},
                               "<Flag.Differenciation>1</Flag.Differenciation>"));
    h->Btn_Niveau[2]->click();
    EXPECT_EQ(h->windowTitle(), QStringLiteral(" - Essai (Niveau Difficile)"));
    FinitPage(*h);
    // The level form replaces the 4 found by default: 1 of 4 items gives 25, written on three
    // digits as "025".
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), TexteEchange), QStringLiteral("025"));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NIVEAU_REALISATION]"), TexteEchange), QStringLiteral("D"));
}

TEST_F(CadreTest, PagesFollowTheListAndTheLastOneEndsTheRun)
{
    const QByteArray description =
        Description({{.consigne = "un", .items = 4, .trouves = 4}, {.consigne = "deux", .items = 4, .trouves = 3},
                     {.consigne = "trois", .items = 8, .trouves = 6}},
                    "<Flag.OrdreAleatoire>1</Flag.OrdreAleatoire>");
    // A seed that shuffles the three pages into "010302".
    std::unique_ptr<ExoEssai> f;
    // The order depends on the seed, so seeds are tried until the wanted one comes up. Loading has
    // already taken the first page off the list, two digits per page: "010302" is seen here as
    // "0302". Testing f first forces one launch before the list is read.
    for (std::uint64_t graine = 1; !f || f->Deroulement().ListeEcrans != QStringLiteral("0302"); ++graine) {
        GraineAleatoire(graine);
        f = Lance(description);
    }
    // Taken after the loop, because each launch writes a new request into TexteEchange.
    const QString demande = TexteEchange;
    EXPECT_EQ(f->Image_Bilan->toolTip(), T("Cette page est comptabilisée dans le bilan."));
    EXPECT_FALSE(f->Image_Bilan->pixmap().isNull());
    FinitPage(*f);
    FinitPage(*f);
    // The list counts pages from 1 and the journal from 0, so 01, 03, 02 are read as 0, 2, 1.
    EXPECT_EQ(Lectures(*f), (QStringList{QStringLiteral("LitEcran 0"), QStringLiteral("LitEcran 2"), QStringLiteral("LitEcran 1")}));
    EXPECT_EQ(f->Etiq_PageCourante->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Etiq_NbPages->text(), QStringLiteral("/3"));
    // The last page shown: the next press ends the run.
    EXPECT_EQ(f->Etat(), EtatSuite::Terminer);
    EXPECT_EQ(TagDe(f->Btn_Suite), QStringLiteral("Terminer"));
    f->Btn_Vérifier->click();
    // The check of the last page only updates the counters. The result is written when Btn_Suite
    // is pressed, so until then the request is still there.
    EXPECT_EQ(TexteEchange, demande);
    f->Btn_Suite->click();

    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    // The pages score 100, 75 (6 of 8) and 75 (3 of 4): 250 over three pages is 83.3, handed back
    // as "083". The items are simply added: 4 + 8 + 4 = 16.
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), TexteEchange), QStringLiteral("083"));
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NB_ITEMS]"), TexteEchange), QStringLiteral("16"));
    const QString rapport = LitCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), TexteEchange);
    const qsizetype un = rapport.indexOf(T("Page n° 1\\i  - un\\i0"));
    const qsizetype deux = rapport.indexOf(T("Page n° 2\\i  - trois\\i0"));
    const qsizetype trois = rapport.indexOf(T("Page n° 3\\i  - deux\\i0"));
    // indexOf() gives -1 for a line that is not there. The first test catches that for "un", and
    // the rising order catches it for the other two. Pages are numbered as shown, not as
    // described, so "trois" is page 2.
    EXPECT_TRUE(un >= 0 && un < deux && deux < trois) << rapport.toStdString();
    // Nothing answers once the window has closed.
    f->Btn_Suite->click();
    EXPECT_EQ(Lectures(*f).size(), 3);
}

TEST_F(CadreTest, DocumentAndUncountedPages)
{
    // A document page first: shown with Btn_Suite, never started; the counted page after it is
    // the second page shown.
    auto f = Lance(Description({{.exercice = false}, {.consigne = "a"}, {.comptee = false, .items = 5}}));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Btn_Abandonner->isEnabled());
    EXPECT_FALSE(f->Btn_Passer->isEnabled());
    EXPECT_FALSE(f->journal.contains(QStringLiteral("Commencer")));
    f->Btn_Suite->click();
    // The heading line is in the report as soon as the counted page starts, before its check.
    EXPECT_TRUE(f->Deroulement().RapportExercice.contains(T("Page n° 2\\i  - a\\i0")));
    FinitPage(*f);
    // An uncounted page changes no counter but the items, and writes nothing.
    const QString rapport = f->Deroulement().RapportExercice;
    EXPECT_EQ(f->Image_Bilan->toolTip(), T("Cette page ne compte pas dans le bilan."));
    f->Btn_Vérifier->click();
    EXPECT_EQ(f->Deroulement().RapportExercice, rapport);
    // The counted page found 4 of 4, hence one page, a score of 100 and 4 right answers. The 9
    // items are its 4 plus the 5 of the uncounted page; the 4 the document page has by default are
    // not added.
    EXPECT_EQ(f->Deroulement().PagesComptees, 1);
    EXPECT_EQ(f->Deroulement().SommeScores, 100);
    EXPECT_EQ(f->Deroulement().NbJustes, 4);
    EXPECT_EQ(f->Deroulement().NbItems, 9);

    // Without a counted page, or without pages at all, "Terminer" hands back an empty text.
    for (const QByteArray& description : {Description({{.exercice = false}, {.comptee = false}}), QByteArray("<Exercice>")}) {
        // The second description is an element left open, without a page. Its window is in the
        // state Terminer from the start, so the loop below does not run.
        auto g = Lance(description);
        // Pressing Btn_Suite alone is enough to reach the last page here, as the only page before
        // it is a document. The last one may be an exercise and is then checked before the run
        // ends.
        while (g->Etat() != EtatSuite::Terminer)
            g->Btn_Suite->click();
        if (g->Btn_Vérifier->isVisibleTo(g.get()))
            g->Btn_Vérifier->click();
        ASSERT_TRUE(g->Btn_Suite->isVisibleTo(g.get()));
        g->Btn_Suite->click();
        EXPECT_EQ(TexteEchange, QString());
        EXPECT_FALSE(g->isVisible());
    }
}

TEST_F(CadreTest, AHundredPagesRunTheirFirstNinetyNine)
{
    // The page list holds two digits per page, which go no further than 99. The hundredth page is
    // neither counted in the total nor shown.
    auto f = Lance(Description(QList<EcranEssai>(100, EcranEssai{.exercice = false})));
    EXPECT_EQ(f->Etiq_NbPages->text(), QStringLiteral("/99"));
    while (f->Etat() != EtatSuite::Terminer)
        f->Btn_Suite->click();
    EXPECT_EQ(f->Deroulement().NumeroEcran, 99);
    EXPECT_EQ(f->Etiq_PageCourante->text(), QStringLiteral("99"));
}

TEST_F(CadreTest, AbandonLeavesAnEmptyExchangeText)
{
    auto f = Lance(Description({{}}));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_EQ(f->Etat(), EtatSuite::Terminer);  // a one-page run

    QString question;
    // Armed before the click, because click() does not return until the question has been
    // answered. The text of the question is copied out for the check that follows.
    RepondDialogue("Btn_Droit", &question);
    f->Btn_Abandonner->click();
    // The message window leaves its answer in TexteEchange, over the request. After "Non" the run
    // goes on with "droit" in there.
    EXPECT_EQ(TexteEchange, QStringLiteral("droit"));
    EXPECT_EQ(LitCle(QStringLiteral("[TEXTE]"), question), QStringLiteral("Vous voulez abandonner cet exercice ?"));
    EXPECT_FALSE(f->journal.contains(QStringLiteral("MasqueEcran")));
    EXPECT_FALSE(f->Btn_Suite->isVisible());
    EXPECT_TRUE(f->Btn_Abandonner->isEnabled());

    RepondDialogue("Btn_Gauche");
    f->Btn_Abandonner->click();
    EXPECT_TRUE(f->journal.contains(QStringLiteral("MasqueEcran")));
    EXPECT_TRUE(f->PageFermee());
    EXPECT_FALSE(f->Btn_Abandonner->isEnabled());
    EXPECT_FALSE(f->Btn_Vérifier->isVisible());
    // The abandon reuses Btn_Suite with another tag: the press that would have ended the run with
    // "Terminer" now leaves it with "Quitter", an empty text and a rejected result.
    EXPECT_EQ(TagDe(f->Btn_Suite), QStringLiteral("Quitter"));
    EXPECT_TRUE(f->Btn_Suite->isVisible());
    EXPECT_EQ(f->focusWidget(), f->Btn_Suite);

    // A page had counted, yet nothing is handed back.
    f->Btn_Suite->click();
    EXPECT_EQ(TexteEchange, QString());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
}

// A give-up is judged like a check in which nothing was found. The first page would have scored
// 100 if checked, so its zeros can only come from the give-up.
TEST_F(CadreTest, GiveUpOnCountedAndUncountedPages)
{
    auto f = Lance(Description({{.items = 4, .trouves = 4}, {.comptee = false}, {}}, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
    ASSERT_TRUE(f->Btn_Passer->isEnabled());
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_TRUE(f->journal.contains(QStringLiteral("Vérifier Passer")));
    // What was not found scores nothing; the page ends as after a check.
    EXPECT_EQ(f->Deroulement().SommeScores, 0);
    EXPECT_EQ(f->Deroulement().NbJustes, 0);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(
        LigneAbandon() + T("A trouver : 4 - Trouvés : 0 - Erreurs : 0\\par \r\n")));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_EQ(f->Etat(), EtatSuite::Suite);

    f->Btn_Suite->click();
    // A copy, since the window goes on changing its own counters while the next page is given up.
    const DeroulementExercice avant = f->Deroulement();
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Deroulement().SommeScores, avant.SommeScores);
    EXPECT_EQ(f->Deroulement().NbFaux, avant.NbFaux);
    EXPECT_EQ(f->Deroulement().PagesComptees, 1);
    // The give-up of an uncounted page adds no result line, so the report does not end with one.
    EXPECT_FALSE(f->Deroulement().RapportExercice.endsWith(T("Erreurs : 0\\par \r\n")));

    // "Non" leaves the page as it was.
    f->Btn_Suite->click();
    // Emptied just before the click, so that a journal still empty afterwards proves that "Non"
    // called nothing in the type.
    f->journal.clear();
    RepondDialogue("Btn_Droit");
    f->Btn_Passer->click();
    EXPECT_TRUE(f->journal.isEmpty());
    EXPECT_TRUE(f->Btn_Passer->isEnabled());

    // The give-up entry and who shows Btn_Suite come from the type's row.
    TraitsType finale = ExoEssai::TraitsEssai();
    finale.abandon = EntreeAbandon::VerificationFinale;
    finale.suiteApresAbandon = true;
    auto g = Lance(Description({{}, {}}, "<Flag.PasserEcran>1</Flag.PasserEcran>"), finale);
    RepondDialogue("Btn_Gauche");
    g->Btn_Passer->click();
    EXPECT_EQ(g->journal.filter(QStringLiteral("Passer")).size(), 1);
    // The two entries must be neighbours: the final check runs first and the give-up's judgement
    // comes right after it.
    EXPECT_EQ(g->journal.indexOf(QStringLiteral("VerificationFinale")) + 1, g->journal.indexOf(T("Vérifier Passer")));
    EXPECT_TRUE(g->Btn_Suite->isVisibleTo(g.get()));

    // Without the switch the give-up stays off.
    auto h = Lance(Description({{}}));
    EXPECT_FALSE(h->Btn_Passer->isEnabled());
}

TEST_F(CadreTest, APageEndsOnEveryPageAndAGiveUpAfterItsEndDoesNothing)
{
    auto f = Lance(Description({{.comptee = false}, {}}, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
    EXPECT_FALSE(f->PageFermee());
    f->Btn_Vérifier->click();
    EXPECT_TRUE(f->PageFermee());  // an uncounted page ends too
    f->Btn_Suite->click();
    EXPECT_FALSE(f->PageFermee());

    // The page ends while the give-up question shows: "Oui" then judges nothing.
    QuandModale<Dialogue>([&f](Dialogue* question) {
        f->Btn_Vérifier->click();
        question->findChild<QPushButton*>(QStringLiteral("Btn_Gauche"))->click();
    });
    f->journal.clear();
    f->Btn_Passer->click();
    // The filter would keep "Vérifier Passer" as well, so a single plain "Vérifier" shows that the
    // give-up judged nothing. The 100 comes from that one check, the first page being uncounted.
    EXPECT_EQ(f->journal.filter(QStringLiteral("Vérifier")), QStringList{QStringLiteral("Vérifier")});
    EXPECT_EQ(f->Deroulement().SommeScores, 100);
}

TEST_F(CadreTest, EscClosesAndLeavesTheExchangeText)
{
    auto f = Lance(Description({{}}, "<Flag.Differenciation>1</Flag.Differenciation>"));
    const QString demande = TexteEchange;
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // A window may have no focused control, here while the level choice shows. The key then goes
    // to the window itself.
    QTest::keyClick(f->focusWidget() ? f->focusWidget() : f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(TexteEchange, demande);

    // After a confirmed abandon, the answer of the message window stays.
    auto g = Lance(Description({{}}));
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    RepondDialogue("Btn_Gauche");
    g->Btn_Abandonner->click();
    QTest::keyClick(g->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(g->isVisible());
    // Esc leaves the text as it stands, here the answer "gauche". Leaving with Btn_Suite after an
    // abandon empties it instead.
    EXPECT_EQ(TexteEchange, QStringLiteral("gauche"));

    // A type with its own keyboard handles Esc itself.
    TraitsType propre = ExoEssai::TraitsEssai();
    propre.clavierPropre = true;
    auto h = Lance(Description({{}}), propre);
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.get()));
    // Sent to the input field, so the key passes through the window's usual handling of Esc. The
    // window staying open shows that the type's row turned this off.
    QTest::keyClick(h->Saisie_Essai, Qt::Key_Escape);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(CadreTest, EnterChecksOnlyAChangedAnswerAndArrowsMoveTheFocus)
{
    auto f = Lance(Description({{}, {}}));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // count() compares whole entries, unlike filter(), so a "Vérifier Passer" would not be
    // included.
    const auto verifications = [&] { return f->journal.count(QStringLiteral("Vérifier")); };

    // On the page as it showed, Enter does nothing wherever the focus stands, "Vérifier"
    // included: no check, no focus walk, nothing typed.
    for (QWidget* controle : {static_cast<QWidget*>(f->Saisie_Essai), static_cast<QWidget*>(f->Liste_Essai),
                              static_cast<QWidget*>(f->Btn_Vérifier)}) {
        controle->setFocus();
        for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(controle, touche);
        EXPECT_EQ(QApplication::focusWidget(), controle) << controle->objectName().toStdString();
    }
    EXPECT_EQ(verifications(), 0);
    EXPECT_EQ(f->Saisie_Essai->text(), QString());
    EXPECT_EQ(f->Liste_Essai->currentRow(), 0);

    // Once the answer changed, Enter checks; "Suite" then has the focus, and Enter presses it.
    f->Saisie_Essai->setFocus();
    QTest::keyClick(f->Saisie_Essai, Qt::Key_A);
    QTest::keyClick(f->Saisie_Essai, Qt::Key_Return);
    EXPECT_EQ(verifications(), 1);
    ASSERT_EQ(QApplication::focusWidget(), f->Btn_Suite);
    QTest::keyClick(f->Btn_Suite, Qt::Key_Return);
    EXPECT_EQ(f->Etiq_PageCourante->text(), QStringLiteral("2"));

    // "Vérifier" pressed with Space checks the page as it stands.
    f->Btn_Vérifier->setFocus();
    // The answer typed on the first page does not carry over: on the new page Enter is without
    // effect again, even on this button, and the count stays at 1.
    QTest::keyClick(f->Btn_Vérifier, Qt::Key_Return);
    EXPECT_EQ(verifications(), 1);
    QTest::keyClick(f->Btn_Vérifier, Qt::Key_Space);
    EXPECT_EQ(verifications(), 2);

    // The down arrow acts on the list and moves the focus too; left goes back. Up and down only
    // in a type whose row says so.
    auto g = Lance(Description({{}}));
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    g->Liste_Essai->setFocus();
    QTest::keyClick(g->Liste_Essai, Qt::Key_Down);
    // Lets pending events run before the focus is read, so that a move made after the key press is
    // seen too.
    QCoreApplication::processEvents();
    // The list still gets the key: its row goes from 0 to 1 although the focus leaves it.
    EXPECT_EQ(g->Liste_Essai->currentRow(), 1);
    EXPECT_NE(QApplication::focusWidget(), g->Liste_Essai);
    g->Liste_Essai->setFocus();
    QTest::keyClick(g->Liste_Essai, Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), g->Saisie_Essai);
    TraitsType hautBas = ExoEssai::TraitsEssai();
    hautBas.fleches = Fleches::HautBas;
    auto h = Lance(Description({{}}), hautBas);
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.get()));
    h->Liste_Essai->setFocus();
    // With Fleches::HautBas the right arrow no longer moves the focus, so it stays on the list.
    QTest::keyClick(h->Liste_Essai, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), h->Liste_Essai);
}

// A restart takes the page back to its waiting state, with Btn_Commencer shown, and does not read
// it again. On a counted page each restart leaves one line in the report.
TEST_F(CadreTest, RestartOfACountedPageShownFirst)
{
    auto f = Lance(Description({{.items = 3, .autres = "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>"},
                                {.comptee = false, .autres = "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>"}}));
    EXPECT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
    f->Btn_Commencer->click();
    EXPECT_TRUE(f->Btn_Recommencer->isEnabled());
    const QString rapport = f->Deroulement().RapportExercice;
    for (int fois = 1; fois <= 2; ++fois) {
        f->Btn_Recommencer->click();
        EXPECT_TRUE(f->Btn_Commencer->isVisibleTo(f.get()));
        EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
        f->Btn_Commencer->click();
    }
    EXPECT_EQ(f->Deroulement().RapportExercice, rapport + LigneRecommencee() + LigneRecommencee());
    // The items are added at each start: one start and two restarts of 3 items make 9. The page
    // itself is counted once.
    EXPECT_EQ(f->Deroulement().NbItems, 9);
    EXPECT_EQ(f->Deroulement().PagesComptees, 1);
    EXPECT_EQ(Lectures(*f).size(), 1);

    // On a page that does not count, no line.
    FinitPage(*f);
    f->Btn_Commencer->click();
    // Taken after the second page has started, so that the comparison covers the restart alone.
    const QString avant = f->Deroulement().RapportExercice;
    f->Btn_Recommencer->click();
    EXPECT_EQ(f->Deroulement().RapportExercice, avant);

    // The other rows: usable on every exercise page, or the type's own restart.
    TraitsType toujours = ExoEssai::TraitsEssai();
    toujours.recommencer = Recommencer::CadreToujours;
    // The temporary window lives until the end of this statement, long enough for the button to be
    // read.
    EXPECT_TRUE(Lance(Description({{}}), toujours)->Btn_Recommencer->isEnabled());
    TraitsType propre = ExoEssai::TraitsEssai();
    propre.recommencer = Recommencer::ParLeType;
    auto g = Lance(Description({{}}), propre);
    EXPECT_FALSE(g->Btn_Recommencer->isEnabled());  // the type enables it
    // Called directly, because click() does nothing on a disabled button.
    g->Btn_Recommencer_Click();
    EXPECT_EQ(g->journal.last(), QStringLiteral("Recommence"));
}

TEST_F(CadreTest, InstructionSoundOrTransi)
{
    // Does the work of Lance with a sound file added to the package. The orders are cleared before
    // loading, so that they hold only what this page played.
    auto f = [&](const char* autres, bool silence = false) {
        TraitsType traits = ExoEssai::TraitsEssai();
        traits.litSilence = silence;
        moteur.ordres.clear();
        TexteEchange = Demande(Description({{.autres = autres}}), {{"Sons/Consigne.mp3", "ID3"}});
        auto g = std::make_unique<ExoEssai>(nullptr, traits);
        g->Charge();
        return g;
    };
    // The description writes this path with a backslash and in another case, "sons\consigne.MP3".
    // The sound must still be found, under the name it has in the package.
    const QString consigne = DossierTampon + QStringLiteral("Sons/Consigne.mp3");
    const QString transi = DossierRessources + QStringLiteral("transi01.wav");
    // SilenceM silences the page at level "M", which a run without level choice takes. It has
    // effect only in a type that reads it (litSilence), so the first window below plays the
    // instruction in spite of it.
    const char* avecSon = "<Data.ConsigneSonore.Fichier>sons\\consigne.MP3</Data.ConsigneSonore.Fichier>"
                          "<Flag.SilenceM>1</Flag.SilenceM>";

    auto g = f(avecSon);
    EXPECT_TRUE(moteur.ordres.join(QLatin1Char('\n')).contains(consigne));
    EXPECT_TRUE(g->Btn_ConsigneOrale->isEnabled());
    moteur.ordres.clear();
    g->Btn_ConsigneOrale->click();
    EXPECT_TRUE(moteur.ordres.join(QLatin1Char('\n')).contains(consigne));

    // Without an instruction sound, or on a page silenced at the level: "transi".
    for (const bool silence : {false, true}) {
        auto h = f(silence ? avecSon : "", silence);
        const QString ordres = moteur.ordres.join(QLatin1Char('\n'));
        EXPECT_TRUE(ordres.contains(transi));
        EXPECT_FALSE(ordres.contains(consigne));
        EXPECT_FALSE(h->Btn_ConsigneOrale->isEnabled());
    }
}

// The page's spoken instruction, waited for before its item sound, with a header that says a byte
// rate of 1: 300 ms of samples that the header makes last 80 minutes. The channel never waits on
// what the header says (it refuses a byte rate that does not go with the samples), so the page is
// soon ready and the pupil's give-up is answered.
TEST_F(CadreTest, AnInstructionWhoseHeaderLiesLastsWhatItPlays)
{
    QByteArray consigne = SonWav(300);
    // The byte rate is the little-endian 32-bit field at offset 28 of a standard WAV header. Only
    // the header changes; the samples still last 300 ms.
    qToLittleEndian<quint32>(1, consigne.data() + 28);
    // The sounds play in silence for their length, as on a machine without sound.
    MoteurMediaQt canal(nullptr, [] { return std::make_unique<LecteurMediaQt>(false); });
    // Charge() must use the real channel, whose waiting is under test. The channel is declared
    // before the window, so it is destroyed after it.
    RemplaceMoteurMedia(&canal);
    TexteEchange = Demande(Description({{.autres = "<Data.ConsigneSonore.Fichier>sons\\consigne.wav</Data.ConsigneSonore.Fichier>"
                                                  "<Data.Essai.Son.Fichier>sons\\item.wav</Data.Essai.Son.Fichier>"}},
                                       "<Flag.PasserEcran>1</Flag.PasserEcran>"),
                           {{"Sons/consigne.wav", consigne}, {"Sons/item.wav", SonWav(100)}});
    auto f = std::make_unique<ExoEssai>();
    // Should the wait outlast the sound by far, Esc ends it, and the run with it.
    bool echap = false;
    // The timer can fire during Charge() because the wait runs events. It is declared after echap
    // and f, which its handler uses by reference, so it is destroyed before them.
    QTimer secours;
    secours.setSingleShot(true);
    QObject::connect(&secours, &QTimer::timeout, [&echap, &f] {
        echap = true;
        QTest::keyClick(f.get(), Qt::Key_Escape);
    });
    secours.start(30000);
    f->Charge();
    secours.stop();
    // The fixture's engine is put back before the first ASSERT. A failure there returns from the
    // test and destroys the local channel, which must not stay in use.
    RemplaceMoteurMedia(&moteur);
    EXPECT_FALSE(echap) << "the instruction was waited for far beyond its 300 ms";
    f->show();
    RepondDialogue("Btn_Gauche");
    ASSERT_TRUE(f->Btn_Passer->isEnabled());
    f->Btn_Passer->click();
    EXPECT_TRUE(f->journal.contains(QStringLiteral("Vérifier Passer")));
    EXPECT_TRUE(f->isVisible());
}

// A page's instruction waited for (it never ends here): Esc or the close box ends the wait at
// once, and the run with it, as an abandon does: nothing is recorded.
TEST_F(CadreTest, EscOrTheCloseBoxDuringAWaitedInstructionEndsTheRun)
{
    // Ten minutes in milliseconds, far beyond the test's own limits, so the wait cannot end by
    // itself.
    moteur.longueur = 600000;
    const char* sons = "<Data.ConsigneSonore.Fichier>sons\\consigne.wav</Data.ConsigneSonore.Fichier>"
                       "<Data.Essai.Son.Fichier>sons\\item.wav</Data.Essai.Son.Fichier>";
    for (const bool fermeture : {false, true}) {
        // The document page comes first so that the window can be loaded, shown and activated
        // without waiting. The instruction belongs to the second page, reached by the click on
        // Btn_Suite.
        TexteEchange = Demande(Description({{.exercice = false}, {.autres = sons}}),
                               {{"Sons/consigne.wav", SonWav(100)}, {"Sons/item.wav", SonWav(100)}});
        const QString demande = TexteEchange;
        auto f = std::make_unique<ExoEssai>();
        f->Charge();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        // While the instruction plays: clicks are dropped, then Esc or the close box.
        QTimer guet;
        // The click on Btn_Suite is held up by the wait, so the keys and clicks must come from a
        // timer. It polls every 5 ms until the channel plays, then stops itself, so that it acts
        // only once.
        QObject::connect(&guet, &QTimer::timeout, [&] {
            if (moteur.modes.value(AliasCanalSon) != QLatin1String("playing"))
                return;
            guet.stop();
            QTest::mouseClick(f->Btn_Abandonner, Qt::LeftButton);
            if (fermeture)
                f->close();
            else
                QTest::keyClick(f->focusWidget() ? f->focusWidget() : f.get(), Qt::Key_Escape);
        });
        guet.start(5);
        moteur.ordres.clear();
        // Were the click not dropped, the abandon's question would come up and change the exchange text.
        RepondDialogue("Btn_Droit");
        f->Btn_Suite->click();
        EXPECT_TRUE(moteur.ordres.contains(QStringLiteral("Ouvre canal_son %1 MPEGVideo").arg(DossierTampon + QStringLiteral("Sons/item.wav"))))
            << fermeture << ": the page goes on without waiting";
        // The window may close a little after the click returns, hence a bounded wait rather than
        // a direct check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 5000)) << fermeture;
        EXPECT_EQ(f->result(), QDialog::Rejected) << fermeture;
        // The request unchanged proves two things: the click on Btn_Abandonner was dropped, as the
        // armed answer would have left "droit", and the closed run recorded no result.
        EXPECT_EQ(TexteEchange, demande) << fermeture;
    }
}

// Goes through the registry, as a real launch does. LanceFenetreExercice() returns only after the
// window has closed, so the handler that plays the pupil is set up first.
TEST_F(CadreTest, RegisteredTypeRunsModallyAndIsDeletedAfterItCloses)
{
    InscritExercicesCadre();
    InscritTypeCadre<ExoEssai>(QStringLiteral("ExoEssai"));
    TexteEchange = Demande(Description({{.items = 2, .trouves = 1}}));
    // A QPointer becomes null when its object is destroyed, which is how the test sees that the
    // window was deleted after the run.
    QPointer<ExoEssai> fenetre;
    QuandModale<ExoCommun>([&fenetre](ExoCommun* modale) {
        fenetre = dynamic_cast<ExoEssai*>(modale);
        ASSERT_TRUE(fenetre);
        // The check of the last page presses Btn_Suite itself.
        fenetre->suiteDansVerifier = true;
        fenetre->Btn_Vérifier->click();
    });
    EXPECT_TRUE(LanceFenetreExercice(QStringLiteral("ExoEssai"), nullptr));
    EXPECT_TRUE(fenetre.isNull());
    // 1 of 2 items found gives 50, written "050".
    EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), TexteEchange), QStringLiteral("050"));
    // The registry outlives the test, so the entry is replaced by an empty one.
    InscritExercice(QStringLiteral("ExoEssai"), {});
}

TEST_F(CadreTest, HelpShowsTheTextPlaysTheSoundAndCountsOnCountedPages)
{
    // The same help is opened on a counted and on an uncounted page. It shows and plays in both,
    // but only the counted page raises NbAides.
    for (const bool comptee : {true, false}) {
        TexteEchange = Demande(Description({{.comptee = comptee,
                                             .autres = "<Data.AideSonore.Fichier>aide.wav</Data.AideSonore.Fichier>"
                                                       "<Data.AideRTF.Fichier>aide.rtf</Data.AideRTF.Fichier>"}}),
                               {{"aide.wav", "RIFF"}, {"aide.rtf", "{\\rtf1 Aide}"}});
        ExoEssai f;
        f.Charge();
        // The page may wait for its start; it is then started, so that the help button can be
        // used.
        if (f.Btn_Commencer->isVisibleTo(&f))
            f.Btn_Commencer->click();
        ASSERT_TRUE(f.Btn_Aide->isEnabled());
        bool aideVue = false;
        QuandModale<aide>([&aideVue](aide* fenetre) {
            aideVue = true;
            EXPECT_TRUE(TexteEchange.contains(QLatin1String("[CHFICHIER_TEXTE_RTF]")));
            // Closes the modal help window; without this the click on Btn_Aide would not return.
            fenetre->reject();
        });
        moteur.ordres.clear();
        f.Btn_Aide->click();
        EXPECT_TRUE(aideVue);
        EXPECT_FALSE(moteur.ordres.filter(QStringLiteral("aide.wav")).isEmpty());
        EXPECT_EQ(f.Deroulement().NbAides, comptee ? 1 : 0);
    }
}

// The zoom button exists because the type's row asks for it, and its state depends on the picture
// displayed. Icones_Actives() is called after each AfficheImage() here, before the button is read.
TEST_F(CadreTest, ALargePageImageZooms)
{
    TraitsType traits = ExoEssai::TraitsEssai();
    traits.boutonZoom = true;
    traits.litImage = true;
    TexteEchange = Demande(Description({{.autres = "<Data.ImageFichier>images\\grande.png</Data.ImageFichier>"}}),
                           {{"images/grande.png", Png(QSize(300, 200))}, {"petite.png", Png()}});
    ExoEssai f(nullptr, traits);
    f.Charge();
    ASSERT_TRUE(f.Btn_ZoomImage);
    // The path comes from the loaded page, which turned "images\grande.png" into the file taken
    // from the package.
    f.AfficheImage(f.Page().image.chemin);
    f.Icones_Actives(true);
    EXPECT_TRUE(f.Apercu->isVisibleTo(&f));
    ASSERT_TRUE(f.Btn_ZoomImage->isEnabled());
    bool vue = false;
    QuandModale<DocumentIMG>([&vue](DocumentIMG* fenetre) {
        vue = true;
        fenetre->reject();
    });
    f.Btn_ZoomImage->click();
    EXPECT_TRUE(vue);

    // A small picture is fitted but not worth a zoom; a page reset clears it.
    f.AfficheImage(DossierTampon + QStringLiteral("petite.png"));
    f.Icones_Actives(true);
    EXPECT_FALSE(f.Btn_ZoomImage->isEnabled());
    // The reset hides the preview even though a picture was on display just before.
    f.EcranInitialiser();
    EXPECT_FALSE(f.Apercu->isVisibleTo(&f));
}
