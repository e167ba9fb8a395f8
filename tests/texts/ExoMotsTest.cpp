// The highlighting, underlining and segmentation windows offscreen: words painted, unpainted
// and marked by clicks, the box of the segmentation edited by clicks and keys, and the checks.
#include "EssaiTextes.h"

#include "core/Couleurs.h"
#include "core/Dialogue.h"
#include "core/FenetrePrincipale.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <memory>

namespace {

// The fixture serves three windows that share no launcher here, so Lance is a template over the
// window type, and the helpers take a plain QWidget.
class ExoMotsTest : public TexteTest {
protected:
    // The description is handed over before the window is built and loaded, and the window is
    // shown last, so that the clicks reach a page already filled. The caller owns the window,
    // which dies at the end of the test or of the inner block that launched it.
    template <class Exo>
    std::unique_ptr<Exo> Lance(const QList<QByteArray>& ecrans)
    {
        Demande(Description(ecrans));
        auto exo = std::make_unique<Exo>();
        exo->Charge();
        exo->show();
        return exo;
    }
    // The name is decoded as UTF-8 because some object names carry accents, as in "Btn_Vérifier".
    // findChild gives null when no child bears the name, so the names used here must match those
    // of the window exactly.
    static QPushButton* Bouton(QWidget& exo, const char* nom) { return exo.findChild<QPushButton*>(QString::fromUtf8(nom)); }
    // The click lands three pixels from the top left corner, not in the centre that QTest takes by
    // default, so the target must be larger than that.
    static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
    // Pictures are written only when the CAPTURES variable names a folder, which must already
    // exist since save creates none. The result of save is not looked at, so no test depends on
    // the pictures.
    static void Capture(QWidget& w, const char* nom)
    {
        if (qEnvironmentVariableIsSet("CAPTURES"))
            w.grab().save(qEnvironmentVariable("CAPTURES") + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".png"));
    }
};

// The paint of a word is read from the Window role of its palette, so the tests compare the colour
// that was set and need no rendering.
QColor Fond(QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// Each category has its own marks in the text: square brackets for blue, braces for red,
// parentheses for green. The green one is named "Hors sélection", which makes "chien" a word to
// leave unpainted. The comment line at the end is tied to its word by the same marks, "[chat]".
// The QByteArray in the middle is what lets + join the pieces, as two bare literals cannot be
// added.
const QByteArray kSurligne = "<Texte.Consigne>Colorie les noms et les verbes.</Texte.Consigne>"
                             "<Texte.Exercice>Le [chat] {dort}, le (chien) aboie.</Texte.Exercice>"
                             "<Texte.DelimiteurBleu>noms</Texte.DelimiteurBleu>"
                             "<Texte.DelimiteurRouge>verbes</Texte.DelimiteurRouge>"
                             "<Texte.DelimiteurVert>" + QByteArray("Hors s\xc3\xa9lection") + "</Texte.DelimiteurVert>"
                             "<Texte.Commentaires>[chat] un animal</Texte.Commentaires>";

} // namespace

// Follows one page from the first paint to the report. Two mistakes of different kinds are made on
// purpose: "dort" gets the wrong colour and "chien" gets a colour where none is due. The check
// treats them differently, then the page is finished with the right colour.
TEST_F(ExoMotsTest, HighlightingPaintsUnpaintsAndJudgesTheWords)
{
    auto exo = Lance<ExoSurligne>({Ecran(kSurligne)});
    // Words: Le, chat, dort, ",", le, chien, aboie.
    ASSERT_EQ(exo->EtiqMot.size(), 7);
    // Index 2 is the blue category and index 1 the red one. The choice at the start follows the
    // order of the names in the instruction, so rewording the instruction of kSurligne can change
    // this value.
    EXPECT_EQ(exo->Choix(), 2);  // "noms" comes first in the instruction
    EXPECT_FALSE(exo->OptionCouleur[2]->isHidden());
    // "Hors sélection" is not a colour to paint with, so its button stays hidden.
    EXPECT_TRUE(exo->OptionCouleur[3]->isHidden());
    // A word without paint has the background of the window, so this colour stands for "unpainted"
    // in the comparisons below.
    const QColor fenetre = exo->palette().color(QPalette::Window);
    Clique(exo->EtiqMot[1]);
    EXPECT_EQ(Fond(exo->EtiqMot[1]), QColor(128, 128, 255));
    Clique(exo->EtiqMot[1]);  // again: the paint goes
    EXPECT_EQ(Fond(exo->EtiqMot[1]), fenetre);
    Clique(exo->EtiqMot[1]);
    Clique(exo->EtiqMot[2]);  // "dort" painted blue: wrong
    Clique(exo->EtiqMot[5]);  // "chien", to leave uncoloured, painted blue
    Capture(*exo, "surligne-peint");
    QString commentaire;
    // The answer must be prepared before the click: the check opens a modal dialogue, and click()
    // returns only once that dialogue is closed. The text the dialogue was given is kept in
    // commentaire.
    RepondDialogue("Btn_Droit", &commentaire);
    Bouton(*exo, "Btn_Vérifier")->click();
    // Only "chat" was painted rightly and has a comment, so the message holds that single line.
    EXPECT_EQ(LitCle(T("[TEXTE]"), commentaire), T("¬JUSTE : chat ->  un animal"));
    // The box around the word marks it as found and locked, which the click after the check puts
    // to the test.
    EXPECT_EQ(exo->EtiqMot[1]->frameShape(), QFrame::Box);
    EXPECT_EQ(Fond(exo->EtiqMot[2]), fenetre);  // cleared, paintable again
    EXPECT_EQ(exo->EtiqMot[2]->frameShape(), QFrame::NoFrame);
    // "chien" should have stayed unpainted, so there is no right colour to try again: it is
    // written in palette colour 12 instead of being handed back like "dort".
    EXPECT_EQ(exo->EtiqMot[5]->palette().color(QPalette::WindowText), CouleurPalette(12));
    EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Il en reste  1 à trouver !"));
    Capture(*exo, "surligne-verifie");
    // A locked word no longer changes; red paints "dort".
    Clique(exo->EtiqMot[1]);
    EXPECT_EQ(exo->EtiqMot[1]->frameShape(), QFrame::Box);
    // Button 1 is the red category, the one that "{dort}" belongs to.
    Clique(exo->OptionCouleur[1]);
    Clique(exo->EtiqMot[2]);
    Bouton(*exo, "Btn_Vérifier")->click();
    // isVisibleTo asks whether the button would show inside its window, whatever the state of the
    // window itself on the offscreen platform.
    ASSERT_TRUE(Bouton(*exo, "Btn_Suite")->isVisibleTo(exo.get()));
    Bouton(*exo, "Btn_Suite")->click();
    // 2 found, 2 errors over 2 items.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // The report names each wrong word with the category it was painted in, not the one it belongs
    // to: "dort" is a verb but is listed with "noms".
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T(" ===> Erreur sur :\\cf1  dort (noms) - chien (noms)\\cf0\\par ¬")))
        << Bilan("[BILAN.RAPPORT_RTF]").toStdString();
}

// Checks the title and the place of the comment window while it is open, which can be done only
// from inside its modal loop.
TEST_F(ExoMotsTest, TheHighlightingCommentWindowIsTitledAndLeavesTheFirstLineInSight)
{
    QWidget principale;
    // The title of the main window is the start of the dialogue's title, so it is set before the
    // window is registered.
    principale.setWindowTitle(QStringLiteral("Lumestra 3"));
    InscritFenetrePrincipale(&principale);
    // A comment of many lines: a window centred over the page would cover the text's first line.
    QByteArray commentaire = "[chat] un animal";
    for (int i = 0; i < 14; ++i)
        commentaire += "|qui miaule";
    // replace works in place, hence the copy of the shared constant.
    auto exo = Lance<ExoSurligne>({Ecran(QByteArray(kSurligne).replace("[chat] un animal", commentaire))});
    Clique(exo->EtiqMot[1]);
    QString titre;
    QRect message;
    // The callback runs while the dialogue is open, so the title and the frame are copied out for
    // the checks made after it closes. The button is clicked through a zero timer, once the
    // callback has returned, and not from within it.
    QuandModale<Dialogue>([&](Dialogue* fenetre) {
        titre = fenetre->windowTitle();
        message = fenetre->frameGeometry();
        QTimer::singleShot(0, fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Droit")), &QPushButton::click);
    });
    Bouton(*exo, "Btn_Vérifier")->click();
    EXPECT_EQ(titre, T("Lumestra 3 - Surlignement - Commentaire"));
    const QRect ligne = exo->PremiereLigne();
    ASSERT_FALSE(ligne.isEmpty());
    EXPECT_EQ(ligne.top(), exo->EtiqMot[0]->y());
    // The frame of the dialogue is in screen coordinates and the first line in those of the page,
    // so the line is mapped before the two are compared.
    const QRect ligneEcran(exo->mapToGlobal(ligne.topLeft()), ligne.size());
    EXPECT_FALSE(message.intersects(ligneEcran))
        << "the message " << message.y() << " to " << message.bottom() << " covers the line " << ligneEcran.y();
    // The main window is a local of this test, so it is unregistered before it is destroyed;
    // otherwise the pointer would outlive it.
    InscritFenetrePrincipale(nullptr);
}

TEST_F(ExoMotsTest, UnderliningMarksTheWordsAndTheGiveUpShowsWhatWasMissed)
{
    // The angle brackets hold the word to mark and the braces a decoy. The text goes through Xml
    // because such brackets would otherwise read as tags. The flag Barrer turns the mark from an
    // underline into a strike.
    auto exo = Lance<ExoSouligne>({Ecran("<Texte.Exercice>" + Xml("une <vache> et un {fermier}") + "</Texte.Exercice>"
                                         "<Flag.Barrer>1</Flag.Barrer>")});
    ASSERT_EQ(exo->EtiqMot.size(), 6);  // une vache et un fermier ---
    EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Cliquez sur les mots à barrer."));
    Clique(exo->EtiqMot[4]);
    EXPECT_TRUE(exo->EtiqMot[4]->font().strikeOut());
    Clique(exo->EtiqMot[0]);
    Clique(exo->EtiqMot[0]);
    EXPECT_FALSE(exo->EtiqMot[0]->font().strikeOut());
    Capture(*exo, "souligne-barre");
    // The left button confirms giving up, and the answer is again prepared before the click that
    // opens the question.
    RepondDialogue("Btn_Gauche");
    Bouton(*exo, "Btn_Passer")->click();
    EXPECT_EQ(exo->EtiqMot[1]->palette().color(QPalette::WindowText), CouleurPalette(12));
    // Giving up puts the mark on the word that was missed and writes it in colour 12, so the pupil
    // sees the solution.
    EXPECT_TRUE(exo->EtiqMot[1]->font().strikeOut());
    EXPECT_EQ(exo->EtiqMot[4]->palette().color(QPalette::WindowText), CouleurPalette(12));
    // The strike is the pupil's own mark on this page, so a wrong word loses it. On an underlining
    // page it is the other way round: the wrong word is struck, as
    // AWordIsReadWithItsPaintOrItsMark expects with "fermier : barré".
    EXPECT_FALSE(exo->EtiqMot[4]->font().strikeOut());
    // The closing check stops the clicks.
    Clique(exo->EtiqMot[3]);
    EXPECT_FALSE(exo->EtiqMot[3]->font().strikeOut());
    Capture(*exo, "souligne-abandon");
    Bouton(*exo, "Btn_Suite")->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // One word was to be found and none was. The two errors are the decoy "fermier" and the missed
    // "vache", since an omission counts as an error after giving up.
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T(" ===> Erreur sur :\\cf1  fermier \\cf0\\par ¬"
                                                         " ===> Oubli sur :\\cf1  vache \\cf0\\par ¬"
                                                         " ===> \\cf1  Abandon sur cette feuille\\cf0\\par ¬"
                                                         "A trouver : 1 - Trouvés : 0 - Erreurs : 2\\par ¬")))
        << Bilan("[BILAN.RAPPORT_RTF]").toStdString();
}

TEST_F(ExoMotsTest, AWordIsReadWithItsPaintOrItsMark)
{
    // The name is what a screen reader says of the word. Qt keeps the accessible interface in its
    // own cache, so the caller does not delete it.
    const auto lu = [](QWidget* mot) { return QAccessible::queryAccessibleInterface(mot)->text(QAccessible::Name); };
    {
        auto exo = Lance<ExoSurligne>({Ecran(kSurligne)});
        // The category buttons tell their colour, which the words are read with.
        EXPECT_EQ(lu(exo->OptionCouleur[2]), T("noms : bleu"));
        EXPECT_EQ(lu(exo->EtiqMot[1]), T("chat"));
        Clique(exo->EtiqMot[1]);
        EXPECT_EQ(lu(exo->EtiqMot[1]), T("chat : surligné en bleu"));
        Clique(exo->OptionCouleur[1]);
        Clique(exo->EtiqMot[2]);
        EXPECT_EQ(lu(exo->EtiqMot[2]), T("dort : surligné en rouge"));
        Clique(exo->EtiqMot[2]);
        EXPECT_EQ(lu(exo->EtiqMot[2]), T("dort"));
        Clique(exo->EtiqMot[5]);  // "chien", to leave uncoloured
        RepondDialogue("Btn_Droit");
        Bouton(*exo, "Btn_Vérifier")->click();
        EXPECT_EQ(lu(exo->EtiqMot[1]), T("chat : surligné en bleu"));
        // The wrong paint is gone after the check, so only the colour of the letters is read,
        // while "chat" keeps its paint and its reading.
        EXPECT_EQ(lu(exo->EtiqMot[5]), T("chien : écrit en rouge"));
    }
    {
        auto exo = Lance<ExoSouligne>({Ecran("<Texte.Exercice>" + Xml("une <vache> et un {fermier}") + "</Texte.Exercice>")});
        Clique(exo->EtiqMot[1]);
        EXPECT_EQ(lu(exo->EtiqMot[1]), T("vache : souligné"));
        Clique(exo->EtiqMot[4]);
        // No dialogue is prepared, as this page holds no comment to show.
        Bouton(*exo, "Btn_Vérifier")->click();
        EXPECT_EQ(lu(exo->EtiqMot[1]), T("vache : souligné, écrit en vert foncé"));
        EXPECT_EQ(lu(exo->EtiqMot[4]), T("fermier : barré, écrit en rouge"));
        EXPECT_EQ(lu(exo->EtiqMot[0]), T("une"));
    }
}

TEST_F(ExoMotsTest, SegmentationTakesClicksAndKeysInTheModel)
{
    // The page takes the ordinary spaces out for the pupil to put back. The underscore becomes a
    // non-breaking space that stays, and the sign between the sentences becomes CR LF.
    auto exo = Lance<ExoSegmente>({Ecran("<Texte.Exercice>" + QByteArray("Le chat.\xc2\xacIl_dort.") + "</Texte.Exercice>")});
    const QString fixe = QString(QChar(0xA0));
    EXPECT_EQ(exo->TexteEleve(), T("Lechat.\r\nIl") + fixe + T("dort."));
    QTextEdit* boite = exo->Saisie_Texte;
    // A click between "d" and "o" of the second line lands on model index 13 (past CR LF).
    const QTextBlock ligne2 = boite->document()->findBlockByNumber(1);
    QTextCursor curseur(ligne2);
    // The document counts the line break as one position, so this point is 8 + 4 = 12 there. The
    // model counts CR LF as two characters, hence 13. The click must go through that conversion to
    // land between "d" and "o".
    curseur.setPosition(ligne2.position() + 4);
    const QRect r = boite->cursorRect(curseur);
    // cursorRect gives viewport coordinates, so the click is sent to the viewport and not to the
    // box around it.
    QTest::mouseClick(boite->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(exo->TexteEleve(), T("Lechat.\r\nIl") + fixe + T("d ort."));
    // Space after "Le", typed; Space again beside it is refused; Backspace takes it off.
    curseur = boite->textCursor();
    curseur.setPosition(2);
    boite->setTextCursor(curseur);
    QTest::keyClick(boite, Qt::Key_Space);
    EXPECT_EQ(exo->TexteEleve().left(8), T("Le chat."));
    QTest::keyClick(boite, Qt::Key_Space);
    // A letter is refused as well: the words themselves cannot be edited.
    QTest::keyClick(boite, Qt::Key_X);
    EXPECT_EQ(exo->TexteEleve().left(8), T("Le chat."));
    QTest::keyClick(boite, Qt::Key_Backspace);
    EXPECT_EQ(exo->TexteEleve().left(7), T("Lechat."));
    // The space goes back in, so that the check finds one right space beside the wrong one in "d
    // ort".
    QTest::keyClick(boite, Qt::Key_Space);
    Capture(*exo, "segmente-saisie");
    // One right space, one wrong: every item is found, the page ends.
    Bouton(*exo, "Btn_Vérifier")->click();
    ASSERT_TRUE(Bouton(*exo, "Btn_Suite")->isVisibleTo(exo.get()));
    Capture(*exo, "segmente-verifie");
    Bouton(*exo, "Btn_Suite")->click();
    // 1 found, 1 error over 1 item.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // The report quotes the whole text as the pupil cut it, with the line break written as a
    // space.
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T(" ===> Erreur(s) sur :\\cf1  Le chat. Il d ort.\\cf0\\par ¬")))
        << Bilan("[BILAN.RAPPORT_RTF]").toStdString();
}

// Checks that each of the three windows shows its solution first, leaves it alone until
// Btn_Commencer, then clears it for the pupil.
TEST_F(ExoMotsTest, ShownFirstPagesWaitForCommencerAndTheSegmentationRestarts)
{
    {
        auto exo = Lance<ExoSurligne>({Ecran(kSurligne + "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
        EXPECT_EQ(Fond(exo->EtiqMot[1]), QColor(128, 128, 255));
        EXPECT_EQ(exo->EtiqMot[1]->frameShape(), QFrame::Box);
        EXPECT_EQ(exo->EtiqMot[5]->frameShape(), QFrame::NoFrame);  // "Hors sélection"
        // A click before the start paints nothing.
        Clique(exo->EtiqMot[0]);
        EXPECT_EQ(Fond(exo->EtiqMot[0]), exo->palette().color(QPalette::Window));
        Bouton(*exo, "Btn_Commencer")->click();
        EXPECT_EQ(exo->EtiqMot[1]->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(Fond(exo->EtiqMot[1]), exo->palette().color(QPalette::Window));
    }
    {
        auto exo = Lance<ExoSouligne>({Ecran("<Texte.Exercice>" + Xml("un <chat>") + "</Texte.Exercice>"
                                             "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
        // While the solution is shown, the words that need no mark are written in colour 5; the
        // start brings the words back to colour 0.
        EXPECT_EQ(exo->EtiqMot[0]->palette().color(QPalette::WindowText), CouleurPalette(5));
        EXPECT_TRUE(exo->EtiqMot[1]->font().underline());
        EXPECT_FALSE(exo->EtiqMot[0]->font().underline());
        Bouton(*exo, "Btn_Commencer")->click();
        EXPECT_FALSE(exo->EtiqMot[1]->font().underline());
        EXPECT_EQ(exo->EtiqMot[1]->palette().color(QPalette::WindowText), CouleurPalette(0));
    }
    auto exo = Lance<ExoSegmente>({Ecran("<Texte.Exercice>il pleut</Texte.Exercice>"
                                         "<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>")});
    EXPECT_EQ(exo->TexteEleve(), T("il pleut"));
    EXPECT_TRUE(exo->Saisie_Texte->isReadOnly());
    Bouton(*exo, "Btn_Commencer")->click();
    EXPECT_EQ(exo->TexteEleve(), T("ilpleut"));
    // The handler is called directly with a model index, without the mouse: 1 puts a space after
    // the first letter, which is wrong, and 2 puts it between "il" and "pleut".
    exo->Saisie_Texte_MouseDown(1);
    EXPECT_EQ(exo->TexteEleve(), T("i lpleut"));
    // The restart shows the page again from its start; its items count again.
    Bouton(*exo, "Btn_Recommencer")->click();
    EXPECT_EQ(exo->TexteEleve(), T("il pleut"));
    Bouton(*exo, "Btn_Commencer")->click();
    EXPECT_EQ(exo->TexteEleve(), T("ilpleut"));
    exo->Saisie_Texte_MouseDown(2);
    Bouton(*exo, "Btn_Vérifier")->click();
    Bouton(*exo, "Btn_Suite")->click();
    // The text has a single space to find, but the page was started twice and its item counts each
    // time. The wrong space placed before the restart was never checked, so it costs nothing.
    EXPECT_EQ(Bilan("[BILAN.NB_ITEMS]"), T("2"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T("La page a été recommencée.")));
}
