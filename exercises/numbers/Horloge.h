#pragma once
// The clock's arithmetic and its hands: plain routines, no widgets.
//
// Times are texts "HH:MM:SS"; their hours, minutes and seconds are the numeric values of
// characters 1-2, 4-5 and 7-8. Angles are degrees counted anticlockwise from the 3 o'clock
// direction, as the hands are drawn.
#include <QList>
#include <QPointF>
#include <QString>

struct HeureHorloge {
    int heures = 0;
    int minutes = 0;
    int secondes = 0;
};
HeureHorloge LitHeure(const QString& heure);
// The time written "HH:MM:SS", two digits each.
QString EcritHeure(const HeureHorloge& heure);

// The step of adjust button 0 to 5: hour -1, hour +1, minute -1, minute +1, second -1,
// second +1 ("-01:00:00", "01:00:00"...); "" for any other index.
QString PasBouton(int index);

// The time moved by the step. Seconds carry into minutes and minutes into hours; hours run 0 to
// 23 on a 24-hour clock (pm) and 1 to 12 otherwise (an hour 0 is left as soon as hours move).
QString Ajuste(const QString& heure, const QString& pas, bool pm);

// 90 - 30 x h, within 0 to 359 (90 at 0 and 12 h, 330 at 4 h).
int AnglesHeures(int h);
// 90 - 6 x m, within 0 to 359 (354 at 16).
int AnglesMinutes(int m);
// The seconds hand's angles, those of the minutes.
inline int AnglesSecondes(int s) { return AnglesMinutes(s); }
// The hour hand between two hours: AnglesHeures(h) - 0.5 x m (-15 at 3:30).
double AngleAiguilleHeures(int h, int m);

// Palette colours of the hands and of the digital clock's digits.
struct CouleursHorloge {
    int heures;
    int minutes;
    int secondes;
    int chiffres;
};
inline constexpr CouleursHorloge kCouleursReglage{1, 13, 0, 11};   // shown or being set
inline constexpr CouleursHorloge kCouleursJustes{2, 10, 10, 10};   // set right
inline constexpr CouleursHorloge kCouleursReponse{4, 12, 12, 12};  // the answer after a give-up

struct AiguilleHorloge {
    QPointF fin;
    int largeur = 1;  // pixels
    int couleur = 0;  // palette index
};
// The hands of the time around the centre (pixels): with seconds, the second hand (1 pixel,
// 100 long), then the minute hand (4 pixels, 86 long) and the hour hand (5 pixels, 66 long).
QList<AiguilleHorloge> AiguillesHorloge(const QString& heure, QPointF centre, bool secondes,
                                        const CouleursHorloge& couleurs);

// What the digital clock shows: the time, or its hours and minutes only.
QString TexteDigital(const QString& heure, bool secondes);

// The time the hands of the analogue clock show, as a reader says it: "10 h 05", with the
// seconds "10 h 05 min 30 s". A 12-hour clock reads its hours 1 to 12; a 24-hour one, whose
// landscape tells day from night beside it, reads them 0 to 23.
QString HeureLue(const QString& heure, bool secondes, bool vingtQuatre);
