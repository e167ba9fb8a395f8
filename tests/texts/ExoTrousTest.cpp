// The gap-fill window offscreen: checks, give-up, the pile of labels in both label modes, the
// show-first view with its restart, and a page without hole.
#include "EssaiTextes.h"

#include "core/Aleatoire.h"
#include "core/Couleurs.h"
#include "core/Globals.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoTrous.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The usual path through a test is request, window, filled holes, Verifie, Termine, and then the
// score and report read back with Bilan. The helpers find buttons by object name and reach holes
// and labels through SaisieTrou and EtiqTrou. Those lists count from 0 while the accessible names
// count from 1, so "Trou 1" is hole 0.
class ExoTrousTest : public TexteTest {
protected:
    // The request has to be set before the window is built and loaded, and the window is shown
    // last. The caller owns the window, which is destroyed at the end of the test.
    std::unique_ptr<ExoTrous> Lance(const QList<QByteArray>& ecrans)
    {
        Demande(Description(ecrans));
        auto exo = std::make_unique<ExoTrous>();
        exo->Charge();
        exo->show();
        return exo;
    }
    // Names go through UTF-8 because of accents such as in "Btn_Vérifier". findChild gives null
    // for an unknown name and the other helpers dereference the result, so nom must be the object
    // name of an existing button.
    static QPushButton* Bouton(ExoTrous& exo, const char* nom)
    {
        return exo.findChild<QPushButton*>(QString::fromUtf8(nom));
    }
    // isVisibleTo tells whether the button would show if the window did, so the answer does not
    // depend on the window itself being on screen.
    static bool Visible(ExoTrous& exo, const char* nom) { return Bouton(exo, nom)->isVisibleTo(&exo); }
    // setText cuts the text at the maxLength of the hole. It sends no key events and also works on
    // a read-only field, so it does not prove that a pupil could type there.
    static void Tape(ExoTrous& exo, int trou, const char* texte)
    {
        exo.SaisieTrou[trou]->setText(QString::fromUtf8(texte));
    }
    // click() works on a hidden button too, hence the visibility is asserted first. A failed
    // ASSERT leaves only this helper; the test that called it goes on.
    static void Verifie(ExoTrous& exo)
    {
        ASSERT_TRUE(Visible(exo, "Btn_Vérifier"));
        Bouton(exo, "Btn_Vérifier")->click();
    }
    // "Suite" shows once every hole of the page is settled, found or given up. After the last page
    // this click is what makes the results available to Bilan.
    static void Termine(ExoTrous& exo)
    {
        ASSERT_TRUE(Visible(exo, "Btn_Suite"));
        Bouton(exo, "Btn_Suite")->click();
    }
    static QString Rapport() { return Bilan("[BILAN.RAPPORT_RTF]"); }
    // The event goes straight to w, even if another widget covers it. What really lies on top of a
    // pile is therefore tested with childAt, not with a click.
    static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
};

// Where a label is, in the window.
QPoint Place(QWidget* w) { return w->geometry().topLeft(); }

} // namespace

// Three holes and three checks: "lit" is missed twice and then found, while the two other holes
// are settled at the first check.
TEST_F(ExoTrousTest, AHoleWrongAtTwoChecksCountsTwiceThenThePageCompletes)
{
    auto exo = Lance({Ecran("<Texte.Exercice>" + Xml("Le <chat> de l'<élève> dort sur le <lit>.")
                            + "</Texte.Exercice><Flag.ToleranceAccents>1</Flag.ToleranceAccents>")});
    ASSERT_EQ(exo->SaisieTrou.size(), 3);
    EXPECT_EQ(exo->SaisieTrou[0]->accessibleName(), T("Trou 1"));
    EXPECT_EQ(exo->SaisieTrou[0]->maxLength(), 5);  // the longest answer
    Tape(*exo, 0, "chat");
    // The missing accents are accepted because the page sets Flag.ToleranceAccents.
    Tape(*exo, 1, "eleve");
    EXPECT_FALSE(Visible(*exo, "Btn_Vérifier"));  // a hole is still blank
    Tape(*exo, 2, "banc");
    Verifie(*exo);
    // The right holes are judged: the authored spelling, green, read-only.
    EXPECT_EQ(exo->SaisieTrou[1]->text(), T("élève"));
    EXPECT_TRUE(exo->SaisieTrou[1]->isReadOnly());
    EXPECT_EQ(exo->SaisieTrou[1]->palette().color(QPalette::Text), CouleurPalette(2));
    // A wrong hole is emptied and stays writable, so it must be filled again before the next
    // check.
    EXPECT_EQ(exo->SaisieTrou[2]->text(), QString());
    EXPECT_FALSE(exo->SaisieTrou[2]->isReadOnly());
    EXPECT_FALSE(Visible(*exo, "Btn_Suite"));
    // A judged hole narrows to its text.
    EXPECT_LT(exo->SaisieTrou[0]->width(), exo->SaisieTrou[2]->width());

    // The same wrong word again is a new error with its own report line: failures are counted per
    // check, not per hole.
    Tape(*exo, 2, "banc");
    Verifie(*exo);
    Tape(*exo, 2, "lit");
    Verifie(*exo);
    Termine(*exo);
    // N is 3 and E is 2, so the page gives (3 - 2) / 3 = 33.3, written on three digits as 033.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("033"));
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("3"));
    EXPECT_EQ(Bilan("[BILAN.NB_FAUX]"), T("2"));
    EXPECT_EQ(Rapport().count(T(" ===> Erreur sur :\\cf1  banc\\cf0\\par ")), 2);
    EXPECT_TRUE(Rapport().contains(T("A trouver : 3 - Trouvés : 3 - Erreurs : 2\\par ")));
}

TEST_F(ExoTrousTest, TheGiveUpJudgesBlankAndWrongHolesAndKeepsTheJudgedOnes)
{
    // Five holes cover the possible states at a give-up: found earlier (0 and 3), blank (1), right
    // but not checked (2) and wrong (4).
    auto exo = Lance({Ecran("<Texte.Exercice>" + Xml("<un> <deux> <trois> <quatre> <cinq>") + "</Texte.Exercice>")});
    for (const auto& [trou, texte] : {std::pair{0, "un"}, {1, "dos"}, {2, "tres"}, {3, "quatre"}, {4, "cinc"}})
        Tape(*exo, trou, texte);
    Verifie(*exo);
    // Hole 1 stays blank, hole 2 is right but not judged yet, hole 4 wrong again.
    Tape(*exo, 2, "trois");
    Tape(*exo, 4, "sept");
    // The answer to the dialog is prepared first, because the click on "Btn_Passer" is what opens
    // it.
    RepondDialogue("Btn_Gauche");
    Bouton(*exo, "Btn_Passer")->click();
    EXPECT_EQ(exo->SaisieTrou[1]->text(), T("deux"));
    EXPECT_EQ(exo->SaisieTrou[4]->text(), T("cinq"));
    // Colour 12 marks an answer supplied by the window and colour 2 one found by the pupil. Hole 2
    // gets colour 2 although only the give-up judged it.
    EXPECT_EQ(exo->SaisieTrou[1]->palette().color(QPalette::Text), CouleurPalette(12));
    EXPECT_EQ(exo->SaisieTrou[4]->palette().color(QPalette::Text), CouleurPalette(12));
    EXPECT_EQ(exo->SaisieTrou[2]->palette().color(QPalette::Text), CouleurPalette(2));
    EXPECT_EQ(exo->SaisieTrou[0]->palette().color(QPalette::Text), CouleurPalette(2));
    Termine(*exo);
    // N 5, E 3 at the check and 2 at the give-up: (5 - 5) / 5.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // "un" and "quatre" were found at the check, "trois" at the give-up.
    EXPECT_EQ(Bilan("[BILAN.NB_JUSTES]"), T("3"));
    // Wrong words take one line per judging, in hole order, and omissions follow. Hole 4 held
    // "sept", so it is an error and not an omission. The total is 3 at the check + 1 wrong + 1
    // omitted = 5.
    const QString attendu = T(" ===> Erreur sur :\\cf1  dos - tres - cinc\\cf0\\par ¬"
                              " ===> Erreur sur :\\cf1  sept\\cf0\\par ¬"
                              " ===> Oubli sur :\\cf1  deux\\cf0\\par ¬"
                              " ===> \\cf1  Abandon sur cette feuille\\cf0\\par ¬"
                              "A trouver : 5 - Trouvés : 3 - Erreurs : 5\\par ¬");
    EXPECT_TRUE(Rapport().contains(attendu)) << Rapport().toStdString();
}

TEST_F(ExoTrousTest, EqualWordsLieInOneStackAndTheNextOneIsSelectedOncePlaced)
{
    // The seed makes the shuffled order of the labels the same at each run.
    GraineAleatoire(7);
    auto exo = Lance({Ecran("<Texte.Exercice>" + Xml("<le> chat et <le> chien") + "</Texte.Exercice>"
                            "<Texte.Intrus>le| vert |</Texte.Intrus><Flag.EtiquettesAGlisser>1</Flag.EtiquettesAGlisser>")});
    // The answers of the holes come first, then the distractors cut at "|". The third "le" is a
    // distractor equal to an answer, so three equal labels serve two holes.
    EXPECT_EQ(exo->Liste_AGlisser, (QStringList{"le", "le", "le", " vert "}));
    ASSERT_EQ(exo->EtiqTrou.size(), 4);
    // The order of the labels is shuffled, so they are found by their text. The indexes are
    // collected in rising order, which makes le[0] the lowest one of the stack.
    QList<int> le;
    int vert = -1;
    for (int k = 0; k < 4; ++k)
        (exo->EtiqTrou[k]->text() == T("le") ? le.append(k) : void(vert = k));
    ASSERT_EQ(le.size(), 3);
    EXPECT_EQ(Place(exo->EtiqTrou[le[1]]), Place(exo->EtiqTrou[le[0]]));
    EXPECT_EQ(Place(exo->EtiqTrou[le[2]]), Place(exo->EtiqTrou[le[0]]));
    EXPECT_NE(Place(exo->EtiqTrou[vert]), Place(exo->EtiqTrou[le[0]]));
    // The stack shows its lowest label on top.
    EXPECT_EQ(exo->childAt(exo->EtiqTrou[le[0]]->geometry().center()), exo->EtiqTrou[le[0]]);

    // A click on an empty hole with no label selected does nothing.
    Clique(exo->SaisieTrou[0]);
    EXPECT_EQ(exo->SaisieTrou[0]->text(), QString());
    // Selecting a label gives the empty holes colour 13 to show that they can take it.
    Clique(exo->EtiqTrou[le[0]]);
    EXPECT_EQ(exo->SaisieTrou[1]->palette().color(QPalette::Base), CouleurPalette(13));
    Clique(exo->SaisieTrou[0]);
    EXPECT_EQ(exo->SaisieTrou[0]->text(), T("le"));
    EXPECT_TRUE(exo->EtiqTrou[le[0]]->isHidden());
    // The next "le" is selected at once: the other hole takes it straight away.
    EXPECT_EQ(exo->EtiqTrou[le[1]]->palette().color(QPalette::Window), CouleurPalette(13));
    Clique(exo->SaisieTrou[1]);
    EXPECT_EQ(exo->SaisieTrou[1]->text(), T("le"));
    EXPECT_TRUE(Visible(*exo, "Btn_Vérifier"));
    // A filled hole gives its label back.
    Clique(exo->SaisieTrou[1]);
    EXPECT_EQ(exo->SaisieTrou[1]->text(), QString());
    // The label that comes back is le[0], though the hole was filled while le[1] was selected:
    // equal labels are interchangeable, and the lowest hidden one returns.
    EXPECT_FALSE(exo->EtiqTrou[le[0]]->isHidden());
    // Colour 11 instead of 13 shows that no label is selected after the return, so "vert" has to
    // be clicked before it can be placed.
    EXPECT_EQ(exo->SaisieTrou[1]->palette().color(QPalette::Base), CouleurPalette(11));
    // The distractor keeps its spaces, and the check trims them away.
    Clique(exo->EtiqTrou[vert]);
    Clique(exo->SaisieTrou[1]);
    EXPECT_EQ(exo->SaisieTrou[1]->text(), T(" vert "));
}

TEST_F(ExoTrousTest, TheSequentialPileIsAQueueThatADistractorCannotBlock)
{
    // Several seeds give several queue orders, including ones where the distractor may come before
    // an answer.
    for (int graine = 1; graine <= 6; ++graine) {
        GraineAleatoire(graine);
        auto exo = Lance({Ecran("<Texte.Exercice>" + Xml("<un> <deux>") + "</Texte.Exercice>"
                                "<Texte.Intrus>trois</Texte.Intrus><Flag.EtiquettesSequentielles>1</Flag.EtiquettesSequentielles>")});
        ASSERT_EQ(exo->EtiqTrou.size(), 3);
        // The holes are ready from the start: in this mode the front label goes in without being
        // selected first.
        EXPECT_EQ(exo->SaisieTrou[0]->palette().color(QPalette::Base), CouleurPalette(13));
        int checks = 0;
        // Each turn fills the blank holes in order and checks; wrong ones come back blank for the
        // next turn. The limit of 10 ends the loop if the queue ever blocks. Three labels for two
        // holes leave at least one label in the pile, so first() has something to return.
        while (!Visible(*exo, "Btn_Suite") && checks < 10) {
            // The label at the front of the queue is the one seen on top.
            const int devant = exo->FilePile().first();
            EXPECT_EQ(exo->childAt(exo->EtiqTrou[devant]->geometry().center()), exo->EtiqTrou[devant]);
            for (int i = 0; i < 2; ++i)
                if (exo->SaisieTrou[i]->text().isEmpty())
                    Clique(exo->SaisieTrou[i]);
            Verifie(*exo);
            ++checks;
        }
        EXPECT_TRUE(Visible(*exo, "Btn_Suite")) << "seed " << graine;
        // Four checks must be enough for the two holes, whatever the order of the queue.
        EXPECT_LE(checks, 4) << "seed " << graine;
    }
}

// The page has one hole but is started twice, so NB_ITEMS is 2. The restart itself costs no error,
// and the score stays at 100.
TEST_F(ExoTrousTest, ThePageShownFirstStartsEmptyAndItsRestartIsWrittenAndCountedAgain)
{
    auto exo = Lance({Ecran("<Texte.Exercice>" + Xml("Un <deux> trois") + "</Texte.Exercice>"
                            "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
    // Before "Commencer" the hole shows its answer on colour 14, and the check button stays hidden
    // although no hole is blank.
    EXPECT_EQ(exo->SaisieTrou[0]->text(), T("deux"));
    EXPECT_EQ(exo->SaisieTrou[0]->palette().color(QPalette::Base), CouleurPalette(14));
    EXPECT_FALSE(Visible(*exo, "Btn_Vérifier"));
    Bouton(*exo, "Btn_Commencer")->click();
    EXPECT_EQ(exo->SaisieTrou[0]->text(), QString());
    ASSERT_TRUE(Bouton(*exo, "Btn_Recommencer")->isEnabled());
    Bouton(*exo, "Btn_Recommencer")->click();
    EXPECT_EQ(exo->SaisieTrou[0]->text(), T("deux"));
    Bouton(*exo, "Btn_Commencer")->click();
    Tape(*exo, 0, "deux");
    Verifie(*exo);
    Termine(*exo);
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("2"));
    EXPECT_TRUE(Rapport().contains(T("xxxxx La page a été recommencée.\\par ")));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}

TEST_F(ExoTrousTest, APageWithoutHoleSaysSoAndClosesWithoutResult)
{
    // On the first page, the window closes as soon as it shows; on a later one, at once, even
    // though an earlier page counted.
    for (const bool plusTard : {false, true}) {
        // A new recorder for each pass, so that exactly one message is expected each time.
        EnregistreurMessages messages;
        // The only brackets enclose a blank, and the reading of the text leaves such a hole out.
        QList<QByteArray> ecrans{Ecran("<Texte.Exercice>Pas de trou ici, ni &lt; &gt;.</Texte.Exercice>")};
        if (plusTard)
            ecrans.prepend(Ecran("<Texte.Exercice>" + Xml("Un <deux>") + "</Texte.Exercice>"));
        Demande(Description(ecrans));
        // The copy is taken once the request is set. If it is unchanged at the end, the window
        // wrote no result.
        const QString demande = TexteEchange;
        ExoTrous exo;
        exo.Charge();
        if (plusTard) {
            // exec() blocks, so the first page is played by a timer that fires inside its event
            // loop. Termine then leads to the page without hole, which closes the window.
            QTimer::singleShot(0, &exo, [&exo] {
                Tape(exo, 0, "deux");
                Verifie(exo);
                Termine(exo);
            });
        }
        EXPECT_EQ(exo.exec(), QDialog::Rejected);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, T("Il n'y a pas de trou défini dans cette page"));
        EXPECT_EQ(messages.messages[0].titre, T("Abandon"));
        EXPECT_EQ(messages.messages[0].icone, IconeMessage::Critique);
        EXPECT_EQ(TexteEchange, demande);
    }
}

TEST_F(ExoTrousTest, WhatThePupilTypesEntersTheReportAsPlainText)
{
    auto exo = Lance({Ecran("<Texte.Exercice>" + Xml("Le <chat> dort.") + "</Texte.Exercice>")});
    // setText would otherwise cut the long input to the length of the answer, "chat".
    exo->SaisieTrou[0]->setMaxLength(100);
    Tape(*exo, 0, "[BILAN.NMPM]9\\par {x}");
    Verifie(*exo);
    Tape(*exo, 0, "chat");
    Verifie(*exo);
    Termine(*exo);
    // Brackets become \'5b and \'5d, and the backslash and braces are escaped. Left as typed, the
    // text could be read as a result tag or as RTF commands.
    EXPECT_TRUE(Rapport().contains(T(" ===> Erreur sur :\\cf1  \\'5bBILAN.NMPM\\'5d9\\\\par \\{x\\}\\cf0"))) << Rapport().toStdString();
    EXPECT_EQ(Bilan("[BILAN.NMPM]"), QString());
}

TEST_F(ExoTrousTest, APageShownFirstStartsOnCommencerThenOnTheFirstHoleAndEnterThereChecksNothing)
{
    // The same page is used twice to show that the focus rules also hold after a page change.
    const QByteArray page = Ecran("<Texte.Exercice>" + Xml("Un <deux> trois <quatre>") + "</Texte.Exercice>"
                                  "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>");
    auto exo = Lance({page, page});
    // The focus widget means something only while the window is active, so the test waits before
    // it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(exo.get()));
    // The holes show the words to remember, read-only: the focus waits on "Commencer".
    EXPECT_EQ(QApplication::focusWidget(), Bouton(*exo, "Btn_Commencer"));
    AppuieTouche(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), exo->SaisieTrou[0]);
    // Enter in a blank hole only moves to the next hole.
    AppuieTouche(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), exo->SaisieTrou[1]);
    EXPECT_FALSE(Visible(*exo, "Btn_Suite"));
    QTest::keyClicks(exo->SaisieTrou[1], QStringLiteral("quatre"));
    // The holes are filled in reverse order, so the last blank one is not the last on the page.
    exo->SaisieTrou[0]->setFocus();
    QTest::keyClicks(exo->SaisieTrou[0], QStringLiteral("deux"));
    Verifie(*exo);
    // "Suite": the next page waits on "Commencer" again.
    ASSERT_EQ(QApplication::focusWidget(), Bouton(*exo, "Btn_Suite"));
    AppuieTouche(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Bouton(*exo, "Btn_Commencer"));
    AppuieTouche(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), exo->SaisieTrou[0]);
    Tape(*exo, 0, "deux");
    Tape(*exo, 1, "quatre");
    Verifie(*exo);
    Termine(*exo);
    // No Enter counted against either page.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}
