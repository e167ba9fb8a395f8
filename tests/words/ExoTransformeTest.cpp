/*
 * Checks the exercise in which the pupil rewrites a starting sentence. Each test builds its pages
 * from keys, opens the window, changes the text box and presses the check button, then reads the
 * message, the correction, the counters and the RTF report. An exact answer locks the box and ends
 * the page; a wrong or merely possible one leaves it open for another try. The clipboard is shared
 * by the whole application, so the editing test fills it itself before looking at what a page does
 * to it.
 */
#include "MotsEssai.h"

#include "core/Dialogue.h"
#include "core/RtfRestreint.h"
#include "core/Script.h"
#include "exercises/words/ExoTransforme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Transforme : public ExoTransforme {
public:
    using ExoTransforme::ExoTransforme;
    using ExoCommun::Btn_Commencer;
    using ExoCommun::Btn_Passer;
    using ExoCommun::Btn_Recommencer;
    using ExoCommun::Btn_Suite;
    using ExoCommun::Btn_Vérifier;
    using ExoCommun::Deroulement;
};

// Every page starts from the same sentence, "Le chat dort."; the cursor positions and the expected
// texts below depend on it.
QString Page(const char* cles, bool comptee = true)
{
    return EcranExercice(T("<Texte.ExerciceDepart>Le chat dort.</Texte.ExerciceDepart>") + T(cles), comptee);
}

class TransformeTest : public MotsTest {
protected:
    // Unlike the launch of the reconstitution tests, this one does not call SonsRetour; the test
    // about the success sound does so itself before launching.
    std::unique_ptr<Transforme> Lance(const QStringList& pages)
    {
        auto f = MotsTest::Lance<Transforme>(DescriptionMots(pages, "<Flag.PasserEcran>1</Flag.PasserEcran>"));
        f->show();
        return f;
    }
    // Types the text in place of the box's text, then checks.
    static void Repond(Transforme& f, const QString& texte)
    {
        f.Saisie_Phrase->setPlainText(texte);
        f.Btn_Vérifier->click();
    }
};

} // namespace

TEST_F(TransformeTest, TheCorrectionShowsOnlyForAnotherExactForm)
{
    // The bar separates the accepted answers, and a line break belongs to its answer. The first is
    // the expected one: it is what the correction quotes, so typing it exactly leaves nothing to
    // correct.
    const char* exactes = "<Texte.ExerciceExact>Les chats\ndorment.|Des chats dorment.</Texte.ExerciceExact>"
                          "<Data.NbPoints>2</Data.NbPoints>";
    struct Cas {
        const char* nom;
        const char* saisie;
        bool corrige;
    };
    const Cas cas[] = {
        {"the first exact answer, on two lines as written", "Les chats\ndorment.", false},
        {"another exact answer", "Des chats dorment.", true},
    };
    for (const Cas& c : cas) {
        auto f = Lance({Page(exactes)});
        EXPECT_EQ(f->Saisie_Phrase->toPlainText(), T("Le chat dort.")) << c.nom;
        // The check button appears only once the text differs from the starting sentence.
        EXPECT_FALSE(f->Btn_Vérifier->isVisibleTo(f.get())) << "no change yet: " << c.nom;
        Repond(*f, T(c.saisie));
        EXPECT_EQ(f->etiq_commentaire->text(), T("Réponse exacte !")) << c.nom;
        EXPECT_EQ(f->Etiq_Corrigé->isVisibleTo(f.get()), c.corrige) << c.nom;
        EXPECT_TRUE(f->Saisie_Phrase->isReadOnly()) << c.nom;
        EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get())) << c.nom;
        EXPECT_EQ(f->Deroulement().NbJustes, 1) << c.nom;
        // The page counts for its 2 points among the items, while a right answer adds 1 to
        // NbJustes.
        EXPECT_EQ(f->Deroulement().NbItems, 2) << c.nom;
        if (c.corrige) {
            EXPECT_EQ(f->Etiq_Corrigé->text(), T("Exact. La réponse attendue était :\nLes chats\ndorment."));
        }
    }

    // Wrong, then given up: the expected answer in red, the page's points as errors.
    auto f = Lance({Page(exactes)});
    Repond(*f, T("Les chiens dorment."));
    EXPECT_EQ(f->etiq_commentaire->text(), T("Réponse inexacte ou incomplète - Corrigez !"));
    EXPECT_TRUE(f->Btn_Passer->isEnabled());
    RepondDialogue("Btn_Gauche");
    f->Btn_Passer->click();
    EXPECT_EQ(f->Etiq_Corrigé->text(), T("La réponse attendue était :\nLes chats\ndorment."));
    EXPECT_TRUE(f->Btn_Suite->isVisibleTo(f.get()));
    // One error for the wrong answer and two for the page's points on giving up.
    EXPECT_EQ(f->Deroulement().NbFaux, 3);
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(LigneAbandon() + T("A trouver : 2 - Erreurs : 3\\par \r\n")));
}

TEST_F(TransformeTest, EditingToolsFollowTheSelectionAndEachPageEmptiesTheClipboard)
{
    QGuiApplication::clipboard()->setText(T("reste"));
    auto f = Lance({Page("<Texte.ExerciceExact>Les chats dorment.</Texte.ExerciceExact>"),
                    Page("<Texte.ExerciceExact>x</Texte.ExerciceExact>")});
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    f->Saisie_Phrase->setFocus();
    EXPECT_FALSE(f->Btn_Copier->isEnabled());

    // Select "chat", copy it: paste becomes possible.
    QTextCursor c = f->Saisie_Phrase->textCursor();
    // In "Le chat dort." the characters 3 to 6 are "chat"; moving to 7 with the anchor kept at 3
    // selects them.
    c.setPosition(3);
    c.setPosition(7, QTextCursor::KeepAnchor);
    f->Saisie_Phrase->setTextCursor(c);
    EXPECT_TRUE(f->Btn_Copier->isEnabled());
    EXPECT_TRUE(f->Btn_Couper->isEnabled());
    EXPECT_FALSE(f->Btn_Coller->isEnabled());
    f->Btn_Copier->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), T("chat"));
    EXPECT_TRUE(f->Btn_Coller->isEnabled());

    // Cut takes it out; paste puts it back at the cursor.
    f->Btn_Couper->click();
    // Only the word goes, so the blanks on both sides remain; the cursor stays between them, which
    // is why the paste below restores the sentence exactly.
    EXPECT_EQ(f->Saisie_Phrase->toPlainText(), T("Le  dort."));
    EXPECT_FALSE(f->Btn_Couper->isEnabled());
    EXPECT_FALSE(f->Btn_Copier->isEnabled());
    f->Btn_Coller->click();
    EXPECT_EQ(f->Saisie_Phrase->toPlainText(), T("Le chat dort."));
    // The text equals the starting sentence again, yet the restart stays offered; it is pressing
    // it that disables it.
    EXPECT_TRUE(f->Btn_Recommencer->isEnabled());

    // The restart puts the starting sentence back; a locked box offers no tool.
    f->Saisie_Phrase->setPlainText(T("Les chats dorment."));
    f->Btn_Recommencer->click();
    EXPECT_EQ(f->Saisie_Phrase->toPlainText(), T("Le chat dort."));
    EXPECT_FALSE(f->Btn_Recommencer->isEnabled());
    Repond(*f, T("Les chats dorment."));
    // The right answer has locked the box. The clipboard still holds "chat", so paste is refused
    // because of the lock and not for lack of content.
    f->Saisie_Phrase->selectAll();
    EXPECT_FALSE(f->Btn_Copier->isEnabled());
    EXPECT_FALSE(f->Btn_Coller->isEnabled());

    // The next page starts with an empty clipboard.
    QGuiApplication::clipboard()->setText(T("reste"));
    f->Btn_Suite->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(TransformeTest, ACommentShowsInTheMessageWindowAndCannotSetItsKeys)
{
    d.ecrit(T("prog/Ressources/BtnT_Fermer.gif"), Png());
    auto f = Lance({Page("<Texte.ExerciceExact>Les chats dorment.</Texte.ExerciceExact>"
                         "<Texte.ExercicePossible>Ils dorment.</Texte.ExercicePossible>"
                         "<Texte.CommentairePossible>Dis qui dort.\n[CHFICHIER_IMAGE_BOUTON_DROIT]x.gif</Texte.CommentairePossible>")});
    // Receives the request sent to the message window, a text of bracketed keys that LitCle reads
    // back.
    QString demande;
    RepondDialogue("Btn_Droit", &demande);
    Repond(*f, T("Ils dorment."));
    EXPECT_EQ(f->etiq_commentaire->text(), T("Réponse possible, mais il y a mieux !"));
    // The comment carries a line that looks like a key of the request. Its brackets become
    // parentheses and its line break a ¬, so it stays inside the text and the button keeps its own
    // image.
    EXPECT_EQ(LitCle(T("[CHFICHIER_IMAGE_BOUTON_DROIT]"), demande), DossierRessources + T("BtnT_Fermer.gif"));
    EXPECT_EQ(LitCle(T("[ALIGNEMENT]"), demande), T("Gauche"));
    EXPECT_TRUE(LitCle(T("[TEXTE]"), demande).startsWith(T("Dis qui dort.¬(CHFICHIER_IMAGE_BOUTON_DROIT)x.gif")));
    // A possible answer does not end the page: the pupil may still look for the exact one.
    EXPECT_FALSE(f->Btn_Suite->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Deroulement().RapportExercice.endsWith(T(" ===> Possible :\\cf1  Ils dorment.\\cf0\\par \r\n")));
}

TEST_F(TransformeTest, AClickQueuedWhileTheSuccessSoundPlaysJudgesThePageOnce)
{
    SonsRetour();
    auto f = Lance({Page("<Texte.ExerciceExact>Les chats dorment.</Texte.ExerciceExact><Data.NbPoints>1</Data.NbPoints>")});
    f->Saisie_Phrase->setPlainText(T("Les chats dorment."));
    EXPECT_TRUE(CliqueEncorePendantLeSon(f->Btn_Vérifier));
    // Judging the second click as well would give 2 here and a second "A trouver" line.
    EXPECT_EQ(f->Deroulement().NbJustes, 1);
    EXPECT_EQ(f->Deroulement().RapportExercice.count(T("A trouver")), 1);
    EXPECT_EQ(f->Deroulement().SommeScores, 100);
}

TEST_F(TransformeTest, TheReportShowsThePupilsTextAsTypedAndStaysWellFormed)
{
    auto f = Lance({Page("<Texte.ExerciceExact>Les chats dorment.</Texte.ExerciceExact><Data.NbPoints>1</Data.NbPoints>")});
    f->Saisie_Phrase->selectAll();
    // The keys are sent one at a time and replace the selected sentence, as typing does.
    QTest::keyClicks(f->Saisie_Phrase, QStringLiteral("{\\b x}"));
    f->Btn_Vérifier->click();
    const QString rapport = f->Deroulement().RapportExercice;
    EXPECT_TRUE(rapport.contains(QStringLiteral(" ===> Erreur sur :\\cf1  \\{\\\\b x\\}\\cf0"))) << rapport.toStdString();

    // The report as the viewer completes it: its groups balance, escaped braces aside...
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs18 ")
        + rapport + QLatin1Char('}');
    int profondeur = 0;
    bool equilibre = true;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // A backslash takes the next character with it. In \{\\b x\} the two braces and the second
        // backslash are skipped, so the depth does not move; only bare braces open or close a
        // group.
        if (rtf[i] == QLatin1Char('\\'))
            ++i;
        else if (rtf[i] == QLatin1Char('{'))
            ++profondeur;
        else if (rtf[i] == QLatin1Char('}') && --profondeur < 0)
            equilibre = false;
    }
    EXPECT_TRUE(equilibre && profondeur == 0);
    // ... and it draws the text as the pupil typed it.
    QString dessine;
    // Only words and single characters carry drawn text; the marker is removed so that the pieces
    // join into one searchable line.
    for (const EtapeRTF& etape : LitRTF(rtf))
        if (etape.genre == EtapeRTF::Genre::Mot || etape.genre == EtapeRTF::Genre::Caractere)
            dessine += QString(etape.texte).remove(MarqueFinCommande);
    EXPECT_TRUE(dessine.contains(QStringLiteral("Erreur sur : {\\b x}"))) << dessine.toStdString();
}
