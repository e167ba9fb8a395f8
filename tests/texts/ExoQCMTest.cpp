// The multiple-choice page: rows without gaps, and the window offscreen with its comments.
#include "EssaiTextes.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "core/BoiteImage.h"
#include "core/Twips.h"
#include "support/FabriqueZip.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/LogiqueQCM.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// An answer whose text is empty or blank, or that is hidden, gets no row, and the next shown one
// takes its place.
TEST(RangsQCM, ShownAnswersFillTheRowsWithoutGaps)
{
    struct Cas {
        const char* nom;
        // After the two texts come three flags: right, acceptable, hidden. Those left out are
        // false, so {"b", ""} is a wrong answer that is shown.
        QList<ReponseQCM> reponses;
        // The expected rows hold indexes counted from zero: in the first case answers 1 and 3 are
        // shown, which gives {0, 2}.
        QList<int> rangs;
        // One letter for each row, in row order: V for right, P for acceptable, F for wrong. In
        // the second case "a" is both right and acceptable and gives V.
        QString genres;
    } cas[] = {
        {"answers 2 and 4 empty, 5 hidden",
         {{"un", "", true}, {"", "", true}, {"trois", "", false, true}, {"  ", ""}, {"cinq", "", true, false, true}},
         {0, 2},
         "VP"},
        {"right wins over acceptable", {{"a", "", true, true}, {"b", ""}}, {0, 1}, "VF"},
        {"nothing shown", {{"", ""}, {"x", "", false, false, true}}, {}, ""},
    };
    for (const Cas& c : cas) {
        QList<int> rangs;
        QString genres;
        for (const RangQCM& r : RangsQCM(c.reponses)) {
            rangs.append(r.reponse);
            genres += TagGenre(r.genre);
        }
        EXPECT_EQ(rangs, c.rangs) << c.nom;
        EXPECT_EQ(genres, c.genres) << c.nom;
    }
}

namespace {

// Runs the real window on descriptions made in memory, with the clicks of a pupil.
class ExoQCMTest : public TexteTest {
protected:
    // The parameters go into the description beside the pages. By default they hold the flag
    // PasserEcran, and a test can replace them with its own. As the window reads the description
    // in Charge, it must be handed over first.
    std::unique_ptr<ExoQCM> Lance(const QList<QByteArray>& ecrans, const QByteArray& parametres = "<Flag.PasserEcran>1</Flag.PasserEcran>")
    {
        Demande(Description(ecrans, parametres));
        auto exo = std::make_unique<ExoQCM>();
        exo->Charge();
        exo->show();
        return exo;
    }
    static QPushButton* Bouton(ExoQCM& exo, const char* nom) { return exo.findChild<QPushButton*>(QString::fromUtf8(nom)); }
    // The same point serves for the labels and the boxes: near the left edge, it falls on the box
    // itself in a wide check box.
    static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
};

// Two right answers (1 and 3), a wrong one with a comment (2), an acceptable one (4).
const QByteArray kQuestion =
    "<Texte.Question>Quels animaux vivent dans l'eau ?</Texte.Question>"
    "<Texte.Reponse1>le poisson</Texte.Reponse1><Flag.ReponseVrai1>1</Flag.ReponseVrai1>"
    "<Texte.Commentaire1>Il respire avec ses branchies.</Texte.Commentaire1>"
    "<Texte.Reponse2>le chat</Texte.Reponse2><Texte.Commentaire2>Le chat n'aime pas l'eau.</Texte.Commentaire2>"
    "<Texte.Reponse3>la baleine</Texte.Reponse3><Flag.ReponseVrai3>1</Flag.ReponseVrai3>"
    "<Texte.Reponse4>la grenouille</Texte.Reponse4><Flag.ReponsePossible4>1</Flag.ReponsePossible4>";

} // namespace

TEST_F(ExoQCMTest, ARightAndAWrongAnswerAreNotAllThenTheSecondRightEndsThePageAtFifty)
{
    auto exo = Lance({Ecran(kQuestion)});
    ASSERT_TRUE(Bouton(*exo, "Btn_Vérifier")->isVisibleTo(exo.get()));
    Clique(exo->Etiq_Réponse[0]);  // a click on the text ticks the box
    EXPECT_TRUE(exo->Coche_vrai[0]->isChecked());
    Clique(exo->Coche_vrai[1]);
    EXPECT_TRUE(exo->Coche_vrai[1]->isChecked());
    QString commentaire;
    QString remarque;
    // This check opens two dialogues in a row, the comments and then the remark. The scenario
    // answers them in the order they were added and must be started before the click, which
    // returns only when both are closed.
    Scenario scenario;
    scenario.ajouteDialogue("Btn_Droit", &commentaire);
    scenario.ajouteDialogue("Btn_Droit", &remarque);
    scenario.demarre();
    Bouton(*exo, "Btn_Vérifier")->click();
    // Stops here if a dialogue did not come, as the texts read below would be missing.
    ASSERT_EQ(scenario.faites(), 2);
    // Only the ticked answers are commented, each with its text, its verdict and its own comment.
    // Answers 3 and 4 were not ticked and stay out.
    EXPECT_EQ(LitCle(T("[TEXTE]"), commentaire), T("le poisson¬-> Réponse exacte : Il respire avec ses branchies.¬¬"
                                                   "le chat¬-> Réponse fausse : Le chat n'aime pas l'eau.¬¬"));
    EXPECT_EQ(LitCle(T("[ALIGNEMENT]"), commentaire), T("Gauche"));
    EXPECT_TRUE(LitCle(T("[CHFICHIER_IMAGE_BOUTON_DROIT]"), commentaire).endsWith(T("BtnT_Suite.gif")));
    EXPECT_EQ(LitCle(T("[CHFICHIER_IMAGE_BOUTON_GAUCHE]"), commentaire), QString());
    // One of the two right answers is found, so the remark says that more is to be found without
    // telling which.
    EXPECT_EQ(LitCle(T("[TEXTE]"), remarque), T("Ce n'est pas tout !"));
    EXPECT_EQ(exo->Etiq_Réponse[0]->palette().color(QPalette::WindowText), CouleurPalette(2));
    EXPECT_EQ(exo->Etiq_Réponse[1]->palette().color(QPalette::WindowText), CouleurPalette(12));
    // A wrong answer is written in colour 12, struck out, and loses its box, so it cannot be
    // ticked again.
    EXPECT_TRUE(exo->Etiq_Réponse[1]->font().strikeOut());
    EXPECT_TRUE(exo->Coche_vrai[1]->isHidden());
    // A judged answer no longer changes.
    Clique(exo->Etiq_Réponse[1]);
    // The hidden box keeps its tick, so the state must stay true after the click on the text.
    EXPECT_TRUE(exo->Coche_vrai[1]->isChecked());
    EXPECT_TRUE(exo->Coche_vrai[1]->isHidden());

    Clique(exo->Etiq_Réponse[2]);
    Bouton(*exo, "Btn_Vérifier")->click();
    ASSERT_TRUE(Bouton(*exo, "Btn_Suite")->isVisibleTo(exo.get()));
    Bouton(*exo, "Btn_Suite")->click();
    // Two right answers found less one error, over two to find: (2 - 1) / 2 gives 50.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("050"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T(" ===> Erreur sur :\\cf1  le chat\\cf0\\par ¬A trouver : 2 - Trouvés : 2 - Erreurs : 1\\par ¬")))
        << rapport.toStdString();
}

TEST_F(ExoQCMTest, TheGiveUpTicksTheForgottenRightAnswersInRed)
{
    auto exo = Lance({Ecran(kQuestion)});
    Clique(exo->Etiq_Réponse[3]);  // acceptable: changes neither T nor E
    // The left button confirms giving up; the answer is prepared before the click that opens the
    // question.
    RepondDialogue("Btn_Gauche");
    Bouton(*exo, "Btn_Passer")->click();
    // The pupil never ticked this answer: giving up ticks it and writes it in colour 12.
    EXPECT_TRUE(exo->Coche_vrai[0]->isChecked());
    EXPECT_EQ(exo->Etiq_Réponse[0]->palette().color(QPalette::WindowText), CouleurPalette(12));
    // The acceptable answer has a colour of its own, 13, neither that of a right answer nor that
    // of an error.
    EXPECT_EQ(exo->Etiq_Réponse[3]->palette().color(QPalette::WindowText), CouleurPalette(13));
    ASSERT_TRUE(Bouton(*exo, "Btn_Suite")->isVisibleTo(exo.get()));
    Bouton(*exo, "Btn_Suite")->click();
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    // Both right answers were forgotten, and each omission counts as an error. The ticked "la
    // grenouille" is in no list, since an acceptable answer is neither found nor wrong.
    EXPECT_TRUE(Bilan("[BILAN.RAPPORT_RTF]").contains(T(" ===> Oubli sur :\\cf1  le poisson - la baleine\\cf0\\par ¬"
                                                         " ===> \\cf1  Abandon sur cette feuille\\cf0\\par ¬"
                                                         "A trouver : 2 - Trouvés : 0 - Erreurs : 2\\par ¬")));
}

TEST_F(ExoQCMTest, APageWithoutRightAnswerIsWellDoneWhenNothingIsTicked)
{
    // The only right answer is the third, and the flag R3M hides it. What is left on the page has
    // nothing to tick.
    auto exo = Lance({Ecran("<Texte.Question>Lequel vole ?</Texte.Question><Texte.Reponse1>la pierre</Texte.Reponse1>"
                            "<Texte.Reponse2>le poisson</Texte.Reponse2><Flag.ReponseVrai2M>0</Flag.ReponseVrai2M>"
                            "<Texte.Reponse3>l'oiseau</Texte.Reponse3><Flag.ReponseVrai3>1</Flag.ReponseVrai3><Flag.R3M>1</Flag.R3M>")});
    // Answer 3 is hidden at this level: two rows.
    EXPECT_FALSE(exo->Coche_vrai[1]->isHidden());
    EXPECT_TRUE(exo->Coche_vrai[2]->isHidden());
    QString demande;
    // The right button closes the message, which comes at once when the check finds no tick and
    // none was due.
    RepondDialogue("Btn_Droit", &demande);
    Bouton(*exo, "Btn_Vérifier")->click();
    EXPECT_EQ(LitCle(T("[TEXTE]"), demande), T("Bien : il ne fallait effectivement rien cocher dans cette page !"));
    Bouton(*exo, "Btn_Suite")->click();
    // There is nothing to find, yet the page is worth full marks and not zero.
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}

TEST_F(ExoQCMTest, AWrongAnswerWritesItsLineOnAPageThatDoesNotCount)
{
    // The second argument of Ecran tells whether the page counts; here the first does not and the
    // second does.
    auto exo = Lance({Ecran(kQuestion, false), Ecran(kQuestion)});
    Scenario commentaires;  // the wrong answer's comment, then the right one's twice
    for (int i = 0; i < 3; ++i)
        commentaires.ajouteDialogue("Btn_Droit");
    commentaires.demarre();
    Clique(exo->Etiq_Réponse[1]);
    // The only dialogue is the comment on the wrong answer. With no right answer ticked, the
    // remark that this is not all does not follow, or more than three dialogues would be needed in
    // the end.
    Bouton(*exo, "Btn_Vérifier")->click();
    Clique(exo->Etiq_Réponse[0]);
    Clique(exo->Etiq_Réponse[2]);
    Bouton(*exo, "Btn_Vérifier")->click();
    Bouton(*exo, "Btn_Suite")->click();
    // The same labels now belong to the second page, so they can be ticked afresh.
    Clique(exo->Etiq_Réponse[0]);
    Clique(exo->Etiq_Réponse[2]);
    Bouton(*exo, "Btn_Vérifier")->click();
    Bouton(*exo, "Btn_Suite")->click();
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    // The error made on the page that does not count is still written in the report, but only the
    // second page adds its line of totals. The score stays at 100, as that error is left out of
    // it.
    EXPECT_EQ(rapport.count(T("Erreur sur :\\cf1  le chat")), 1);
    EXPECT_EQ(rapport.count(T("A trouver :")), 1);
    EXPECT_EQ(commentaires.faites(), 3);
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("100"));
}

// Runs the four combinations of document and picture, and checks where the block of questions
// stands and which of the two supports is visible.
TEST_F(ExoQCMTest, TheQuestionStandsUnderTheDocumentOrThePictureOrInTheMiddle)
{
    struct Cas {
        const char* nom;
        bool document;
        bool image;
        // The expected top, converted to pixels in the check. With neither support the block is
        // centred: (7470 - 2175) / 2 gives 2647 in whole numbers. With either one, or both, it
        // stands at 4725.
        int hautQuestions;  // twips
    } cas[] = {
        {"neither", false, false, (7470 - 2175) / 2},
        {"document only", true, false, 4725},
        {"picture only", false, true, 4725},
        {"both", true, true, 4725},
    };
    d.ecrit(QStringLiteral("doc.rtf"), "{\\rtf1\\ansi Un petit texte.\\par }");
    d.ecrit(QStringLiteral("image.png"), Png(QSize(400, 300)));
    for (const Cas& c : cas) {
        QByteArray cles = "<Texte.Question>Q ?</Texte.Question><Texte.Reponse1>oui</Texte.Reponse1>";
        if (c.document)
            cles += "<Data.DocumentRTF.Fichier>doc.rtf</Data.DocumentRTF.Fichier>";
        if (c.image)
            cles += "<Data.ImageFichier>image.png</Data.ImageFichier>";
        const QString paquet = d.fichier(QStringLiteral("qcm.zip"));
        // The package holds both files in each case, so it is only the keys of the description
        // that decide what the page shows.
        EcritZip(paquet, {{"Lu_Exercice.xml", Description({Ecran(cles)})},
                          {"doc.rtf", LitOctets(d.fichier(QStringLiteral("doc.rtf")))},
                          {"image.png", LitOctets(d.fichier(QStringLiteral("image.png")))}});
        // The request is written by hand because the package carries files beside its description.
        // It must be in TexteEchange before Charge.
        TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet + QStringLiteral("\r\n");
        // The window is never shown here, so the visibility checks below use isVisibleTo, which
        // also works on a window that is not open.
        ExoQCM exo;
        exo.Charge();
        EXPECT_EQ(exo.Support_Questions->y(), TwipsVersPixels(c.hautQuestions)) << c.nom;
        EXPECT_EQ(exo.AfficheDocumentRTF->isVisibleTo(&exo), c.document) << c.nom;
        EXPECT_EQ(exo.findChild<QLabel*>(QStringLiteral("aperçu"))->isVisibleTo(&exo), c.image) << c.nom;
        if (c.document && c.image) {  // side by side: the document on the left, the picture on the right
            EXPECT_LT(exo.AfficheDocumentRTF->geometry().right(), exo.findChild<QLabel*>(QStringLiteral("aperçu"))->x()) << c.nom;
        }
    }
}
