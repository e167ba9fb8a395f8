/*
 * Tests the assembly exercise model with no window: LitPageAssemblage reads the page keys,
 * PlateauAssemblage::Construit lays the page out with fixed measures, then pieces are dropped and
 * the page is checked or given up. Outside the shuffle test no shuffle is passed, so pieces keep
 * their build order and the tests can name them by index. Drops come after Commence. Verifie and
 * Corrige write into a ComptePage owned by the test, which carries the counts of the page from one
 * call to the next.
 */
#include "core/Aleatoire.h"
#include "core/Globals.h"
#include "core/PagesExercice.h"
#include "exercises/words/ModeleAssemblage.h"
#include "support/Soutien.h"

#include <gtest/gtest.h>

namespace {

// The level is the last letter of the level keys: with "M", Texte.NbMotsM and Flag.IntrusM count,
// while Texte.NbMotsF and Flag.IntrusF are ignored.
ClesPage Cles(const QList<CleXml>& cles, const char* niveau = "M")
{
    return ClesPage(cles, QString::fromLatin1(niveau));
}

// Each character 100 twips wide, a piece 300 high.
MesuresAssemblage Mesures()
{
    MesuresAssemblage m;
    m.hauteurPiece = 300;
    // Width depends on length alone, so no font is needed and positions can be worked out by hand:
    // "pa" is 200 wide, "pin" 300.
    m.largeur = [](const QString& t) { return 100 * static_cast<int>(t.size()); };
    return m;
}

QStringList Textes(const PlateauAssemblage& p)
{
    QStringList t;
    for (const PieceAssemblage& piece : p.pieces)
        t.append(piece.texte);
    return t;
}

PlateauAssemblage Construit(const QList<CleXml>& cles)
{
    PlateauAssemblage p;
    p.Construit(LitPageAssemblage(Cles(cles)), Mesures(), {});
    return p;
}

// Holds no word count, so that a case can append its own. Having all six words filled shows
// whether a count cuts the list short.
const QList<CleXml> kSixMots = {{"Flag.TypeExo", "A"}, {"Texte.Mot1", "un"}, {"Texte.Mot2", "deux"}, {"Texte.Mot3", "trois"},
                                {"Texte.Mot4", "quatre"}, {"Texte.Mot5", "cinq"}, {"Texte.Mot6", "six"}};

} // namespace

TEST(ModeleAssemblage, PagesReadTheirWordsIntrudersAndPieces)
{
    // mots counts the words of the page, pieces lists the texts to drag in build order. The two
    // differ once words are cut into syllables or intruders are added.
    struct Cas {
        const char* nom;
        QList<CleXml> cles;
        int mots;
        QStringList pieces;
    };
    const Cas cas[] = {
        {"no word count: six", kSixMots, 6, {"un", "deux", "trois", "quatre", "cinq", "six"}},
        {"a count of 0: six", kSixMots + QList<CleXml>{{"Texte.NbMotsM", "0"}}, 6, {"un", "deux", "trois", "quatre", "cinq", "six"}},
        {"a count of 9: six", kSixMots + QList<CleXml>{{"Texte.NbMotsM", "9"}}, 6, {"un", "deux", "trois", "quatre", "cinq", "six"}},
        {"a count of 3", kSixMots + QList<CleXml>{{"Texte.NbMotsM", "3"}}, 3, {"un", "deux", "trois"}},
        {"another level's count is not read", kSixMots + QList<CleXml>{{"Texte.NbMotsF", "2"}}, 6,
         {"un", "deux", "trois", "quatre", "cinq", "six"}},
        {"intruders at the level", {{"Flag.TypeExo", "A"}, {"Texte.Mot1", "chat"}, {"Texte.Intrus", "ra/to/u"}, {"Flag.IntrusM", "1"}},
         1, {"chat", "ra", "to", "u"}},
        {"intruders of another level", {{"Flag.TypeExo", "A"}, {"Texte.Mot1", "chat"}, {"Texte.Intrus", "ra/to/u"}, {"Flag.IntrusF", "1"}},
         1, {"chat"}},
        {"a one-syllable word", {{"Flag.TypeExo", "B"}, {"Texte.Mot1", "chat/"}}, 1, {"chat"}},
        {"syllables after the whole words", {{"Flag.TypeExo", "B"}, {"Texte.Mot1", "pa/pa"}, {"Texte.Mot2", "lit"}}, 2,
         {"lit", "pa", "pa"}},
        {"type C: the model words' syllables", {{"Flag.TypeExo", "C"}, {"Texte.Mot1", "mie"}, {"Texte.Mot2", "a/mi/e"}}, 2,
         {"a", "mi", "e"}},
        {"type C, one word: nothing to drag", {{"Flag.TypeExo", "C"}, {"Texte.Mot1", "a/mi"}}, 1, {}},
        {"type D builds nothing yet", {{"Flag.TypeExo", "D"}, {"Texte.Mot1", "chat"}}, 0, {}},
        {"an unknown type builds nothing", {{"Flag.TypeExo", "Z"}, {"Texte.Mot1", "chat"}}, 0, {}},
    };
    for (const Cas& c : cas) {
        const PlateauAssemblage p = Construit(c.cles);
        EXPECT_EQ(p.NombreMots(), c.mots) << c.nom;
        EXPECT_EQ(Textes(p), c.pieces) << c.nom;
        // For a page with no piece this expects -1, so callers can loop up to the last index
        // without a special case.
        EXPECT_EQ(p.DernierePiece(), c.pieces.size() - 1) << c.nom;
    }

    // A page built again keeps nothing of the page before; emptied, it has no last piece.
    PlateauAssemblage p = Construit(kSixMots);
    // Six whole words give way to two syllables; a piece left over from the first page would show
    // in the list.
    p.Construit(LitPageAssemblage(Cles({{"Flag.TypeExo", "B"}, {"Texte.Mot1", "pa/pa"}})), Mesures(), {});
    EXPECT_EQ(Textes(p), QStringList({"pa", "pa"}));
    p.Vide();
    EXPECT_EQ(p.DernierePiece(), -1);

    // Expected words lose their bars; a model word of type C shows itself and takes no drop.
    const PlateauAssemblage c = Construit({{"Flag.TypeExo", "C"}, {"Texte.Mot1", "a/mie"}, {"Texte.Mot2", "a/mi/e"}});
    EXPECT_EQ(c.destinations[1].tag, T("amie"));
    EXPECT_EQ(c.destinations[1].legende, T("amie"));
    EXPECT_FALSE(c.destinations[1].depotPossible);
    // The pieces start side by side on the model word: "a" is 100 wide, so "mi" begins 100 to the
    // right of the destination's left edge.
    EXPECT_EQ(c.pieces[1].place.left(), c.destinations[1].place.left() + 100);
    EXPECT_TRUE(c.SurDestination(0, 1));
}

TEST(ModeleAssemblage, SlotsStandWhereTheLayoutTablesSay)
{
    const MesuresAssemblage m = Mesures();
    // SW 10485, FW 2415: centred 4035, g2 1885 and 6185, g3 810, 4035 and 7260; rows 860 and 4980.
    using E = EmplacementImage;
    // Keeps one coordinate per slot, in slot order, since the index of a slot is also part of what
    // the layout promises.
    const auto xs = [](const QList<E>& l) {
        QList<int> r;
        for (const E& e : l)
            r.append(e.x);
        return r;
    };
    const auto ys = [](const QList<E>& l) {
        QList<int> r;
        for (const E& e : l)
            r.append(e.y);
        return r;
    };
    // The free width is shared equally around the slots. For two, (10485 - 2 x 2415) / 3 = 1885,
    // and the second slot starts at 1885 + 2415 + 1885 = 6185.
    EXPECT_EQ(xs(EmplacementsMotsGlisser(1, m)), QList<int>({4035}));
    EXPECT_EQ(ys(EmplacementsMotsGlisser(2, m)), QList<int>({860, 4980}));
    EXPECT_EQ(xs(EmplacementsMotsGlisser(3, m)), QList<int>({1885, 6185, 4035}));
    EXPECT_EQ(xs(EmplacementsMotsGlisser(4, m)), QList<int>({1885, 6185, 1885, 6185}));
    // Five words make a row of three, then a row of two: at index 3 the x values pass to the
    // two-slot columns and y goes from 860 to 4980.
    EXPECT_EQ(xs(EmplacementsMotsGlisser(5, m)), QList<int>({810, 4035, 7260, 1885, 6185}));
    EXPECT_EQ(ys(EmplacementsMotsGlisser(5, m)), QList<int>({860, 860, 860, 4980, 4980}));
    EXPECT_EQ(xs(EmplacementsMotsGlisser(6, m)), QList<int>({810, 4035, 7260, 810, 4035, 7260}));
    EXPECT_FALSE(EmplacementsMotsGlisser(6, m)[3].dessous);

    // Type C: the rebuilt word centred at Y0 + 3800, its destination above.
    EXPECT_EQ(xs(EmplacementsReconstitue(3, m)), QList<int>({4035, 1885, 6185}));
    EXPECT_EQ(ys(EmplacementsReconstitue(3, m)), QList<int>({4460, 860, 860}));
    EXPECT_FALSE(EmplacementsReconstitue(3, m)[0].dessous);
    EXPECT_EQ(xs(EmplacementsReconstitue(4, m)), QList<int>({4035, 810, 4035, 7260}));
    // With four model words the lower two take the outer columns, 810 and 7260, because the
    // rebuilt word fills the centre at 4460.
    EXPECT_EQ(xs(EmplacementsReconstitue(5, m)), QList<int>({4035, 1885, 6185, 810, 7260}));
    EXPECT_EQ(ys(EmplacementsReconstitue(5, m)), QList<int>({4460, 860, 860, 4980, 4980}));
    EXPECT_EQ(xs(EmplacementsReconstitue(6, m)), QList<int>({4035, 810, 4035, 7260, 810, 7260}));
    EXPECT_EQ(xs(EmplacementsReconstitue(2, m)), QList<int>({4035, 4035}));
}

TEST(ModeleAssemblage, PiecesNeverEndAboveTheLeastBottomWhateverTheShuffle)
{
    // Pieces of many widths, one wider than a row; then so many that no order lets them fit.
    const QList<CleXml> page = {{"Flag.TypeExo", "B"}, {"Texte.Mot1", "a/bbbbbbbbbb/cc/ddd"},
                                {"Texte.Mot2", "e/" + QString(120, QLatin1Char('f')) + "/gggg"},
                                {"Texte.Mot3", "hh/i/jjjjjjj/kk/l/mmmmm/nn/o"}, {"Texte.Mot4", "entier"},
                                {"Texte.Intrus", "p/qqqqqq/rr/ssssssssss"}, {"Flag.IntrusM", "1"}};
    const PageAssemblage lue = LitPageAssemblage(Cles(page));
    // The bound is computed from the page alone, before any order is drawn, so it has to hold for
    // each of the shuffles below.
    const int minimal = BasPiecesMinimal(lue, Mesures());
    EXPECT_GT(minimal, 3300);
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        // A fixed seed makes each layout repeatable, and a failure prints the seed that gave it.
        GraineAleatoire(graine);
        PlateauAssemblage p;
        p.Construit(lue, Mesures(), MelangeEntiers);
        EXPECT_GE(p.BasPieces(), minimal) << graine;
    }

    QString syllabes = QStringLiteral("ba");
    // Gives 10001 syllables of 200 twips each, over two million twips of pieces in all.
    for (int i = 0; i < 10000; ++i)
        syllabes += QStringLiteral("/ba");
    const PageAssemblage enorme = LitPageAssemblage(Cles({{"Flag.TypeExo", "B"}, {"Texte.Mot1", syllabes}}));
    EXPECT_GT(BasPiecesMinimal(enorme, Mesures()), 7470);
    // The memory game lays no pieces out in rows.
    EXPECT_EQ(BasPiecesMinimal(LitPageAssemblage(Cles({{"Flag.TypeExo", "D"}, {"Texte.Mot1", syllabes}})), Mesures()), 0);
}

TEST(ModeleAssemblage, ChecksJudgeTheWordsThePiecesSpell)
{
    // Type B, pa/pin: the pieces laid pin, pa read "pinpa", one error, lined up 50 apart.
    PlateauAssemblage p = Construit({{"Flag.TypeExo", "B"}, {"Texte.Mot1", "pa/pin"}});
    p.Commence();
    const QRect d = p.destinations[0].place;
    ASSERT_EQ(p.DeposeSur(1, 0, 0, 0), Depot::Pose);                     // pin at the left edge
    // A drop at the last position inside the destination would leave most of "pa" outside, so the
    // piece is moved left until its right edge meets the destination's.
    ASSERT_EQ(p.DeposeSur(0, 0, d.width() - 1, 0), Depot::Pose);         // pa clamped at the right edge
    // QRect::right() is left + width - 1, hence the + 1.
    EXPECT_EQ(p.pieces[0].place.right() + 1, d.left() + d.width());
    // The word is read by position from left to right, not by piece index: "pin" is piece 1 but
    // lies first.
    EXPECT_EQ(p.Fn_RendsMot(0), T("pinpa"));
    EXPECT_TRUE(p.PageRemplie());
    ComptePage compte{.ATrouverPage = 1};
    QList<FondDestination> pendant;
    // The background is recorded inside the callback because the wrong colour shows only while the
    // word is judged; once Verifie returns it is Sombre16.
    p.Verifie(compte, [&](int dest, bool) { pendant.append(p.destinations[dest].fond); });
    EXPECT_EQ(compte.ErreursPage, 1);
    EXPECT_EQ(pendant, QList<FondDestination>({FondDestination::Fausse}));
    EXPECT_EQ(p.destinations[0].fond, FondDestination::Sombre16);
    EXPECT_EQ(p.pieces[1].place.left(), d.left() + 50);
    // "pin" starts at 50 and is 300 wide, so "pa" starts at 50 + 300 + 50 = 400 from the left
    // edge.
    EXPECT_EQ(p.pieces[0].place.left(), d.left() + 50 + p.pieces[1].place.width() + 50);

    // Type A: a covered destination refuses; the background sends home; a closed one refuses.
    PlateauAssemblage a = Construit({{"Flag.TypeExo", "A"}, {"Texte.Mot1", "un"}, {"Texte.Mot2", "deux"}});
    a.Commence();
    ASSERT_EQ(a.DeposeSur(0, 0, 0, 0), Depot::Pose);
    // A piece loses its border while it is laid on a destination and gets it back when it returns
    // home.
    EXPECT_FALSE(a.pieces[0].bordure);
    EXPECT_EQ(a.DeposeSur(1, 0, 0, 0), Depot::Refuse);
    EXPECT_EQ(a.DeposeFond(0), Depot::Maison);
    EXPECT_EQ(a.pieces[0].place.topLeft(), a.pieces[0].maison);
    EXPECT_TRUE(a.pieces[0].bordure);
    a.DeposeSur(0, 0, 0, 0);
    a.DeposeSur(1, 1, 0, 0);
    ComptePage ca{.ATrouverPage = 2};
    a.Verifie(ca, [](int, bool) {});
    EXPECT_EQ(ca.TrouvesPage, 2);
    EXPECT_TRUE(a.destinations[0].fermee());
    EXPECT_EQ(a.DeposeSur(1, 0, 0, 0), Depot::Refuse);
}

TEST(ModeleAssemblage, AGiveUpCountsWhatIsWrongOrMissing)
{
    // 4 words: a first check with 2 right and 1 wrong, a third right, then the give-up.
    PlateauAssemblage p = Construit({{"Flag.TypeExo", "A"}, {"Texte.Mot1", "un"}, {"Texte.Mot2", "deux"},
                                     {"Texte.Mot3", "trois"}, {"Texte.Mot4", "quatre"}});
    p.Commence();
    p.DeposeSur(0, 0, 0, 0);
    p.DeposeSur(1, 1, 0, 0);
    p.DeposeSur(3, 2, 0, 0);  // "quatre" under "trois"
    // The same counter goes through the check and the give-up, so errors add up: 1 for "quatre",
    // then 1 for the word never laid.
    ComptePage compte{.ATrouverPage = 4};
    p.Verifie(compte, [](int, bool) {});
    EXPECT_EQ(compte.TrouvesPage, 2);
    EXPECT_EQ(compte.ErreursPage, 1);
    // Works only because the first check took "quatre" off this destination: in type A a covered
    // one refuses a piece.
    p.DeposeSur(2, 2, 0, 0);
    QList<bool> jugements;
    p.Corrige(compte, [&](int, bool juste) { jugements.append(juste); });
    // Two judgements, not four: the destinations found at the first check are closed and are not
    // judged again. "trois" is right, the empty fourth is wrong.
    EXPECT_EQ(jugements, QList<bool>({true, false}));
    EXPECT_EQ(compte.TrouvesPage, 3);
    EXPECT_EQ(compte.ErreursPage, 2);
    // The give-up writes the missing word itself, and the wrong background stays after the call.
    EXPECT_EQ(p.destinations[3].legende, T("quatre"));
    EXPECT_EQ(p.destinations[3].fond, FondDestination::Fausse);

    DeroulementExercice run;
    // Turns the counts of the page, 3 found and 2 errors for 4 words, into the score and the
    // report line of the run.
    FinDePageAbandon(run, compte);
    EXPECT_EQ(run.SommeScores, 50);
    EXPECT_EQ(run.RapportExercice, LigneAbandon() + T("A trouver : 4 - Trouvés : 3 - Erreurs : 2") + FinParagrapheRTF);
}
