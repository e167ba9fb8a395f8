// The comparison evaluator on any writing.
#include "fuzz/Harnais.h"

#include "core/Evaluateur.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ecriture = TexteDe(data, size);
    const bool vrai = EvalueExpression(ecriture);

    // Only digits and the five signs can make a true comparison.
    static const QString signes = QStringLiteral("0123456789+-=<>");
    const bool autreCaractere = std::any_of(ecriture.begin(), ecriture.end(), [](QChar c) { return !signes.contains(c); });
    EXIGE(!(vrai && autreCaractere));
    EXIGE(!(vrai && !ecriture.contains(QLatin1Char('=')) && !ecriture.contains(QLatin1Char('<'))
            && !ecriture.contains(QLatin1Char('>'))));
    return 0;
}
