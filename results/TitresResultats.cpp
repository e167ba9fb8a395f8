/*
 * Titles are looked up on first use and then answered from three hash tables, one for each kind of
 * title, which all go through Memorise.
 */
#include "results/TitresResultats.h"

#include "core/Listes.h"

namespace {

template <class Recherche>
QString Memorise(QHash<QString, QString>& cache, const QString& cle, Recherche recherche)
{
    // The lookup runs only when the key is absent. An empty title is stored like any other, so a
    // lookup that found nothing is not repeated.
    auto trouve = cache.constFind(cle);
    if (trouve == cache.constEnd())
        trouve = cache.insert(cle, recherche());
    return trouve.value();
}

} // namespace

QString TitresResultats::Methode(const QString& identifiantLecon)
{
    // Lessons sharing these four characters share one cache entry.
    const QString code = identifiantLecon.left(4);
    return Memorise(methodes_, code, [&] { return TitreDossierLecons(code); });
}

QString TitresResultats::Lecon(const QString& identifiantLecon)
{
    return Memorise(lecons_, identifiantLecon, [&] { return TitreLecon(identifiantLecon); });
}

QString TitresResultats::Exercice(const QString& identifiantLecon, const QString& identifiantExercice)
{
    // A NUL cannot occur in either identifier, so it keeps the pair's key unambiguous.
    return Memorise(exercices_, identifiantLecon + QChar(0) + identifiantExercice,
                    [&] { return TitreExerciceLecon(identifiantLecon, identifiantExercice); });
}
