#include "exercises/words/ClavierLettres.h"
#include "exercises/words/ModeleLettres.h"

#include "support/Soutien.h"

#include <QFontMetricsF>

namespace {

// The slots as "expected/shown/state" joined by spaces: state t to find, d given.
QString Decrit(const ModeleLettres& m)
{
    QStringList parts;
    for (const CaseLettre& c : m.Cases())
        parts << c.attendu + QLatin1Char('/') + c.affiche + QLatin1Char('/')
                + (c.etat == EtatCase::Donnee ? QLatin1Char('d') : QLatin1Char('t'));
    return parts.join(QLatin1Char(' '));
}

ModeleLettres Prepare(MembreClavier membre, const QString& texte, const QString& clavier = QString(),
                      OptionsClavier options = {})
{
    ModeleLettres m(membre);
    m.options = options;
    m.PrépareLettres(texte);
    m.AjouteTouchesSupplementaires(clavier);
    return m;
}

} // namespace

TEST(ModeleLettres, PreparesSlotsAndKeysFromTheMarkupOfEachMember)
{
    using M = MembreClavier;
    struct Cas {
        const char* nom;
        M membre;
        const char* texte;
        const char* clavier;
        bool majuscules;
        const char* cases;
        const char* touches;
        int aTrouver;
    };
    const Cas cas[] = {
        // copying: angle brackets give, square brackets make a unit
        {"unit and given letter", M::CopieMots, "ch[ou]<x>", "", false, "c//t h//t ou//t /x/d", "c h ou", 3},
        {"upper-case keys", M::CopieMots, "lA", "", true, "l//t A//t", "A L", 2},
        // a space is a slot but never a key
        {"space", M::DicteeMots, "un an", "", false, "u//t n//t  //t a//t n//t", "a n u", 5},
        // extra keys: a double space gives an empty piece, a duplicate is not repeated
        {"extra keys", M::DicteeMots, "ba", "  z  b  y ", false, "b//t a//t", "a b y z", 2},
        {"extra keys upper-cased", M::CopieMots, "a", "e", true, "a//t", "A E", 1},
        // calculation: the first alternative only, braces give, angle brackets are signs
        {"first alternative", M::CalculReflechi, "3+[12]={5}|4+8=12", "", false, "3//t +//t 12//t =//t /5/d",
         "+ = 12 3", 4},
        {"comparison signs", M::CalculReflechi, "2<3", "", false, "2//t <//t 3//t", "< 2 3", 3},
        {"question mark refused", M::CalculReflechi, "?=1", "? 7", false, "?//t =//t 1//t", "= 1 7", 3},
        {"question mark kept in expressions", M::Expression, "?", "", false, "?//t", "?", 1},
        // a bracket left open makes one slot of the rest, braces left open give the rest
        {"open brace and bracket", M::Expression, "{12+[3=15", "", false, "/1/d /2/d /+/d /3=15/d", "", 0},
        {"open bracket", M::Expression, "12+[3=15", "", false, "1//t 2//t +//t 3=15//t", "+ 1 2 3=15", 4},
        // a text with nothing to find
        {"all given", M::CopieMots, "<le>", "", false, "/l/d /e/d", "", 0},
        {"empty", M::DicteeMots, "", "", false, "", "", 0},
    };
    for (const Cas& c : cas) {
        OptionsClavier o;
        o.majuscules = c.majuscules;
        const ModeleLettres m = Prepare(c.membre, QString::fromUtf8(c.texte), QString::fromUtf8(c.clavier), o);
        EXPECT_EQ(Decrit(m), QString::fromUtf8(c.cases)) << c.nom;
        EXPECT_EQ(m.Touches().join(QLatin1Char(' ')), QString::fromUtf8(c.touches)) << c.nom;
        EXPECT_EQ(m.ATrouver(), c.aTrouver) << c.nom;
    }
}

TEST(ModeleLettres, TheEntryShowsOneUnderscorePerCharacterOrOnePerSlot)
{
    ModeleLettres copie = Prepare(MembreClavier::CopieMots, QStringLiteral("ch[ou]<x>"));
    copie.Commence();
    EXPECT_EQ(copie.Cases()[2].affiche, QStringLiteral("__"));
    EXPECT_EQ(copie.Cases()[3].affiche, QStringLiteral("x"));
    EXPECT_EQ(copie.LettreCourante(), 0);
    EXPECT_FALSE(copie.Fn_IsTerminé());

    ModeleLettres calcul = Prepare(MembreClavier::CalculReflechi, QStringLiteral("[12]+3"));
    calcul.Commence();
    EXPECT_EQ(calcul.Cases()[0].affiche, QStringLiteral("_"));
    EXPECT_EQ(calcul.fn_CompteVide(), 3);
}

TEST(ModeleLettres, TheSpaceKeyIsOfferedOnlyForASpaceAfterTheFirstSlot)
{
    EXPECT_TRUE(Prepare(MembreClavier::DicteeMots, QStringLiteral("a b")).EspaceAttendu());
    EXPECT_FALSE(Prepare(MembreClavier::DicteeMots, QStringLiteral(" ab")).EspaceAttendu());
    EXPECT_FALSE(Prepare(MembreClavier::DicteeMots, QStringLiteral("a< >b")).EspaceAttendu());
}

TEST(ModeleLettres, TheCursorSkipsGivenSlotsAndStaysOnTheLastSlotToFind)
{
    // slots: a, given x, b, c
    ModeleLettres m = Prepare(MembreClavier::CopieMots, QStringLiteral("a<x>bc"));
    m.Commence();
    EXPECT_EQ(m.LettreCourante(), 0);
    EXPECT_FALSE(m.FlecheGauche());
    EXPECT_TRUE(m.FlecheDroite());
    m.PointeLettre(m.LettreCourante(), true);
    EXPECT_EQ(m.LettreCourante(), 2);
    EXPECT_EQ(m.Cases()[0].fond, FondCase::Normal);
    EXPECT_EQ(m.Cases()[2].fond, FondCase::Curseur);
    m.PointeLettre(m.LettreCourante(), false);
    EXPECT_EQ(m.LettreCourante(), 0);

    // Typing moves on; on the last slot the cursor stays and the next key overwrites it.
    const int a = static_cast<int>(m.Touches().indexOf(QStringLiteral("a")));
    const int b = static_cast<int>(m.Touches().indexOf(QStringLiteral("b")));
    const int c = static_cast<int>(m.Touches().indexOf(QStringLiteral("c")));
    EXPECT_TRUE(m.Tape(a));
    EXPECT_EQ(m.LettreCourante(), 2);
    EXPECT_TRUE(m.Tape(b));
    EXPECT_TRUE(m.Tape(b));
    EXPECT_EQ(m.LettreCourante(), 3);
    EXPECT_TRUE(m.Fn_IsTerminé());
    EXPECT_FALSE(m.FlecheDroite());
    EXPECT_TRUE(m.Tape(c));
    EXPECT_EQ(m.LettreCourante(), 3);
    EXPECT_EQ(m.Cases()[3].affiche, QStringLiteral("c"));

    // A click on any white slot, given or not, makes it the cursor; the cursor slot ignores it.
    EXPECT_TRUE(m.CliqueLettre(1));
    EXPECT_EQ(m.LettreCourante(), 1);
    EXPECT_FALSE(m.CliqueLettre(1));
}

TEST(ModeleLettres, WithNoCursorNothingIsTypedOrClicked)
{
    ModeleLettres m = Prepare(MembreClavier::CopieMots, QStringLiteral("<le>"), QStringLiteral("a"));
    m.Commence();
    EXPECT_EQ(m.LettreCourante(), -1);
    EXPECT_FALSE(m.Tape(0));
    EXPECT_FALSE(m.TapeEspace());
    EXPECT_FALSE(m.CliqueLettre(0));
    EXPECT_TRUE(m.Fn_IsTerminé());

    // A cursor set outside the slots counts as none.
    ModeleLettres d = Prepare(MembreClavier::DicteeMots, QStringLiteral("à"));
    d.Commence();
    d.FixeLettreCourante(1);
    EXPECT_FALSE(d.CurseurValide());
    EXPECT_FALSE(d.Tape(0));
    EXPECT_FALSE(d.CliqueLettre(0));
}

TEST(ModeleLettres, TheLowerCaseRuleWritesUpperCaseKeysInLowerCaseWhereALowerCaseLetterIsExpected)
{
    OptionsClavier o;
    o.majuscules = true;
    o.minuscules = true;
    ModeleLettres m = Prepare(MembreClavier::DicteeMots, QStringLiteral("Le2"), QString(), o);
    EXPECT_EQ(m.Touches(), QStringList({QStringLiteral("2"), QStringLiteral("E"), QStringLiteral("L")}));
    m.Commence();
    m.Tape(static_cast<int>(m.Touches().indexOf(QStringLiteral("L"))));
    m.Tape(static_cast<int>(m.Touches().indexOf(QStringLiteral("E"))));
    m.Tape(static_cast<int>(m.Touches().indexOf(QStringLiteral("2"))));
    EXPECT_EQ(m.Cases()[0].affiche, QStringLiteral("L"));
    EXPECT_EQ(m.Cases()[1].affiche, QStringLiteral("e"));
    EXPECT_EQ(m.Cases()[2].affiche, QStringLiteral("2"));
    // A lower-case letter typed on the physical keyboard matches no upper-case key.
    EXPECT_EQ(m.ToucheDuTexte(QStringLiteral("e")), -1);
    EXPECT_EQ(m.ToucheDuTexte(QStringLiteral("E")), 1);

    // Without the rule the key is written as it is.
    o.minuscules = false;
    ModeleLettres sans = Prepare(MembreClavier::DicteeMots, QStringLiteral("e"), QString(), o);
    sans.Commence();
    sans.Tape(0);
    EXPECT_EQ(sans.Cases()[0].affiche, QStringLiteral("E"));
}

TEST(ModeleLettres, AnInterpretedOperatorPositionTakesOnlyOperatorKeys)
{
    OptionsClavier o;
    o.interprete = true;
    ModeleLettres m = Prepare(MembreClavier::CalculReflechi, QStringLiteral("3+4=7"), QString(), o);
    m.Commence();
    const QStringList touches = m.Touches();  // signs sort before digits
    const auto actives = [&] {
        QStringList a;
        for (int k = 0; k < touches.size(); ++k)
            if (m.ToucheActive(k))
                a << touches[k];
        return a.join(QLatin1Char(' '));
    };
    EXPECT_EQ(actives(), QStringLiteral("3 4 7"));
    m.CliqueLettre(3);  // the "=" slot
    EXPECT_EQ(actives(), QStringLiteral("+ ="));
    m.options.interprete = false;
    EXPECT_EQ(actives(), QStringLiteral("+ = 3 4 7"));
}

TEST(ModeleLettres, TheHelpersOfTheCalculationAndExpressionMembers)
{
    ModeleLettres m = Prepare(MembreClavier::Expression, QStringLiteral("1+{2}"));
    m.Commence();
    EXPECT_FALSE(m.fn_IsCommencé());
    EXPECT_EQ(m.fn_CompteVide(), 2);
    m.Tape(0);
    EXPECT_TRUE(m.fn_IsCommencé());
    EXPECT_EQ(m.fn_CompteVide(), 1);
    m.Defaire();
    EXPECT_FALSE(m.fn_IsCommencé());
    EXPECT_EQ(m.LettreCourante(), 0);
    EXPECT_TRUE(ModeleLettres::fn_NeContientPas(QStringLiteral("ab"), QStringLiteral("cd")));
    EXPECT_FALSE(ModeleLettres::fn_NeContientPas(QStringLiteral("ab"), QStringLiteral("cb")));
    EXPECT_TRUE(ModeleLettres::fn_NeContientPas(QStringLiteral("A"), QStringLiteral("a")));
}

TEST(ModeleLettres, AutomaticModeFindsEverySlotOfAKeyWithoutACursor)
{
    OptionsClavier o;
    o.modeAuto = true;
    ModeleLettres m = Prepare(MembreClavier::DicteeMots, QStringLiteral("Papa"), QString(), o);
    m.Commence();
    EXPECT_EQ(m.LettreCourante(), -1);
    EXPECT_EQ(m.CasesAuto(QStringLiteral("p")), QList<int>({0, 2}));
    m.RemplitTrouvee(0);
    EXPECT_EQ(m.CasesAuto(QStringLiteral("P")), QList<int>({2}));
    EXPECT_TRUE(m.CasesAuto(QStringLiteral("z")).isEmpty());
}

TEST(ModeleLettres, TheCheckJudgesByStateNotByCaption)
{
    // A slot expecting "_" is not filled by its underscore.
    ModeleLettres m = Prepare(MembreClavier::CopieMots, QStringLiteral("a_B"));
    m.Commence();
    EXPECT_FALSE(m.Fn_IsTerminé());
    m.Tape(static_cast<int>(m.Touches().indexOf(QStringLiteral("a"))));
    m.Tape(static_cast<int>(m.Touches().indexOf(QStringLiteral("_"))));
    m.Tape(static_cast<int>(m.Touches().indexOf(QStringLiteral("a"))));
    EXPECT_TRUE(m.Fn_IsTerminé());
    QList<int> ordre;
    JugementCases j = m.Juge(false, false, [&](int i, bool) { ordre << i; });
    EXPECT_EQ(j.tape, QStringLiteral("a_a"));
    EXPECT_EQ(j.trouves, 2);
    EXPECT_EQ(j.erreurs, 1);
    EXPECT_EQ(ordre, QList<int>({0, 1, 2}));
    EXPECT_EQ(m.Cases()[2].affiche, QStringLiteral("_"));
    EXPECT_TRUE(m.Cases()[2].vide);

    // With the tolerance a wrong case is found and shows the expected text; a give-up reveals.
    ModeleLettres t = Prepare(MembreClavier::CopieMots, QStringLiteral("ab"), QStringLiteral("A"));
    t.Commence();
    t.Tape(static_cast<int>(t.Touches().indexOf(QStringLiteral("A"))));
    j = t.Juge(true, true, {});
    EXPECT_EQ(j.trouves, 1);
    EXPECT_EQ(t.Cases()[0].affiche, QStringLiteral("a"));
    EXPECT_EQ(t.Cases()[1].etat, EtatCase::Revelee);
    EXPECT_EQ(t.Cases()[1].affiche, QStringLiteral("b"));
}

TEST(DisposeTouches, KeysGoOnOneRowOrTwoCentredRows)
{
    // 11 and 12 keys too wide for one row: row 1 holds keys 0 to 5.
    for (int n : {11, 12}) {
        const DispositionTouches d = DisposeTouches(n, 1000, 300, 5000, 10485);
        const double gauche = (10485 - 1010.0 * 5) / 2;
        for (int k = 0; k <= 5; ++k)
            EXPECT_EQ(d.positions[k], QPointF(gauche + k * 1010, 5000)) << n << " " << k;
        for (int k = 6; k < n; ++k)
            EXPECT_EQ(d.positions[k], QPointF(gauche + 500 + (k - 6) * 1010, 5310)) << n << " " << k;
        EXPECT_EQ(d.hautFleches, 5620);
    }
    // Few keys: one centred row.
    const DispositionTouches d = DisposeTouches(3, 1000, 300, 5000, 10485);
    EXPECT_EQ(d.positions[0], QPointF((10485 - 1010.0 * 3 + 10) / 2, 5000));
    EXPECT_EQ(d.positions[2].x() - d.positions[1].x(), 1010);
    EXPECT_EQ(d.hautFleches, 5310);
}

TEST(DisposeClavier, TheSlotRowIsCentredOnTheSlotsAsTheyStand)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(18);
    police.setBold(true);
    PlaceClavier place;
    place.largeurInterieure = 12900;
    place.limiteBasse = 7350;
    // Narrow letters in slots as wide as the widest key (dictation), and key-wide slots.
    for (MembreClavier membre : {MembreClavier::DicteeMots, MembreClavier::CalculReflechi}) {
        ModeleLettres modele(membre);
        modele.PrépareLettres(QStringLiteral("illimitW"));
        const DispositionClavier d = DisposeClavier(modele, police, place);
        ASSERT_EQ(d.cases.size(), 8);
        EXPECT_NEAR(d.cases.first().left(), place.largeurInterieure - d.cases.last().right(), 1.0) << int(membre);
    }
}

TEST(DisposeClavier, GivenSlotsShowTheirWholeTextAndSlotsWrapInsideTheWidth)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(18);
    police.setBold(true);
    const QFontMetricsF mesure(police);
    PlaceClavier place;
    place.largeurInterieure = 7005;
    place.limiteBasse = 7350;

    // Nothing to find, so no key: the given slots are still as wide as what they show.
    ModeleLettres donnees(MembreClavier::Expression);
    donnees.PrépareLettres(QStringLiteral("{12+[3=15"));
    const DispositionClavier d = DisposeClavier(donnees, police, place);
    ASSERT_EQ(d.cases.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(d.cases[i].width(), mesure.horizontalAdvance(donnees.Cases()[i].affiche) * 15) << i;

    // Two hundred slots: rows inside the width, the keys and arrows under the last one.
    ModeleLettres longue(MembreClavier::Expression);
    longue.PrépareLettres(QString(200, QLatin1Char('7')));
    const DispositionClavier l = DisposeClavier(longue, police, place);
    ASSERT_EQ(l.cases.size(), 200);
    EXPECT_GT(l.cases.last().top(), l.cases.first().top());
    for (const QRectF& r : l.cases)
        EXPECT_TRUE(r.left() >= 0 && r.right() <= place.largeurInterieure);
    EXPECT_GT(l.touches.first().top(), l.cases.last().bottom());
    EXPECT_GT(l.hautFleches, l.touches.last().bottom());
    // Too low for the place: a smaller font lets them fit, none at all when the place is tiny.
    place.limiteBasse = l.hautFleches;
    EXPECT_FALSE(DisposeClavier(longue, police, place).tient);
    const std::optional<QFont> plusPetite = PoliceClavier(longue, police, place);
    ASSERT_TRUE(plusPetite);
    EXPECT_LT(plusPetite->pointSize(), 18);
    place.limiteBasse = place.hautCases + 100;
    EXPECT_FALSE(PoliceClavier(longue, police, place));
}
