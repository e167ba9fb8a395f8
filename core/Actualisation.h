#pragma once
// Handing over to the update program, and the half-yearly reminder to do so.
#include <QDate>
#include <QString>

// The program files in DossierAppli: the update program and the newer copy an update may leave.
inline const QString ProgrammeActualisation = QStringLiteral("Remouta");
inline const QString ProgrammeActualisationNouveau = QStringLiteral("RemoutaB");

// The keyed-text file of DossierEtablissement that holds "[NOTIFICATION_RMO]", the date of the
// next reminder ("21-03-" or "21-09-" and the year), shared by every computer of the school.
inline const QString FichierRappelActualisation = QStringLiteral("Rappel_RMO.txt");

// Starts the update program from DossierAppli, with no argument and no shell, without waiting;
// a newer copy replaces it first. The caller ends the main program right after. False (with a
// warning) when it could not be started.
bool LanceRemouta();

// True when the reminder date has passed. Whenever it has passed or is not set (or does not
// read as a date), the next date is written: 21 March or 21 September, whichever comes next.
bool RappelActualisation(const QDate& aujourdhui = QDate::currentDate());
