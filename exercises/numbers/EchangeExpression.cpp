/*
 * Writes and reads the two keyed texts by which an exercise and the expression window talk to each
 * other. Each writer puts one key and its value on a line through Ligne, which folds line breaks
 * inside the value into a mark; each reader looks its keys up by name with LitCleEnDebutDeLigne,
 * so the order of the lines does not matter. DemandeExpressionDePage fills the request from a
 * page's keys before it is written. A key added to a writer needs its counterpart in the matching
 * reader.
 */
#include "exercises/numbers/EchangeExpression.h"

#include "core/Globals.h"
#include "core/Nombres.h"
#include "exercises/frame/DeroulementExercice.h"

#include <QRegularExpression>

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

// A value on one line: its line breaks travel as "¬".
QString SurUneLigne(const QString& valeur)
{
    QString v = valeur;
    // The CR LF pair goes first: replaced one character at a time, it would leave two marks and
    // come back as two line breaks.
    v.replace(kFinLigne, QString(CarSautValeur));
    v.replace(QRegularExpression(QStringLiteral("[\r\n]")), QString(CarSautValeur));
    return v;
}

QString Ligne(const char* cle, const QString& valeur)
{
    return QLatin1String(cle) + SurUneLigne(valeur) + kFinLigne;
}

QString Drapeau(bool actif)
{
    return actif ? QStringLiteral("-1") : QStringLiteral("0");
}

// Tests for a non-zero number, so the "-1" of Drapeau reads as set, and so would "1".
bool Actif(const QString& valeur)
{
    return ValeurNumerique(valeur) != 0;
}

// A lone CR or LF folded by SurUneLigne comes back as CR LF, so a round trip makes the line ends
// uniform.
QString Rapport(const QString& valeur)
{
    return QString(valeur).replace(CarSautValeur, kFinLigne);
}

} // namespace

QString LitCleEnDebutDeLigne(const QString& cle, const QString& texte)
{
    // The first line that starts with the key wins. The closing bracket is part of the key, so
    // "[CONSIGNE]" does not match the line of "[CONSIGNE_SONORE]".
    const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& ligne : lignes)
        if (ligne.startsWith(cle))
            return ligne.mid(cle.size()).trimmed();
    return {};
}

DemandeExpression DemandeExpressionDePage(const ClesPage& cles, const QString& rapport, const QString& source)
{
    // The evaluation field is not read from the page: it stays false unless the caller sets it
    // before writing the request.
    DemandeExpression d;
    // The request holds one line a key: each value is the page's up to its first line break.
    d.expression = cles.Ligne("Texte.Expression");
    d.clavier = cles.Ligne("Texte.ExpressionClavier");
    d.consigne = cles.Ligne("Texte.ExpressionConsigne");
    const SonPaquet son = LitSon(cles, QStringLiteral("Data.ExpressionConsigneSonore"));
    d.consigneSonore = son.fichier.chemin;
    d.volumeGauche = son.volumeGauche;
    d.volumeDroit = son.volumeDroit;
    d.rapport = rapport;
    d.interprete = cles.Present("Flag.EvalInterprete");
    d.silence = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Silence")));
    d.source = source;
    return d;
}

QString EcritDemandeExpression(const DemandeExpression& d)
{
    return Ligne("[EXPRESSION]", d.expression) + Ligne("[CLAVIER]", d.clavier) + Ligne("[CONSIGNE]", d.consigne)
        + Ligne("[CONSIGNE_SONORE]", d.consigneSonore) + Ligne("[CONSIGNE_VOLG]", NombreSigne(d.volumeGauche))
        + Ligne("[CONSIGNE_VOLD]", NombreSigne(d.volumeDroit)) + Ligne("[RAPPORT]", d.rapport)
        + Ligne("[INTERPRETE]", Drapeau(d.interprete)) + Ligne("[EVALUATION]", Drapeau(d.evaluation))
        + Ligne("[SILENCE]", Drapeau(d.silence)) + Ligne("[SOURCE]", d.source);
}

DemandeExpression LitDemandeExpression(const QString& texte)
{
    const auto cle = [&](const char* nom) { return LitCleEnDebutDeLigne(QLatin1String(nom), texte); };
    DemandeExpression d;
    d.expression = cle("[EXPRESSION]");
    d.clavier = cle("[CLAVIER]");
    d.consigne = cle("[CONSIGNE]");
    d.consigneSonore = cle("[CONSIGNE_SONORE]");
    d.volumeGauche = ValeurEntiere(cle("[CONSIGNE_VOLG]"));
    d.volumeDroit = ValeurEntiere(cle("[CONSIGNE_VOLD]"));
    // The report is the one value whose marks are turned back into line breaks here; the other
    // texts keep theirs. Blanks at its ends are lost, because the lookup trims.
    d.rapport = Rapport(cle("[RAPPORT]"));
    d.interprete = Actif(cle("[INTERPRETE]"));
    d.evaluation = Actif(cle("[EVALUATION]"));
    d.silence = Actif(cle("[SILENCE]"));
    d.source = cle("[SOURCE]");
    return d;
}

QString EcritReponseExpression(const ReponseExpression& r)
{
    return Ligne("[ERREURS]", NombreSigne(r.erreurs)) + Ligne("[TROUVES]", NombreSigne(r.trouves))
        + Ligne("[ATROUVER]", NombreSigne(r.aTrouver)) + Ligne("[RAPPORT]", r.rapport) + Ligne("[SORTIE]", r.sortie);
}

ReponseExpression LitReponseExpression(const QString& texte)
{
    const auto cle = [&](const char* nom) { return LitCleEnDebutDeLigne(QLatin1String(nom), texte); };
    ReponseExpression r;
    r.erreurs = CompteLu(cle("[ERREURS]"));
    r.trouves = CompteLu(cle("[TROUVES]"));
    r.aTrouver = CompteLu(cle("[ATROUVER]"));
    r.rapport = Rapport(cle("[RAPPORT]"));
    r.sortie = cle("[SORTIE]");
    return r;
}
