/*
 * Moves "HH:MM:SS" times by a step and turns them into hand ends, digits and a reading in words.
 * LitHeure splits the text into numbers for the other routines, and Ajuste writes its result back
 * with EcritHeure. Nothing is kept between calls.
 */
#include "exercises/numbers/Horloge.h"

#include "core/Nombres.h"

#include <cmath>
#include <numbers>

namespace {

// The remainder keeps the sign in C++, so a turn is added and reduced again: -30 gives -30, then
// 330.
int DansUnTour(int degres)
{
    return ((degres % 360) + 360) % 360;
}

QPointF Bout(QPointF centre, double longueur, double degres)
{
    const double a = degres * std::numbers::pi / 180;
    // The sine is subtracted because y grows downwards on the screen: 90 degrees ends straight
    // above the centre.
    return {centre.x() + longueur * std::cos(a), centre.y() - longueur * std::sin(a)};
}

QString DeuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

HeureHorloge LitHeure(const QString& heure)
{
    return {ValeurEntiere(heure.mid(0, 2)), ValeurEntiere(heure.mid(3, 2)), ValeurEntiere(heure.mid(6, 2))};
}

QString EcritHeure(const HeureHorloge& heure)
{
    return DeuxChiffres(heure.heures) + QLatin1Char(':') + DeuxChiffres(heure.minutes) + QLatin1Char(':')
        + DeuxChiffres(heure.secondes);
}

QString PasBouton(int index)
{
    static const char* const pas[6] = {"-01:00:00", "01:00:00", "-00:01:00", "00:01:00", "-00:00:01", "00:00:01"};
    return index >= 0 && index < 6 ? QString::fromLatin1(pas[index]) : QString();
}

// Each unit carries at most once, which suits the one-unit steps of PasBouton. On a 12-hour clock
// "12:59:59" plus a second gives 0 seconds, 0 minutes and hour 13, so "01:00:00"; taking the
// second away again makes the hour 0, which becomes 12.
QString Ajuste(const QString& heure, const QString& pas, bool pm)
{
    HeureHorloge t = LitHeure(heure);
    if (!pas.startsWith(QLatin1Char('-'))) {
        const HeureHorloge d = LitHeure(pas);
        t.secondes += d.secondes;
        if (t.secondes >= 60) {
            t.secondes = 0;
            ++t.minutes;
        }
        t.minutes += d.minutes;
        if (t.minutes > 59) {
            t.minutes %= 60;
            ++t.heures;
        }
        t.heures += d.heures;
        if (pm && t.heures > 23)
            t.heures %= 24;
        else if (!pm && t.heures > 12)
            t.heures %= 12;
    } else {
        const HeureHorloge d = LitHeure(pas.mid(1));
        t.secondes -= d.secondes;
        if (t.secondes < 0) {
            t.secondes = 59;
            --t.minutes;
        }
        t.minutes -= d.minutes;
        if (t.minutes < 0) {
            t.minutes = 59;
            --t.heures;
        }
        t.heures -= d.heures;
        if (pm && t.heures < 0)
            t.heures = 23;
        else if (!pm && t.heures < 1)
            t.heures = 12;
    }
    return EcritHeure(t);
}

int AnglesHeures(int h)
{
    // Reducing h first keeps the product small and changes nothing, as 360 hours are 30 whole
    // turns.
    return DansUnTour(90 - 30 * (h % 360));
}

int AnglesMinutes(int m)
{
    return DansUnTour(90 - 6 * (m % 360));
}

double AngleAiguilleHeures(int h, int m)
{
    // May be negative; Bout accepts any angle.
    return AnglesHeures(h) - 0.5 * m;
}

QList<AiguilleHorloge> AiguillesHorloge(const QString& heure, QPointF centre, bool secondes,
                                        const CouleursHorloge& couleurs)
{
    const HeureHorloge t = LitHeure(heure);
    QList<AiguilleHorloge> aiguilles;
    // With this hand present the minute hand is at index 1, otherwise at 0.
    if (secondes)
        aiguilles.append({Bout(centre, 100, AnglesSecondes(t.secondes)), 1, couleurs.secondes});
    aiguilles.append({Bout(centre, 86, AnglesMinutes(t.minutes)), 4, couleurs.minutes});
    aiguilles.append({Bout(centre, 66, AngleAiguilleHeures(t.heures, t.minutes)), 5, couleurs.heures});
    return aiguilles;
}

QString TexteDigital(const QString& heure, bool secondes)
{
    return secondes ? heure : heure.left(5);
}

QString HeureLue(const QString& heure, bool secondes, bool vingtQuatre)
{
    const HeureHorloge h = LitHeure(heure);
    int heures = ((h.heures % 24) + 24) % 24;
    // Both 0 and 12 read as 12, while 15 reads as 3.
    if (!vingtQuatre)
        heures = heures % 12 == 0 ? 12 : heures % 12;
    QString texte = QString::number(heures) + QStringLiteral(" h ") + DeuxChiffres(h.minutes);
    if (secondes)
        texte += QStringLiteral(" min ") + DeuxChiffres(h.secondes) + QStringLiteral(" s");
    return texte;
}
