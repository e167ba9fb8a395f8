/*
 * Evaluates short written comparisons of whole numbers and expects false for whatever is not a
 * valid, true comparison, so a malformed writing is not told apart from a wrong one.
 */
#include "core/Evaluateur.h"

#include "support/Soutien.h"

TEST(EvalueExpression, TrueAndFalseComparisons)
{
    struct Cas { const char* ecriture; bool attendu; };
    // 10-2-3 is 8-3=5, not 10-(2-3)=11. Intermediate results must fit 16 bits too: 32767+1-2 fails
    // at 32768 although it ends at 32766.
    const Cas cas[] = {
        {"3+4=7", true}, {"3+4=8", false}, {"7=3+4", true}, {"7=2+5", true},
        {"12>5", true}, {"5>12", false}, {"0<1", true}, {"1+3>2", true},
        // "+" and "-" from left to right
        {"10-2-3=5", true}, {"10-2-3=11", false}, {"5-3+1=3", true}, {"5-3+1=1", false}, {"9-4+2-1=6", true},
        {"1<2<3", true}, {"3<2<4", false}, {"3=4=4", false}, {"4=3=4", true}, {"3<1>0", true},
        {"2-5=0-3", true}, {"007=7", true}, {"32767=32767", true}, {"0-32767-1<0", true},
        // no comparison
        {"7", false}, {"3+4", false}, {"", false},
        // malformed writings: a sign at either end, an empty operand, another character
        {"-3+5=2", false}, {"3+4=", false}, {"=7", false}, {"3+=7", false}, {"3<=4", false}, {"4>=3", false},
        {"3x4=12", false}, {"3 + 4 = 7", false}, {"3+4==7", false}, {"٣=٣", false},
        // values outside the 16-bit range
        {"40000=40000", false}, {"30000+30000=60000", false}, {"30000+30000>1", false},
        {"0-32767-2<0", false}, {"32767+1-2=32766", false}, {"99999999999999999999=1", false},
    };
    // Decoding as UTF-8 keeps the Arabic digits as digits, which must still be refused.
    for (const Cas& c : cas)
        EXPECT_EQ(EvalueExpression(QString::fromUtf8(c.ecriture)), c.attendu) << c.ecriture;
}
