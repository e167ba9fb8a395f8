/*
 * Turns a timed reading into figures, then into a result record. A text yields its word count and
 * a duration in milliseconds yields whole seconds; BilanLecture takes both, derives the speed,
 * then the score from that speed, and writes them into a copy of the template. Nothing is kept
 * between calls.
 */
#include "exercises/frame/LectureDocument.h"

#include "core/BilanExercice.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"

#include <algorithm>

// Spaces stand in for words: a text without a space counts 0, and "un\r\n\r\ndeux" becomes two
// blanks, then one, and counts 1.
int CompteMots(const QString& texte)
{
    QString t = texte;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // One left-to-right pass: three spaces become two.
    QString reduit;
    reduit.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char(' ') && i + 1 < t.size() && t[i + 1] == QLatin1Char(' ')) {
            reduit += QLatin1Char(' ');
            ++i;
            continue;
        }
        reduit += t[i];
    }
    return static_cast<int>(reduit.count(QLatin1Char(' ')));
}

int SecondesLecture(qint64 millisecondes)
{
    // 400 ms rounds to 0 and is raised to 1; 2500 ms is a tie and gives 2.
    return std::max(1, Arrondi(millisecondes / 1000.0));
}

int VitesseLecture(int mots, int secondes)
{
    // The cast keeps the fraction: 100 words in 90 s give 67, where a whole-number division would
    // give 60.
    return Arrondi(static_cast<double>(mots) / std::max(1, secondes) * 60);
}

int ScoreLecture(int vitesse)
{
    // The tests climb, so each needs only its upper bound: 549 gives 75, 550 gives 49 and 901
    // gives 25.
    if (vitesse < 400)
        return 100;
    if (vitesse < 550)
        return 75;
    if (vitesse <= 900)
        return 49;
    return 25;
}

namespace {

// A number as the record writes it: one leading blank in place of the sign.
QString AvecSigne(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

QString BilanLecture(const QString& modele, int mots, int secondes, const QDate& jour)
{
    const int vitesse = VitesseLecture(mots, secondes);
    const int score = ScoreLecture(vitesse);
    QString bilan = modele;
    bilan = EcritCle(QStringLiteral("[BILAN.TEMPS_REALISATION]"), bilan, AvecSigne(secondes));
    bilan = EcritCle(QStringLiteral("[BILAN.NB_ITEMS]"), bilan, AvecSigne(mots));
    bilan = EcritCle(QStringLiteral("[BILAN.NB_JUSTES]"), bilan, AvecSigne(mots));
    bilan = EcritCle(QStringLiteral("[BILAN.NMPM]"), bilan, AvecSigne(vitesse));

    // EnteteRapport receives the record with its four figures already written, so this call stays
    // after them.
    QString rapport = EnteteRapport(bilan, jour) + QString(50, QLatin1Char('=')) + FinParagrapheRTF;
    rapport += QStringLiteral("Durée : %1:%2").arg(secondes / 60 % 60, 2, 10, QLatin1Char('0')).arg(secondes % 60, 2, 10, QLatin1Char('0'));
    // A score of 75 is shown as 7,50 in \cf2; 49 falls just under the limit and is shown as 4,90
    // in \cf1.
    rapport += score >= 50 ? QStringLiteral(" - Score sur 10 : \\b\\cf2 ") : QStringLiteral(" - Score sur 10 : \\b\\cf1 ");
    rapport += QString::number(score / 10.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    rapport += QStringLiteral("\\b0\\cf0 ") + FinParagrapheRTF;
    rapport += QStringLiteral("\\fs24\\b ") + QString(40, QLatin1Char('=')) + QStringLiteral("\\fs20\\b0\\par \r\n");

    bilan = EcritCle(QStringLiteral("[BILAN.SCORE]"), bilan, QStringLiteral("%1").arg(score, 3, 10, QLatin1Char('0')));
    bilan = EcritCle(QStringLiteral("[BILAN.DATE_REALISATION]"), bilan, jour.toString(QStringLiteral("yyyy-MM-dd")));
    bilan = EcritCle(QStringLiteral("[BILAN.NB_PAGES_COMPTABILISEES]"), bilan, QStringLiteral("1"));
    bilan = EcritCle(QStringLiteral("[BILAN.RAPPORT_RTF]"), bilan, rapport.replace(QLatin1String("\r\n"), QString(CarSautValeur)));
    return bilan;
}
