#pragma once
// The state of one exercise run and what it writes: the page counters, the page-score
// convention, the run report `RapportExercice` and the result record `TexteBilan`.
//
// The report is RTF without braces or header: paragraphs each ended by FinParagrapheRTF, red
// written \cf1, green \cf2, back to the default colour \cf0. The record is a keyed text whose
// "[BILAN." keys EcritBilan fills at the end of the run.
#include "core/Dialogue.h"
#include "exercises/frame/TraitsType.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The state of Btn_Suite, which tells what its next press does.
enum class EtatSuite {
    Suite,     // show the next page of the page list
    Serie,     // show the next word of the page's series
    Terminer,  // hand the result back and close
    Quitter,   // close without result (after an abandon)
};
// The tag that names the state on the button: "Suite", "Série", "Terminer", "Quitter".
QString TagEtatSuite(EtatSuite etat);

// The tallies of the page on screen, zeroed when the page is reset and filled by the type's
// check: items to find, items found, errors.
struct ComptePage {
    int ATrouverPage = 0;
    int TrouvesPage = 0;
    int ErreursPage = 0;
    // At most this many errors go into the run's errors and the page's score, when a type caps
    // them (-1: no cap); the report still tells every error.
    int PlafondErreurs = -1;
};

// The words of a page copied one after the other (state "Série"): the words still to come, the
// word on screen, and for the page's score the words judged and their points (100 for a word
// judged without error).
struct SerieMots {
    QStringList mots;
    QString motCourant;
    int motsJuges = 0;
    int points = 0;
};

class DeroulementExercice {
public:
    QString NiveauExercice;      // "F", "M" or "D"; "" while the level is not chosen
    QString ListeEcrans;         // pages still to show, two digits each
    int NombrePages = 0;         // pages of the list as it was built
    int NumeroEcran = 0;         // number of the page element on screen, from 1 (0: none)
    int PageAffichee = 0;        // ordinal of the page on screen among the pages shown
    // The run's sums, added up in 64 bits so that no page can make them wrap; each is written
    // within 0 and kCompteMaxi (core/Nombres.h).
    qint64 PagesComptees = 0;
    qint64 SommeScores = 0;
    qint64 NbItems = 0;
    qint64 NbJustes = 0;
    qint64 NbFaux = 0;
    qint64 NbAides = 0;
    QDateTime DebutExercice;     // whole seconds
    QString TexteBilan;
    QString RapportExercice;
    SerieMots Serie;

    // Sets the page list of the level and its number of pages.
    void FixeListe(const QString& liste);

    // Takes the next page number off the list (0 when the list is empty) and counts the page
    // as shown; returns NumeroEcran.
    int PrendPage();
    // True when the list has no page left after the one on screen.
    bool DernierePage() const { return ListeEcrans.size() < 2; }

    // The start of a counted page: one more page counted and its head in the report.
    void CommencePageComptee(StyleEntete style, const QString& consigne, const QString& sujet);

    // The end of a counted page: found items and errors added to the run, the page score added
    // to SommeScores (rounded after the addition), the tally line in the report.
    void FinDePage(const ComptePage& page);
    // Adds a page score of x (0 to 100) to SommeScores, rounding after the addition; a negative
    // x adds nothing.
    void AjouteScore(double x);

    // The end of a word of a series on a counted page: found items and errors added to the
    // run, one word judged, 100 points when it had no error, the tally line in the report.
    void FinDeMot(const ComptePage& mot);
    // The series just finished scores points / words judged into SommeScores when a word was
    // judged; the series counters go back to 0.
    void CloreSerie();
    // Takes the next word of the series and returns the state Btn_Suite then takes: "Série"
    // while words remain, else "Suite" while pages remain, else "Terminer".
    EtatSuite PrendMot();

    // The run score: SommeScores / PagesComptees, halves to even; 0 without a counted page.
    int Score() const;

    // Ends the run at the moment given: the tail of the report, then every "[BILAN." key of
    // the record. Returns the record.
    const QString& EcritBilan(const QDateTime& maintenant);
};

// The clock of the runs, in whole seconds.
QDateTime HeureExercice();

// The head of a counted page in the report: a line of 50 "-", then "Page n° ", the ordinal of
// the page among the pages shown, and the body of the style. The page's texts go through
// TexteRapportSur (the instruction's "¬" still break its lines where the style shows them).
QString EntetePage(int ordinal, StyleEntete style, const QString& consigne, const QString& sujet);

// "A trouver : a - Trouvés : t - Erreurs : e" and a paragraph end.
QString LigneDecompte(const ComptePage& page);

// A list line: the prefix (which ends in "\cf1  "), the items separated by " - ", "\cf0" and a
// paragraph end; "" without items. Each item goes through TexteRapportSur. Prefixes shared by most types: PrefixeErreurs, PrefixeOublis.
QString LigneListe(const QString& prefixe, const QStringList& elements);
inline const QString PrefixeErreurs = QStringLiteral(" ===> Erreur sur :\\cf1  ");
inline const QString PrefixeOublis = QStringLiteral(" ===> Oubli sur :\\cf1  ");

// The give-up line " ===> \cf1  Abandon sur " and what was given up ("cette feuille" in most
// types), "\cf0" and a paragraph end.
QString LigneAbandon(const QString& objet = QStringLiteral("cette feuille"));

// The line of a restarted page: "xxxxx La page a été recommencée." and a paragraph end.
QString LigneRecommencee();

// The question of a confirmation for the message window: the word as its title, the text, no
// logo, "BtnT_Non.gif" on the right and "BtnT_Oui.gif" on the left.
MessageDialogue QuestionConfirmation(const QString& mot, const QString& texte);
