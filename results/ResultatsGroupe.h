#pragma once
// The results of a group of pupils: the start dates offered, the group's result lines, the
// ranking by one of three statistics, and the CSV exports "Bilan.csv" and the general export
// of every pupil of the school.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

class TitresResultats;

// The Mondays from the day after today's date one year ago up to today, "dd-mm-yyyy", oldest
// first (365 days counted from today's day and month in last year).
QStringList DatesDepart(const QDate& aujourdhui);
// The date offered first: the eighth most recent Monday (the first one when fewer are listed).
int IndexDateDepartDefaut(int nombreDates);
// "dd-mm-yyyy" as "yyyymmdd": the text's last four characters, its fourth and fifth, its first
// two (another form gives the same character positions).
QString DateDepart(const QString& texteDate);

// The result lines of one group, as they were loaded.
struct ResultatsGroupe {
    QString groupe;                 // the group number, two digits
    // "[ELV]" and the group and pupil numbers (four digits), "|", then the result line.
    QStringList lignes;
    std::array<QString, 32> noms;   // the "[_NOM]" of each pupil file found
};
// Reads every pupil file 00 to 31 of the group; an unreadable file has no result line.
ResultatsGroupe ChargeResultatsGroupe(const QString& groupe);

// The three statistics, by the index of their option.
enum Statistique { MoyenneGenerale = 0, SansErreur = 1, NombreRealises = 2 };
// "Moyenne générale", "% d'exercices sans erreur", "Nombre d'exercices réalisés".
QString NomStatistique(int statistique);
// How the statistic is computed, as the window explains it.
QString ExplicationStatistique(int statistique);

// The ranking lines of the group since the start date ("yyyymmdd", compared as text) by the
// statistic, in ascending order as a sorted list box keeps them (letter case ignored): the
// highest percentage is last. A line is the percentage right-aligned in three characters, "%",
// the statistic's words and the pupil's name.
QStringList CalculeClassement(const ResultatsGroupe& resultats, const QString& dateDepart, int statistique);

// The percentage of a ranking line: the number before its first "%", rounded.
int PourcentLigne(const QString& ligne);

// The text of "Bilan.csv": a header, then the ranking from its highest line down, each with
// its histogram of "o", every row ending with CR LF.
QString TexteBilanGroupe(const QStringList& classement, const QString& separateur);

// The pupil files of the school folder ("*elv.txt", any letter case), in alphabetical order.
QStringList FichiersEleves();
// The name of the general export: "Bilans_Général_", the application's name, ".csv".
QString NomExportGeneral();
// The text of the general export: a header, then one row for every result line since the
// start date of every pupil file given, every row ending with the separator and CR LF.
QString TexteBilansGeneral(const QStringList& fichiers, const QString& dateDepart, const QString& separateur,
                           TitresResultats& titres);
