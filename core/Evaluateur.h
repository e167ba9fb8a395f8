#pragma once
// Whether a written comparison of whole numbers is true ("3+4=7", "7=2+5", "1<2<3").
#include <QString>

// True when the writing, made of decimal digits and the signs "+", "-", "=", "<" and ">", states
// a true comparison. "+" and "-" bind more tightly than comparisons and a run of them is
// evaluated from the left (10-2-3 is 5); comparisons are evaluated from left to
// right, each passing a value on to the next: "=" its left value, a true "<" or ">" its right
// value, a false "<" 9999 and a false ">" 0; the last one decides. Numbers and results are
// 16-bit. False for a writing without comparison, with an empty operand (a sign at either end,
// two signs in a row), any other character, or a value outside -32768 to 32767.
bool EvalueExpression(const QString& ecriture);
