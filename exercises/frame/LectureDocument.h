#pragma once
// The timed reading of a document: its words, the reading speed and the score that rewards a
// reader who takes the time to read.
#include <QDate>
#include <QString>

// The words of a document: every CR LF read as a space, every pair of spaces as one (one pass,
// left to right), then the spaces counted.
int CompteMots(const QString& texte);

// The reading time in whole seconds (half to even), at least one second.
int SecondesLecture(qint64 millisecondes);

// Words a minute, rounded half to even.
int VitesseLecture(int mots, int secondes);

// 100 below 400 words a minute, 75 up to 549, 49 up to 900, 25 above.
int ScoreLecture(int vitesse);

// The result record of a finished reading: the template of the package completed with the
// reading's figures, the score, the date and the report (its head, the duration "mm:ss" and the
// mark out of ten, green from 5, red below).
QString BilanLecture(const QString& modele, int mots, int secondes, const QDate& jour);
