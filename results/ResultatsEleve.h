#pragma once
// The results of one pupil, read from the pupil's file: the entries the pupil results window
// lists, what a row shows, and the CSV export "Bilan_Eleve.csv".
//
// An entry (EntreeResultat) is "dd/mm/yyyy - method . lesson - exercise|score", one for every
// result line whose "[SC]" is not empty, in the file's order (oldest first). The pupil's own
// keys never become entries.
#include <QString>
#include <QStringList>

class TitresResultats;

// The entries of the pupil file; none when the file cannot be read.
QStringList ChargeBilan(const QString& cheminEleve, TitresResultats& titres);

// What a row shows for an entry.
struct RangeeResultat {
    QString texte;       // the entry before its last "|"
    int score = 0;       // the number after it, rounded (0 when it is not a number)
    QString legende;     // the text shortened to 85 characters
    QString detail;      // the titles on their own lines, then "Score : " and the score with "%"
    int pourcentBarre = 2;  // the score, at least 2
    QString lu;          // what a reader hears of the row: the caption, " - Score : ", the score, "%"
};
RangeeResultat RangeeEntree(const QString& entree);

// The text of "Bilan_Eleve.csv" for the pupil file: a header row, then one row for every
// result line, scored or not, with the separator given; every row ends with CR LF.
QString TexteBilanEleve(const QString& cheminEleve, const QString& nomEleve, const QString& separateur,
                        TitresResultats& titres);

// Splits the result lines of a pupil file's text into keyed values: every "|" becomes a line
// break, so that LitCle reads the fields. Only lines that begin with "[DT]" are kept.
QStringList LignesResultat(const QString& texteFichier);
