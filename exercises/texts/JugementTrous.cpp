#include "exercises/texts/JugementTrous.h"

#include "core/Textes.h"
#include "exercises/frame/DeroulementExercice.h"

bool ReponseJuste(const QString& reponse, const QString& saisie, ToleranceTrou tolerance)
{
    QString a = reponse.trimmed();
    QString b = saisie.trimmed();
    // Lowered first, so that with both tolerances an upper-case accented letter is mapped too.
    if (tolerance.majuscules) {
        a = a.toLower();
        b = b.toLower();
    }
    if (tolerance.accents) {
        a = SansAccents(a);
        b = SansAccents(b);
    }
    return a == b;
}

void AjouteScoreTrous(DeroulementExercice& run, int n, int e)
{
    if (n > 0)
        run.AjouteScore(double(n - e) / n * 100);
    else if (e == 0)
        run.SommeScores += 100;
}
