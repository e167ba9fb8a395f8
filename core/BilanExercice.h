#pragma once
// The first state of a run's result record and the head of its report.
#include <QDate>
#include <QString>

// The result-record template: the 23 keys a result record carries, one line each ended by
// CR LF, with the metadata of the exercise's "Meta.xml" (root "Lumestra", sections "rdf:RDF",
// "Exe" and "Vie": each child element of a section is the key of its name in upper case) and
// "M" as the level; a metadata key outside the 23 is appended in the order met. Each value is
// made safe first (ValeurSure): a package's text cannot add or fake a key. A missing or
// malformed file gives the 23 lines with empty metadata.
QString BilanInitial(const QString& cheminMeta);

// The head of the run report from the template, each line ended by the report's paragraph end:
// the day's date in French ("lundi 05 janvier 2015"), " - ", the chapter, " - ", the section;
// the book title and the exercise title in bold at 11 points; the description in italics when
// it is not empty. The values are made safe for RTF (TexteRapportSur).
QString EnteteRapport(const QString& modele, const QDate& jour = QDate::currentDate());
