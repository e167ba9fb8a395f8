#pragma once
// Judging the holes of a hole text and scoring its page, without a screen.
class DeroulementExercice;
class QString;

// The options of the comparison of a hole's text with its answer.
struct ToleranceTrou {
    bool accents = false;     // SansAccents on both sides (French lower-case letters only)
    bool majuscules = false;  // both sides lower-cased
};

// True when the pupil's text, trimmed, equals the answer, trimmed, once the tolerance applied
// (lower case first, then the accents).
bool ReponseJuste(const QString& reponse, const QString& saisie, ToleranceTrou tolerance);

// The page score of a hole text added to the run: with n holes and e errors, (n - e) / n × 100
// (rounded after the addition; nothing when negative); with no hole, 100 when e is 0.
void AjouteScoreTrous(DeroulementExercice& run, int n, int e);
