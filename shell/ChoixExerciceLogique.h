#pragma once
// What the exercise chooser shows and records, apart from its window: the chooser lines and
// their marks, the pupil's done list, the result line appended after a run, and the requests
// it hands to the exercise and report windows.
#include <QHash>
#include <QString>
#include <QStringList>

// The exercise lines of a lesson's "[SCRIPT]": the non-empty items between "|", in order,
// each a keyed text (its "¬" turned into CR LF).
QStringList LignesExercices(const QString& script);

// The code of an exercise as lists show it: "[EXE.CODE]" whole under 6 characters, else (trimmed)
// its part after the first space.
QString CodeExerciceAffiche(const QString& ligneExercice);

// The chooser line of an exercise: four spaces, the lesson letter, the code, " | ", the title,
// " (", the type, ")".
QString LigneChoix(const QString& ligneExercice, const QString& titreLecon);

// The mark of a best score: "  |" not done, "#D|", "#C|", "#B|", "#A|"; "" for a score outside
// 0 to 100 (the line stays as it was).
QString MarqueScore(int score);
inline const QString MarqueNonFait = QStringLiteral("  |");

// The package of an exercise line: DossierBases, "[CHEMIN]" without its first character,
// "[DC.IDENTIFIER]", resolved inside DossierBases ("" when it would lead out of it).
QString CheminPaquet(const QString& ligneExercice);

// The 29 exercise type names, each also the name of its window.
const QStringList& TypesExercices();

// The pupil's best score for every exercise done, from the result lines of the pupil's file.
class ListeFaits {
public:
    // Reads the result lines: each identifier keeps its best score (between equal scores, the
    // first line read).
    void Charge(const QString& fichierEleve);
    // The score recorded for the identifier (letter case ignored); false when not done.
    bool Score(const QString& identifiant, int* score) const;
    // The score of the run just made, replacing any other, even a better one.
    void Remplace(const QString& identifiant, const QString& score);
    int Nombre() const { return static_cast<int>(scores_.size()); }

private:
    QHash<QString, QString> scores_;  // identifier in lower case -> score as written
};

// The result line of a finished run: ten "|"-separated tagged fields. Every value is made safe
// (ValeurSure): none can end its field or line, nor fake a tag such as "[SC]".
QString LigneResultat(const QString& bilan, const QString& lecon);

// Appends the line and CR LF at the end of the file (created when missing). A file that is not
// empty and does not end with CR LF gets CR LF first; what the file held is never rewritten. False on failure.
bool AjouteLigneResultat(const QString& fichierEleve, const QString& ligne);

// The run's record with "[BILAN.SCORE]" set to 100 when the package's own metadata (not the
// record's "[BILAN." keys) says the work is not scored.
QString BilanSansNote(const QString& bilan);

// The request of the report window (the exercise's is DemandeExercice, core/RegistreExercices.h).
QString DemandeJournal(const QString& bilan);
