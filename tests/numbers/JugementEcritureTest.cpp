/*
 * Checks how typed sums are judged: against a list of accepted writings, or by working out whether
 * they are true. A slot model is prepared from the expected text, started, then filled key by key;
 * the judge reads its slots, empties the wrong ones and reports through a callback. Because
 * judging changes the model, each case types into a fresh one. The remaining tests cover the marks
 * that make slots given or joined, and the price of a wrong try.
 */
#include "exercises/numbers/JugementEcriture.h"

#include "support/Soutien.h"

namespace {

// The slots of the expected writing, filled with the typed writing one slot after another.
ModeleLettres Tape(const char* attendu, const QStringList& tape, MembreClavier membre = MembreClavier::CalculReflechi)
{
    ModeleLettres m(membre);
    m.PrépareLettres(T(attendu));
    m.Commence();
    for (const QString& t : tape) {
        // The key is added before it is looked up, since typing goes by the key's index and a
        // missing text would give -1. A repeated character finds the first key that bears it.
        m.AjouteListeLettres(t);
        m.Tape(static_cast<int>(m.Touches().indexOf(t)));
    }
    return m;
}

QStringList Caracteres(const char* texte)
{
    // One key for each character, which suits expected texts without square brackets.
    QStringList l;
    for (const QChar c : T(texte))
        l << QString(c);
    return l;
}

} // namespace

TEST(JugementEcriture, WritingsAreJudgedAgainstTheAlternativesOrEvaluated)
{
    struct Cas {
        const char* nom;
        const char* attendu;
        const char* tape;
        bool interprete;
        bool juste;
        // The slots still right after judging; given slots do not count.
        int trouves;
    };
    // In the differences case, 10-2 is 8 and 8-3 is 5; grouping from the right would give 11. In
    // the last case the given 12 completes the typed "+3=15", and the five typed characters are
    // the ones counted.
    const Cas cas[] = {
        {"first alternative", "3+2=5|2+3=5", "3+2=5", false, true, 5},
        {"second alternative", "3+2=5|2+3=5", "2+3=5", false, true, 5},
        {"no alternative", "3+2=5|2+3=5", "4+1=5", false, false, 0},
        {"interpreted, any true sum", "3+2=5", "4+1=5", true, true, 5},
        // interpreted and wrong: the slots that show their expected text stay found
        {"interpreted, false", "3+2=5", "3+1=5", true, false, 4},
        // "<" and ">" are comparison signs, never removed
        {"comparison right", "3<5", "3<5", false, true, 3},
        {"comparison reversed", "3<5", "3>5", false, false, 0},
        {"comparison interpreted", "3<5", "3<5", true, true, 3},
        {"comparison interpreted false", "3<5", "3>5", true, false, 2},
        // "+" and "-" from left to right
        {"differences", "10-2-3=5", "10-2-3=5", true, true, 8},
        {"given slots count in the writing", "{12}+3=15", "+3=15", false, true, 5},
    };
    for (const Cas& c : cas) {
        ModeleLettres m = Tape(c.attendu, Caracteres(c.tape));
        // In interpreted mode a wrong slot is emptied, a right one green: each reported in turn.
        QList<int> rapportes;
        const JugementEcriture j = JugeEcriture(m, T(c.attendu), c.interprete, [&](int i, bool) { rapportes << i; });
        EXPECT_EQ(j.juste, c.juste) << c.nom;
        EXPECT_EQ(j.trouves, c.trouves) << c.nom;
        int vides = 0;
        for (const CaseLettre& cl : m.Cases())
            vides += cl.vide ? 1 : 0;
        // Slots that are not found end up empty, so a plain wrong writing loses all of them, even
        // characters that stood in the right place.
        EXPECT_EQ(vides, m.ATrouver() - c.trouves) << c.nom;
        // Outside interpreted mode a wrong writing is reported once, with -1 for the whole,
        // because no single slot is to blame. Otherwise there is one report for each slot to find.
        if (!c.juste && !c.interprete)
            EXPECT_EQ(rapportes, QList<int>({-1})) << c.nom;
        else
            EXPECT_EQ(rapportes.size(), m.ATrouver()) << c.nom;
    }
}

TEST(JugementEcriture, BracesAreGivenAndSquareBracketsMakeOneSlot)
{
    ModeleLettres m(MembreClavier::Expression);
    m.PrépareLettres(T("{12}+3=15|3+12=15"));
    m.AjouteTouchesSupplementaires(QString());
    EXPECT_EQ(m.ATrouver(), 5);
    EXPECT_EQ(m.Cases()[0].etat, EtatCase::Donnee);
    QStringList touches = m.Touches();
    touches.sort();
    // Each character has one key although 1 could come twice. There is no 2: it occurs in the
    // given part and in the second alternative, and neither adds keys.
    EXPECT_EQ(touches, QStringList({T("+"), T("1"), T("3"), T("5"), T("=")}));
    m.PrépareLettres(T("{12}+3=[15]"));
    // Preparing again replaces the former slots. They are now "+", "3", "=" and "15".
    EXPECT_EQ(m.ATrouver(), 4);
    // The first alternative is kept, without its braces, brackets or spaces.
    EXPECT_EQ(Fn_PremSolution(T("{12}+3=[15]|3+12=15")), T("12+3=15"));
    EXPECT_EQ(Fn_PremSolution(T("[3] < {5}")), T("3<5"));
}

TEST(JugementEcriture, AWrongTryCostsAShareOfTheSlotsToFind)
{
    // Mental calculation divides by 3, the expression window by 2.
    const int parTrois[] = {1, 1, 2, 2, 2, 3, 3, 3};
    // The cost is the whole quotient plus one, so it is never zero: 5 slots cost 5 / 3 + 1 = 2
    // here above, and 5 / 2 + 1 = 3 in this row.
    const int parDeux[] = {1, 2, 2, 3, 3};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(CoutEssai(n, 3), parTrois[n - 1]) << n;
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(CoutEssai(n, 2), parDeux[n - 1]) << n;
}
