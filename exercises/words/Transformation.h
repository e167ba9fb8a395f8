#pragma once
// The rules of the sentence transformation, apart from its window: how an answer is made
// comparable under the page's tolerances, how it is judged against the exact and the possible
// answers, and what a page of points writes into the run and its report.
#include <QString>
#include <QStringList>

class DeroulementExercice;

// What the comparison forgives on a page (Flag.ToleranceAccents, Flag.ToleranceMajuscules,
// Flag.TolerancePonctuation, Flag.ToleranceSautsLignes).
struct TolerancesPhrase {
    bool accents = false;
    bool majuscules = false;
    bool ponctuation = false;
    bool sautsLignes = false;
};

// The French accented lower-case letters made plain (à â ä, é è ê ë, î ï, ô ö, û ü, ç), the
// hyphen and the apostrophe made spaces. Capitals and "ù" stay.
QString EnleveAccents(const QString& texte);
// ".", ",", ";", ":", "?" and "!" made spaces.
QString EnlevePonctuation(const QString& texte);

// The text as the comparison sees it: line breaks made spaces with that tolerance, lower case
// with that one, accents and punctuation removed with theirs, runs of spaces made one, trimmed.
// The lower case comes before the accents, so that a capital accented letter is forgiven too:
// the result of a normalised text is that text again.
QString Fn_NettoiePhrase(const QString& texte, const TolerancesPhrase& tolerances);

// A text of the text box with its line breaks as the pages write them (CR LF).
QString TexteCRLF(const QString& texte);

enum class VerdictPhrase { Exacte, Possible, Fausse };

// The page's answers, normalised and split at "|" (blank items skipped, items trimmed, an item
// already listed, letter case ignored, not listed again).
struct ReponsesPhrase {
    QStringList Liste_PhrasesJustes;
    QStringList Liste_PhrasesPossibles;
    TolerancesPhrase tolerances;

    static ReponsesPhrase Prepare(const QString& exactes, const QString& possibles, const TolerancesPhrase& tolerances);
    // The verdict on a typed text: exact when it matches an exact answer, else possible when it
    // matches a possible answer (unless only exact ones count), else wrong.
    VerdictPhrase Juge(const QString& saisie, bool exactesSeules = false) const;
};

// The tallies of a page worth points and the lines it writes into the report.
struct PagePoints {
    int points = 0;   // Data.NbPoints
    int erreurs = 0;  // ErreursPage

    // A check of the pupil: a possible or wrong answer gives its report line (the typed text,
    // line breaks made spaces); a wrong one costs an error. An exact answer gives no line.
    QString Essai(VerdictPhrase verdict, const QString& saisie);
    // The give-up: an answer that is not exact costs the page's points, at least 1, and gives
    // its wrong line; then the give-up line.
    QString Abandon(bool exacte, const QString& saisie);
    // The end of a counted page: the errors into the run, the page's score into SommeScores, the
    // line "A trouver : p - Erreurs : e" into the report.
    void Termine(DeroulementExercice& run) const;
};
