#pragma once
// The multiple-choice page without a screen: which answers stand in which rows, and the lines
// of the comment shown after a check.
#include <QList>
#include <QString>

// One of the five answers of a page, as the page gives it.
struct ReponseQCM {
    QString texte;
    QString commentaire;
    bool vraie = false;     // Flag.ReponseVrai<n>
    bool possible = false;  // Flag.ReponsePossible<n>
    bool masquee = false;   // Flag.R<n><level> at the run's level
};

// The kind of an answer, kept in its check box's tag.
enum class GenreReponse { Vraie, Possible, Fausse };
// "V", "P", "F".
QString TagGenre(GenreReponse genre);

struct RangQCM {
    int reponse = 0;  // 0-based index of the answer among the five
    GenreReponse genre = GenreReponse::Fausse;
};

// The answers shown, in order, one a row without gaps: an answer blank or hidden at the level
// is left out. An answer both right and acceptable is right.
QList<RangQCM> RangsQCM(const QList<ReponseQCM>& reponses);

// The part of the comment text for one judged answer: the answer, a line break, the verdict and
// the comment, two line breaks ("¬" each).
QString LigneCommentaire(const QString& reponse, const QString& verdict, const QString& commentaire);
