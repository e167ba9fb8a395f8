/*
 * Checks how a typed sentence is judged against the expected one, and how a page turns verdicts
 * into errors, a score and report text. The first test prepares answers under a set of tolerances
 * and judges typed texts against them, so normalising and comparing are seen together. The second
 * hands ready-made verdicts to a page, gathers the text those calls return into the run's report,
 * then closes the page, which adds the count line and the totals to that run.
 */
#include "core/Globals.h"
#include "exercises/frame/DeroulementExercice.h"
#include "exercises/words/Transformation.h"
#include "support/Soutien.h"

#include <gtest/gtest.h>

TEST(Transformation, AnswersMatchUnderTheirTolerancesOnly)
{
    const TolerancesPhrase aucune;
    // Tolerances not named keep their default, and the cases below count on that default being
    // off.
    const TolerancesPhrase casPonct{.majuscules = true, .ponctuation = true};
    const TolerancesPhrase accents{.accents = true};
    const TolerancesPhrase sauts{.sautsLignes = true};
    const TolerancesPhrase toutes{.accents = true, .majuscules = true, .ponctuation = true, .sautsLignes = true};
    struct Cas {
        const char* nom;
        TolerancesPhrase tolerances;
        const char* attendue;
        const char* saisie;
        bool exacte;
    };
    // With accents alone forgiven, "ê" meets "e" but "À" does not meet "A"; with case forgiven
    // too, "À la maison." and "a la maison" do meet. A row marked false asks for a verdict other
    // than Exacte, whichever it is.
    const Cas cas[] = {
        // Punctuation and case.
        {"a missing stop and a capital, forgiven", casPonct, "Les chats dorment.", "les chats dorment", true},
        {"a missing stop and a capital, not forgiven", aucune, "Les chats dorment.", "les chats dorment", false},
        // Accents: hyphen and apostrophe are spaces, "ù" stays.
        {"hyphen and circumflex", accents, "Est-ce la fenêtre ?", "Est ce la fenetre ?", true},
        {"apostrophe", accents, "L'arbre", "L arbre", true},
        {"u grave stays", accents, "Où vas-tu ?", "Ou vas tu ?", false},
        {"capitals keep their accent without case tolerance", accents, "À la maison.", "A la maison.", false},
        // Spaces never matter.
        {"doubled and edge spaces", aucune, "Il pleut.", "  Il   pleut. ", true},
        // Line breaks matter unless forgiven; the box's "\n" is a CR LF.
        {"line break typed, not forgiven", aucune, "Il pleut.\r\nIl vente.", "Il pleut.\nIl vente.", true},
        {"line break against a space, not forgiven", aucune, "Il pleut.\r\nIl vente.", "Il pleut. Il vente.", false},
        {"line break against a space, forgiven", sauts, "Il pleut.\r\nIl vente.", "Il pleut. Il vente.", true},
        // An exact answer typed as written is exact whatever the tolerances.
        {"capital accented letter typed as expected", toutes, "À la maison.", "À la maison.", true},
        {"capital accented letter typed plain", toutes, "À la maison.", "a la maison", true},
    };
    for (const Cas& c : cas) {
        // The possible answers are left empty, so a row can match through its expected text alone.
        const ReponsesPhrase r = ReponsesPhrase::Prepare(T(c.attendue), QString(), c.tolerances);
        EXPECT_EQ(r.Juge(T(c.saisie)) == VerdictPhrase::Exacte, c.exacte) << c.nom;
        // Normalising twice changes nothing.
        const QString une = Fn_NettoiePhrase(T(c.attendue), c.tolerances);
        EXPECT_EQ(Fn_NettoiePhrase(une, c.tolerances), une) << c.nom;
    }

    // The bar separates right sentences: two come out of this text. The second argument holds a
    // sentence judged Possible, which the extra true given to Juge further down turns into Fausse.
    const ReponsesPhrase r = ReponsesPhrase::Prepare(T("Les chats dorment.|Des chats dorment."),
                                                     T("Ils dorment."), aucune);
    EXPECT_EQ(r.Liste_PhrasesJustes.size(), 2);
    EXPECT_EQ(r.Juge(T("Des chats dorment.")), VerdictPhrase::Exacte);
    EXPECT_EQ(r.Juge(T("Ils dorment.")), VerdictPhrase::Possible);
    EXPECT_EQ(r.Juge(T("Ils dorment."), true), VerdictPhrase::Fausse) << "the give-up takes no possible answer";
}

TEST(Transformation, PageScoresAndReportLines)
{
    using V = VerdictPhrase;
    const QString erreur = PrefixeErreurs;
    const QString possible = T(" ===> Possible :\\cf1  ");
    const QString fin = T("\\cf0") + FinParagrapheRTF;
    struct Cas {
        const char* nom;
        int points;
        QList<V> essais;        // the pupil's checks, each on the text "x"
        int abandon;            // -1 no give-up, 0 given up wrong, 1 given up exact
        int erreurs;
        int somme;
        QString rapport;
    };
    const QString decompte = T("A trouver :");
    // The sums fit 100 x (points - errors) / points, floored at 0: 4 points and 2 errors give 50,
    // 2 points and 3 errors give 0. A wrong give-up adds the page's points to the errors, 1 + 3 =
    // 4, or 1 when the page has no points. An exact check adds no line of its own.
    const Cas cas[] = {
        {"4 points, wrong twice, possible, exact", 4, {V::Fausse, V::Fausse, V::Possible, V::Exacte}, -1, 2, 50,
         erreur + "x" + fin + erreur + "x" + fin + possible + "x" + fin + decompte + " 4 - Erreurs : 2" + FinParagrapheRTF},
        {"2 points, wrong thrice: a negative share adds nothing", 2, {V::Fausse, V::Fausse, V::Fausse, V::Exacte}, -1, 3, 0,
         erreur + "x" + fin + erreur + "x" + fin + erreur + "x" + fin + decompte + " 2 - Erreurs : 3" + FinParagrapheRTF},
        {"3 points, 1 error, given up wrong", 3, {V::Fausse}, 0, 4, 0,
         erreur + "x" + fin + erreur + "x" + fin + LigneAbandon() + decompte + " 3 - Erreurs : 4" + FinParagrapheRTF},
        {"given up exact", 3, {}, 1, 0, 100, LigneAbandon() + decompte + " 3 - Erreurs : 0" + FinParagrapheRTF},
        {"0 points, exact at once", 0, {V::Exacte}, -1, 0, 100, decompte + " 0 - Erreurs : 0" + FinParagrapheRTF},
        {"0 points, given up wrong", 0, {}, 0, 1, 0,
         erreur + "x" + fin + LigneAbandon() + decompte + " 0 - Erreurs : 1" + FinParagrapheRTF},
    };
    for (const Cas& c : cas) {
        DeroulementExercice run;
        PagePoints page{.points = c.points};
        for (V v : c.essais)
            run.RapportExercice += page.Essai(v, T("x"));
        if (c.abandon >= 0)
            run.RapportExercice += page.Abandon(c.abandon == 1, T("x"));
        // Closing comes last: the count line must follow the lines of the checks and carry their
        // final number of errors.
        page.Termine(run);
        EXPECT_EQ(page.erreurs, c.erreurs) << c.nom;
        EXPECT_EQ(run.NbFaux, c.erreurs) << c.nom;
        EXPECT_EQ(run.SommeScores, c.somme) << c.nom;
        EXPECT_EQ(run.RapportExercice, c.rapport) << c.nom;
    }

    // Typed text cannot change the report's layout, and its lines become one.
    PagePoints page{.points = 1};
    // Braces and backslashes get a backslash in front, so RTF prints them as characters, and the
    // newline becomes a space.
    EXPECT_EQ(page.Essai(V::Fausse, T("{\\b} x\nsuite")), erreur + T("\\{\\\\b\\} x suite") + fin);
}
