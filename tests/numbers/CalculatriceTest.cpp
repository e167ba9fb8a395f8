/*
 * Drives the calculator at two levels: the first test types key sequences straight into the
 * calculating object and checks its display and which keys stay usable, while the second clicks
 * the buttons of the modal window and checks the text handed back to the caller. In the window
 * test the action on the dialog is registered before the call that opens it, since that call gives
 * its result once the dialog has closed.
 */
#include "exercises/numbers/Calculatrice.h"
#include "exercises/numbers/Calculatrice1.h"

#include "core/Globals.h"
#include "support/Modales.h"
#include "support/Soutien.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The keys of a sequence: digits, "+", "-", "x", "=", "C", "E" (CE), "<" (backspace).
void Tape(Calculatrice& c, const char* touches)
{
    // A character with no case of its own is taken as a digit, the key number being its value: '7'
    // - '0' gives key 7. Sequences must therefore keep to the characters listed above.
    for (const char* t = touches; *t; ++t) {
        switch (*t) {
        case '+': c.Appuie(Calculatrice::Plus); break;
        case '-': c.Appuie(Calculatrice::Moins); break;
        case 'x': c.Appuie(Calculatrice::Fois); break;
        case '=': c.Appuie(Calculatrice::Egale); break;
        case 'C': c.Appuie(Calculatrice::ToutEffacer); break;
        case 'E': c.Appuie(Calculatrice::EffacerEntree); break;
        case '<': c.Appuie(Calculatrice::Retour); break;
        default: c.Appuie(*t - '0'); break;
        }
    }
}

} // namespace

TEST(Calculatrice, KeySequencesShowTheirResultAndLeaveTheRightKeysUsable)
{
    struct Cas {
        const char* touches;
        const char* afficheur;
        bool trouve;  // "J'ai trouvé !"
        bool ce;
        bool retour;
        bool chiffres;
    };
    // A result stays ready for more: in "2+3==" the second "=" adds 3 again to 5, giving 8, and in
    // "2+3=4=" the typed 4 is added to 5, giving 9. In "12+3E4=" CE drops the 3 alone, so 12 + 4
    // gives 16. In "5+x3=" the later operator replaces the first.
    const Cas cas[] = {
        {"", "0", true, false, false, true},
        {"05", "5", true, false, true, true},
        {"125x8=", "1 000", true, true, false, true},
        {"999999+1=", "Err : >", false, false, false, false},
        {"999999+1+", "Err : >", false, false, false, false},
        {"5-7=", "Err : <", false, false, false, false},
        {"5-7=C", "0", true, false, false, true},
        {"12+3E4=", "16", true, true, false, true},
        {"2+3=", "5", true, true, false, true},
        {"2+3==", "8", true, true, false, true},
        {"2+3=4=", "9", true, true, false, true},
        {"5+x3=", "15", true, true, false, true},
        {"17x0=", "0", true, false, false, true},
        // typed numbers: seven digits at most; one of seven digits never becomes the accumulator
        {"12345678", "1 234 567", true, false, true, true},
        {"1234567+", "Err : >", false, false, false, false},
        {"1234567<", "123 456", true, false, true, true},
        {"7<", "7", true, false, true, true},
        {"1000<", "100", true, false, true, true},
        // an operator meeting an error leaves the error shown, and nothing works but "C"
        {"999x999x2x5", "Err : >", false, false, false, false},
        {"12+", "12", true, true, false, true},
    };
    for (const Cas& c : cas) {
        // A new calculator for each row, so an error left by one sequence cannot lock the keys of
        // the next.
        Calculatrice calcul;
        Tape(calcul, c.touches);
        EXPECT_EQ(calcul.Afficheur(), T(c.afficheur)) << c.touches;
        EXPECT_EQ(calcul.Active(Calculatrice::Trouve), c.trouve) << c.touches;
        EXPECT_EQ(calcul.Active(Calculatrice::EffacerEntree), c.ce) << c.touches;
        EXPECT_EQ(calcul.Active(Calculatrice::Retour), c.retour) << c.touches;
        // Key 5 stands for the ten digits here.
        EXPECT_EQ(calcul.Active(5), c.chiffres) << c.touches;
        EXPECT_TRUE(calcul.Active(Calculatrice::ToutEffacer)) << c.touches;
    }
}

TEST(Calculatrice1, TheFoundNumberComesBackTrimmedAndOnlyThroughItsButton)
{
    QuandModale<Calculatrice1>([](Calculatrice1* f) {
        for (int i : {1, 2, 5, 0})
            f->Btn_Touche[i]->click();
        EXPECT_EQ(f->Afficheur->text(), T("1 250"));
        EXPECT_EQ(f->Btn_Touche[17]->text(), T("←"));
        SauveCapture(f, T("calculatrice"));
        f->Btn_Touche[Calculatrice::Trouve]->click();
    });
    // An old text is left in the shared exchange variable, so the result below must come from this
    // dialog and not from an earlier one.
    TexteEchange = T("ancien");
    EXPECT_EQ(OuvreCalculatrice(nullptr), T("1 250"));

    QuandModale<Calculatrice1>([](Calculatrice1* f) {
        f->Btn_Touche[7]->click();
        f->reject();
    });
    // The 7 typed before the window was dismissed is lost: the caller gets an empty string.
    EXPECT_EQ(OuvreCalculatrice(nullptr), QString());
}
