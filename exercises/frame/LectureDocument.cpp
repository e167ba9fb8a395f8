#include "exercises/frame/LectureDocument.h"

#include "core/Nombres.h"

#include <algorithm>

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
    return std::max(1, Arrondi(millisecondes / 1000.0));
}

int VitesseLecture(int mots, int secondes)
{
    return Arrondi(static_cast<double>(mots) / std::max(1, secondes) * 60);
}

int ScoreLecture(int vitesse)
{
    if (vitesse < 400)
        return 100;
    if (vitesse < 550)
        return 75;
    if (vitesse <= 900)
        return 49;
    return 25;
}
