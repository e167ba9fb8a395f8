// The shuffles on any counts and lists: every number, item and block comes out exactly once.
#include "fuzz/Harnais.h"

#include "core/Aleatoire.h"
#include "core/PagesExercice.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

namespace {

// A byte of the input, 0 past its end.
int Octet(const QByteArray& octets, qsizetype i)
{
    return i < octets.size() ? static_cast<uchar>(octets[i]) : 0;
}

// A count or a number from two bytes of the input.
int Deux(const QByteArray& octets, qsizetype i)
{
    return (Octet(octets, i) << 8) | Octet(octets, i + 1);
}

template <class T>
QList<T> Tries(QList<T> liste)
{
    std::sort(liste.begin(), liste.end());
    return liste;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parties = PartiesDe(data, size, 3);
    GraineAleatoire(size);

    // The numbers from a first to a last, past two and three digits, below 0 too.
    const QByteArray& bornes = parties[0];
    const int premier = Deux(bornes, 0) % 2200 - 100;
    const int dernier = premier + Deux(bornes, 2) % 2100 - 1;
    const QList<int> nombres = MelangeNumeros(dernier, premier);
    EXIGE(nombres.size() == std::max(0, dernier - premier + 1));
    const QList<int> tries = Tries(nombres);
    for (int i = 0; i < tries.size(); ++i)
        EXIGE(tries[i] == premier + i);

    // A list of numbers, equal ones included: the same numbers, each as often.
    QList<int> liste;
    for (qsizetype i = 0; i + 1 < parties[1].size() && liste.size() < 2000; i += 2)
        liste.append(Deux(parties[1], i) % 50);
    EXIGE(Tries(MelangeEntiers(liste)) == Tries(liste));

    // A block text: the same blocks, each as often; with a short last block, the same characters.
    const QString texte = TexteDe(parties[2].left(4000));
    const int n = 1 + Octet(bornes, 4) % 6;
    const QString entier = texte.left(texte.size() / n * n);
    const QString melange = MelangeBlocs(entier, n);
    QStringList avant, apres;
    for (qsizetype i = 0; i < entier.size(); i += n) {
        avant << entier.mid(i, n);
        apres << melange.mid(i, n);
    }
    EXIGE(melange.size() == entier.size());
    EXIGE(Tries(apres) == Tries(avant));
    const QString court = MelangeBlocs(texte, n);
    EXIGE(Tries(QList<QChar>(court.begin(), court.end())) == Tries(QList<QChar>(texte.begin(), texte.end())));
    return 0;
}
