/*
 * Turns a page's counter text into bounded settings and works out, for a number n, what the
 * counter displays: wheels, neighbours, blocks and words. The functions share no state; each
 * builds its result from its arguments, so they can be called in any order. BlocsDuCompteur relies
 * on PlaceDix, since its cubes start where the next ten bar would stand.
 */
#include "exercises/numbers/Compteur.h"

#include "core/Nombres.h"
#include "core/Textes.h"
#include "exercises/numbers/ChiffLettres.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

ExerciceCompteur LitExerciceCompteur(const QString& texte)
{
    const QStringList champs = texte.split(QLatin1Char('|'));
    ExerciceCompteur e;
    e.cible = champs.value(1);
    const std::optional<int> maximum = EntierBorne(champs.value(2), INT_MIN, INT_MAX);
    // An unreadable maximum becomes 0, and a negative one is raised to 0, so the clamp of the
    // start has a lower bound no greater than its upper one, as std::clamp requires.
    e.maximum = std::max(0, maximum.value_or(0));
    // A start outside the counter's range would put the scroll bar out of its range.
    e.depart = std::clamp(ValeurEntiere(champs.value(0)), 0, e.maximum);
    e.lisible = maximum && EntierBorne(e.cible, 0, e.maximum).has_value();
    return e;
}

int GrandPasCompteur(const ExerciceCompteur& exercice)
{
    return std::abs(exercice.depart - ValeurNumerique(exercice.cible)) < 50 ? 1 : 10;
}

bool CompteurSurCible(int n, const QString& cible)
{
    return ValeurNumerique(cible) == n;
}

int CompteurDeplace(int n, int pas, int maximum)
{
    // The sum is made in 64 bits, so a step taken near INT_MAX cannot overflow before it is
    // clamped. With n 95, pas 10 and maximum 100 the result is 100.
    return static_cast<int>(std::clamp<qint64>(qint64(n) + pas, 0, std::max(0, maximum)));
}

std::array<RoueCompteur, 4> RouesCompteur(int n)
{
    std::array<RoueCompteur, 4> roues;
    const int diviseurs[4] = {1000, 100, 10, 1};
    double gauche = kGaucheRoues;
    for (int i = 0; i < 4; ++i) {
        RoueCompteur& r = roues[static_cast<size_t>(i)];
        r.chiffre = (n / diviseurs[i]) % 10;
        r.visible = i >= 2 || n >= diviseurs[i];
        r.gauche = gauche;
        // For 25 the left edges are 300, 1500, 2700 and 5100: the two wheels shown span 2700 to
        // 7500, centred on 5100 like the full row of four.
        gauche += r.visible ? kLargeurRoue : kLargeurRoue / 2;
    }
    return roues;
}

QStringList VoisinsCompteur(int n)
{
    QStringList voisins;
    for (int i = 0; i < 5; ++i) {
        const qint64 v = qint64(n) + i - 2;
        voisins << (v < 0 ? QString() : FormateNombre(QString::number(v)));
    }
    return voisins;
}

QPointF PlaceCent(int i)
{
    const double colonnes[5] = {4200, 3180, 2160, 1140, 180};
    return {colonnes[i / 2], i % 2 == 0 ? 60.0 : 1140.0};
}

QPointF PlaceDix(int i)
{
    return {5220.0 + 600 * (i / 2), i % 2 == 0 ? 0.0 : 1080.0};
}

std::optional<BlocsCompteur> BlocsDuCompteur(int n)
{
    if (n >= 1000 || n < 0)
        return std::nullopt;
    BlocsCompteur b;
    b.cents = n / 100;
    b.dizaines = (n / 10) % 10;
    b.unites = n % 10;
    // The bars shown are the first ones, so the first hidden one is the next after them.
    const QPointF barre = PlaceDix(b.dizaines);
    // For 47 the origin is PlaceDix(4), (6420, 0); the seven cubes fill columns of two, the last
    // one alone at (7320, 200).
    for (int i = 0; i < b.unites; ++i) {
        const double haut = barre.y() + (i % 2 == 0 ? 200 : 500);
        b.cubes << QPointF(barre.x() + 300 * (i / 2), haut);
    }
    return b;
}

QString LettresCompteur(int n)
{
    if (n <= 0)
        return QStringLiteral("Zéro.");
    QString mots = ConvertitEnLettres(QString::number(n)).trimmed();
    if (!mots.isEmpty())
        mots[0] = mots[0].toUpper();
    return mots + QLatin1Char('.');
}
