// The sentence reordering page: splitting, the two lines, equal captions and the check's walk,
// without a screen and in the window offscreen.
#include "EssaiTextes.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoDesordrePhrase.h"
#include "exercises/texts/LogiqueOrdre.h"

TEST(DecoupeElements, SlashesCutTheSentence)
{
    struct Cas {
        const char* texte;
        QStringList elements;
    } cas[] = {
        {"Le chat/dort./", {T("Le chat"), T("dort.")}},
        {"Le chat/dort.", {T("Le chat"), T("dort.")}},   // final "/" optional
        {"un//deux", {T("un"), T(""), T("deux")}},        // empty middle kept
        {"un/deux//", {T("un"), T("deux")}},              // empty last dropped
        {"", {T("")}},                                     // N is 1
        {"a/b/c", {T("a"), T("b"), T("c")}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DecoupeElements(T(c.texte)), c.elements) << c.texte;
}

namespace {
// A phrase whose labels are 100 twips wide each, in play in index order.
PhraseOrdre Phrase(const QStringList& elements, const QStringList& intrus = {})
{
    PhraseOrdre p;
    p.Prepare(elements, intrus, QList<int>(elements.size() + intrus.size(), 100));
    QList<int> ordre;
    for (int i = 0; i < elements.size() + intrus.size(); ++i)
        ordre.append(i);
    p.Commence(ordre);
    return p;
}
} // namespace

TEST(PhraseOrdre, EqualCaptionsAreExchangedIntoIndexOrder)
{
    // "le chat voit le chien": the two "le" placed the other way round are accepted.
    PhraseOrdre p = Phrase({T("le"), T("chat"), T("voit"), T("le"), T("chien")});
    for (int i : {3, 1, 2, 0, 4})
        p.Clic(i);
    EXPECT_TRUE(p.F_OrdonneHomonymes());
    EXPECT_EQ(p.LigneReponse(), QList<int>({0, 1, 2, 3, 4}));
    // An intruder twin before its element takes the element's place: the element is judged there.
    PhraseOrdre q = Phrase({T("le"), T("chat")}, {T("chat")});
    for (int i : {0, 2, 1})
        q.Clic(i);
    const VerificationOrdre v = q.Verifie(false);
    EXPECT_EQ(v.acceptees, QList<int>({0, 1}));
    EXPECT_EQ(v.texteErreur, T("chat (intrus)"));
    EXPECT_TRUE(v.finie);
    EXPECT_EQ(q.Erreurs(), 0);  // Int(2 / 3)
}

TEST(PhraseOrdre, TheFirstWrongLabelCostsAThirdOfTheElementsAndSendsTheRestBack)
{
    PhraseOrdre p = Phrase({T("a"), T("b"), T("c"), T("d"), T("e"), T("f")});
    for (int i : {0, 1, 3, 2})
        p.Clic(i);
    // A label clicked back closes the gap it leaves.
    p.Clic(1);
    EXPECT_EQ(p.Etiquettes()[3].x, PhraseOrdre::kGauche + 100);
    p.Clic(1);
    VerificationOrdre v = p.Verifie(false);
    EXPECT_EQ(v.acceptees, QList<int>({0}));
    EXPECT_EQ(v.erreur, 3);
    EXPECT_FALSE(p.Etiquettes()[1].surReponse);  // after the error
    EXPECT_EQ(p.Erreurs(), 2);
    EXPECT_FALSE(p.Clic(0));  // accepted labels stay
    // The give-up lays the missing elements after the accepted ones, 45 twips apart.
    v = p.Verifie(true);
    EXPECT_TRUE(v.finie);
    EXPECT_EQ(p.Placees(), 1);
    EXPECT_EQ(p.Etiquettes()[1].x, PhraseOrdre::kGauche + 100 + PhraseOrdre::kEcart);
    EXPECT_TRUE(p.Etiquettes()[5].donnee);
}

namespace {
class ExoDesordrePhraseTest : public TexteTest {
protected:
    static void Place(ExoDesordrePhrase& exo, const QList<int>& indexes)
    {
        for (int i : indexes)
            Clique(exo.EtiqMot[i]);
    }
};
const QByteArray kPhrase = "<Texte.Exercice>Le petit/chat/boit/son lait/dans/la cuisine./</Texte.Exercice>";
} // namespace

TEST_F(ExoDesordrePhraseTest, AnIntruderAfterTheSentenceIsStruckAndCostsTwoOfSix)
{
    auto exo = LanceExo<ExoDesordrePhrase>({Ecran(kPhrase + "<Texte.Intrus>chien</Texte.Intrus>")});
    ASSERT_EQ(exo->EtiqMot.size(), 7);
    QPushButton* verifier = Bouton(exo.get(), "Btn_Vérifier");
    EXPECT_FALSE(verifier->isVisibleTo(exo.get()));
    Place(*exo, {0});
    EXPECT_TRUE(verifier->isVisibleTo(exo.get()));  // with intruders, after any click
    Place(*exo, {1, 2, 3, 4, 5, 6});
    Clique(verifier);
    EXPECT_TRUE(exo->EtiqMot[6]->font().strikeOut());
    EXPECT_EQ(exo->EtiqMot[6]->palette().color(QPalette::WindowText), CouleurPalette(12));
    EXPECT_EQ(exo->EtiqMot[0]->palette().color(QPalette::WindowText), CouleurPalette(2));
    ASSERT_TRUE(Bouton(exo.get(), "Btn_Suite")->isVisibleTo(exo.get()));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("067"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_TRUE(rapport.contains(T(" ===> Erreur à partir de :\\cf1  chien (intrus)\\cf0\\par ¬"
                                   "A trouver : 6 - Trouvés : 6 - Erreurs : 2\\par ¬")))
        << rapport.toStdString();
}

TEST_F(ExoDesordrePhraseTest, WithoutIntrudersTheCheckWaitsForEveryElementAndTellsWhatIsLeft)
{
    auto exo = LanceExo<ExoDesordrePhrase>({Ecran(kPhrase)});
    QPushButton* verifier = Bouton(exo.get(), "Btn_Vérifier");
    Place(*exo, {0, 1, 2, 3, 4});
    EXPECT_FALSE(verifier->isVisibleTo(exo.get()));
    Place(*exo, {5});
    ASSERT_TRUE(verifier->isVisibleTo(exo.get()));
    Clique(exo->EtiqMot[2]);  // back to the pool: the check hides again
    EXPECT_FALSE(verifier->isVisibleTo(exo.get()));
    Place(*exo, {2});  // now "boit" stands last
    // A real click where the button shows: the remark label beside it lets it through.
    EXPECT_EQ(exo->childAt(verifier->geometry().center()), verifier);
    Clique(verifier);
    EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Il en reste 4 à trouver"));
    EXPECT_EQ(exo->Phrase().Erreurs(), 2);
}

TEST_F(ExoDesordrePhraseTest, AGiveUpWithNothingPlacedShowsTheSentenceInRedAndScoresNothing)
{
    auto exo = LanceExo<ExoDesordrePhrase>({Ecran(kPhrase, false), Ecran(kPhrase)});
    RepondDialogue("Btn_Gauche");
    Clique(Bouton(exo.get(), "Btn_Passer"));
    // The uncounted page still writes its give-up line.
    EXPECT_EQ(exo->EtiqMot[3]->palette().color(QPalette::WindowText), CouleurPalette(12));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    RepondDialogue("Btn_Gauche");
    Clique(Bouton(exo.get(), "Btn_Passer"));
    Clique(Bouton(exo.get(), "Btn_Suite"));
    EXPECT_EQ(Bilan("[BILAN.SCORE]"), T("000"));
    const QString rapport = Bilan("[BILAN.RAPPORT_RTF]");
    EXPECT_EQ(rapport.count(T("Abandon sur cette feuille")), 2);
    EXPECT_TRUE(rapport.contains(T("A trouver : 6 - Trouvés : 0 - Erreurs : 0\\par ¬"))) << rapport.toStdString();
}
