// Judging a hole and scoring a page of the hole text family.
#include "exercises/frame/DeroulementExercice.h"
#include "exercises/texts/JugementTrous.h"

#include "support/Soutien.h"

#include <gtest/gtest.h>

// The table takes one expected word, "élève", through the four settings of the two tolerances.
// With accents alone, the expected word becomes "eleve", which still differs from "Eleve" by its
// capital. With case alone, "Eleve" becomes "eleve", which still lacks the accents.
TEST(ReponseJuste, AccentsAndCaseAreToleratedOnlyWhenAsked)
{
    struct Cas {
        const char* saisie;
        bool accents;
        bool majuscules;
        bool juste;
    } cas[] = {
        // Exact comparison, spaces around trimmed.
        {"élève", false, false, true},
        {"  élève ", false, false, true},
        {"eleve", false, false, false},
        {"Élève", false, false, false},
        // Accents: lower-case letters only are mapped.
        {"eleve", true, false, true},
        {"Eleve", true, false, false},
        {"ÉLÈVE", true, false, false},
        // Case only.
        {"ÉLÈVE", false, true, true},
        {"Eleve", false, true, false},
        // Both: the upper-case accented letters are lowered before nothing maps them.
        {"Eleve", true, true, true},
        {"ELEVE", true, true, true},
        {"ÉLÈVE", true, true, true},
        {"élèves", true, true, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ReponseJuste(T("élève"), T(c.saisie), {c.accents, c.majuscules}), c.juste)
            << c.saisie << " accents " << c.accents << " case " << c.majuscules;
}

// The page adds 100 * (n - e) / n to the running sum, and only the result is rounded. On a sum of
// 1, 1 + 87.5 = 88.5 gives 88, where rounding the page first would give 89. The page share never
// goes below 0, and n = 0 is settled apart from the division: 100 without error, 0 with one.
TEST(AjouteScoreTrous, AddsThePageScoreRoundedAfterTheAddition)
{
    struct Cas {
        const char* nom;
        int somme;
        int n;
        int e;
        int attendu;
    } cas[] = {
        {"87.5 on a sum of 0", 0, 8, 1, 88},
        {"87.5 on a sum of 1", 1, 8, 1, 88},
        {"66.67 on a sum of 0", 0, 3, 1, 67},
        {"no error", 10, 4, 0, 110},
        {"as many errors as holes", 5, 3, 3, 5},
        {"more errors than holes add nothing", 5, 3, 4, 5},
        {"no hole and no error", 0, 0, 0, 100},
        {"no hole with errors", 0, 0, 1, 0},
    };
    for (const Cas& c : cas) {
        DeroulementExercice run;
        run.SommeScores = c.somme;
        AjouteScoreTrous(run, c.n, c.e);
        EXPECT_EQ(run.SommeScores, c.attendu) << c.nom;
    }
}
