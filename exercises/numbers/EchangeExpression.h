#pragma once
// The exchange of the expression window (ExpressionCommune) with the exercise that opens it:
// the request the caller writes into TexteEchange before showing the window, and the answer the
// window leaves there when it closes, whatever way it closes.
//
// Both are keyed texts, one key a line at the start of the line, lines ended by CR LF. A key is
// read only at the start of a line, and a line break inside a value travels as "¬", so no page
// text can add or hide a key. "[RAPPORT]" carries the caller's report with its CR LF as "¬".
//
// Request: "[EXPRESSION]" (the accepted writings, "|"-separated), "[CLAVIER]" (extra keys),
// "[CONSIGNE]", "[CONSIGNE_SONORE]" (full path of the spoken instruction, "" for none),
// "[CONSIGNE_VOLG]", "[CONSIGNE_VOLD]", "[RAPPORT]", "[INTERPRETE]", "[EVALUATION]",
// "[SILENCE]" ("-1" set, "0" not) and "[SOURCE]" (the caller word).
// Answer: "[ERREURS]", "[TROUVES]", "[ATROUVER]" (a leading space when not negative),
// "[RAPPORT]" and "[SORTIE]" ("Répondu", "Passer", "Abandon", "Erreur", or "" after Esc).
#include "exercises/frame/PageExercice.h"

#include <QString>

// The callers and their words.
inline const QString SourceBalance = QStringLiteral("Balance");
inline const QString SourceRegroupeMath = QStringLiteral("RegroupeMath");
inline const QString SourceColorieMath = QStringLiteral("ExoColorieMath");

struct DemandeExpression {
    QString expression;
    QString clavier;
    QString consigne;
    QString consigneSonore;  // a full path, confined to the package when built from a page
    int volumeGauche = 0;
    int volumeDroit = 0;
    QString rapport;         // the caller's report, with its CR LF
    bool interprete = false;
    bool evaluation = false;
    bool silence = false;
    QString source;
};

// The request of a page's keys: Texte.Expression, Texte.ExpressionClavier,
// Texte.ExpressionConsigne, Data.ExpressionConsigneSonore.Fichier (inside the scratch folder)
// with its volumes, Flag.EvalInterprete (its presence), Flag.SilenceF/M/D at the run's level.
DemandeExpression DemandeExpressionDePage(const ClesPage& cles, const QString& rapport, const QString& source);

QString EcritDemandeExpression(const DemandeExpression& demande);
DemandeExpression LitDemandeExpression(const QString& texte);

struct ReponseExpression {
    int erreurs = 0;
    int trouves = 0;
    int aTrouver = 0;
    QString rapport;  // with its CR LF
    QString sortie;
};

QString EcritReponseExpression(const ReponseExpression& reponse);
ReponseExpression LitReponseExpression(const QString& texte);

// The value of the key read at the start of a line only, up to the line's end, trimmed; "" when
// no line begins with it.
QString LitCleEnDebutDeLigne(const QString& cle, const QString& texte);
