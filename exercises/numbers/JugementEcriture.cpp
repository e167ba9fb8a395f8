/*
 * Judges an arithmetic writing typed in letter slots, either by evaluating it or by comparing it
 * with listed alternatives, then marks each slot to find as found or empties it. Both sides of a
 * comparison go through the same cleaning.
 */
#include "exercises/numbers/JugementEcriture.h"

#include "core/Evaluateur.h"
#include "core/Textes.h"

QString Fn_PremSolution(const QString& alternatives)
{
    return NettoieEcriture(alternatives.section(QLatin1Char('|'), 0, 0));
}

QString EcritureTapee(const ModeleLettres& modele)
{
    QString texte;
    for (const CaseLettre& c : modele.Cases())
        texte += c.affiche;
    return NettoieEcriture(texte);
}

bool EcritureAttendue(const QString& ecriture, const QString& alternatives)
{
    // Only the alternatives are cleaned here; ecriture must arrive cleaned, as EcritureTapee
    // returns it.
    const QStringList liste = alternatives.split(QLatin1Char('|'));
    for (const QString& alternative : liste)
        if (NettoieEcriture(alternative) == ecriture)
            return true;
    return false;
}

JugementEcriture JugeEcriture(ModeleLettres& modele, const QString& alternatives, bool interprete,
                              const std::function<void(int, bool)>& apres)
{
    JugementEcriture j;
    j.ecriture = EcritureTapee(modele);
    // Settled before the loop, which rewrites the slots the writing was read from.
    j.juste = interprete ? EvalueExpression(j.ecriture) : EcritureAttendue(j.ecriture, alternatives);
    const auto vide = [&](CaseLettre& c) {
        c.affiche = modele.Soulignes(c);
        c.vide = true;
    };
    for (int i = 0; i <= modele.DerniereLettre(); ++i) {
        CaseLettre& c = modele.Case(i);
        if (c.etat != EtatCase::ATrouver)
            continue;
        // The test of vide keeps the filler text of an empty slot from passing for a typed answer.
        const bool trouvee = j.juste || (interprete && !c.vide && c.affiche == c.attendu);
        if (trouvee) {
            c.etat = EtatCase::Trouvee;
            ++j.trouves;
        } else {
            vide(c);
        }
        if ((j.juste || interprete) && apres)
            apres(i, trouvee);
    }
    if (!j.juste && !interprete && apres)
        apres(-1, false);
    return j;
}

int CoutEssai(int aTrouver, int diviseur)
{
    // Whole division: 7 slots with a divisor of 3 cost 3 errors, and 0 slots still cost 1.
    // diviseur must not be 0.
    return aTrouver / diviseur + 1;
}
