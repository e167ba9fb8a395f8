/*
 * Runs a whole-number calculator as a small state machine driven by Appuie. derniere_ tells
 * whether the display holds a typed number, a cleared entry or neither, and Applique uses it to
 * decide if the display becomes the operand. Operations are carried out one after another, without
 * precedence: 2 + 3 × 4 = gives 20. Each handled key ends in TesteTouches, which sets the keys
 * open for the next press, and an error locks them all but ToutEffacer.
 */
#include "exercises/numbers/Calculatrice.h"

#include "core/Textes.h"

namespace {

constexpr double kLimite = 1000000;
// The display holds at most this many characters, grouping spaces included (9 999 999).
constexpr int kLongueurAfficheur = 9;
const QString kTropGrand = QStringLiteral("Err : >");
const QString kNegatif = QStringLiteral("Err : <");

QString Formate(double valeur)
{
    return FormateNombre(QString::number(valeur, 'f', 0));
}

double Valeur(const QString& afficheur)
{
    return QString(afficheur).remove(QLatin1Char(' ')).toDouble();
}

} // namespace

Calculatrice::Calculatrice()
{
    // The keys are opened first because Appuie ignores an inactive one, and the reset goes through
    // it.
    actives_.fill(true);
    Appuie(ToutEffacer);
}

bool Calculatrice::Erreur() const
{
    // The display text is itself the error flag, so replacing it ends the error.
    return afficheur_ == kTropGrand || afficheur_ == kNegatif;
}

void Calculatrice::Appuie(int touche)
{
    if (!Active(touche))
        return;
    if (touche >= 0 && touche <= 9) {
        Chiffre(touche);
        return;
    }
    switch (touche) {
    case Plus:
        Operateur(Operation::Addition);
        break;
    case Moins:
        Operateur(Operation::Soustraction);
        break;
    case Fois:
        Operateur(Operation::Multiplication);
        break;
    case Egale:
        Egal();
        break;
    case ToutEffacer:
        afficheur_ = QStringLiteral("0");
        accumulateur_ = 0;
        operande_ = 0;
        operation_ = Operation::Aucune;
        derniere_ = Saisie::Rien;
        nouvelleEntree_ = false;
        actives_.fill(true);
        TesteTouches();
        break;
    case EffacerEntree:
        afficheur_ = QStringLiteral("0");
        derniere_ = Saisie::Efface;
        TesteTouches();
        break;
    case Retour:
        if (!Erreur() && afficheur_.size() > 1) {
            // "1 234" loses its 4 and is grouped again as "123"; a single digit stays.
            afficheur_ = FormateNombre(afficheur_.chopped(1));
            derniere_ = Saisie::Nombre;
        }
        TesteTouches();
        break;
    default:
        break;
    }
}

void Calculatrice::Chiffre(int chiffre)
{
    if (nouvelleEntree_ || derniere_ == Saisie::Efface) {
        afficheur_.clear();
        nouvelleEntree_ = false;
    }
    if (afficheur_.size() < kLongueurAfficheur)
        afficheur_ = FormateNombre(afficheur_ + QString::number(chiffre));
    derniere_ = Saisie::Nombre;
    TesteTouches();
}

void Calculatrice::Operateur(Operation operation)
{
    // A typed number is applied once. After 5 + × the second key just replaces the first, so 5 + ×
    // 3 = gives 15.
    if (derniere_ == Saisie::Nombre) {
        const bool enAttente = operation_ != Operation::Aucune;
        // A failed operation leaves its error text shown.
        if (Applique() && enAttente)
            afficheur_ = Formate(accumulateur_);
    } else if (derniere_ == Saisie::Efface) {
        afficheur_ = Formate(accumulateur_);
    }
    nouvelleEntree_ = true;
    if (!Erreur()) {
        operation_ = operation;
        derniere_ = Saisie::Rien;
    }
    TesteTouches();
}

void Calculatrice::Egal()
{
    if (Applique())
        afficheur_ = Formate(accumulateur_);
    nouvelleEntree_ = true;
    derniere_ = Saisie::Rien;
    TesteTouches();
}

bool Calculatrice::Applique()
{
    // Without a new number the last operand is used again: 2 + 3 = shows 5, and a second = shows
    // 8.
    if (derniere_ == Saisie::Nombre)
        operande_ = Valeur(afficheur_);
    switch (operation_) {
    case Operation::Aucune:
        // A typed number of 7 digits never becomes an accumulator above 999 999.
        if (operande_ >= kLimite) {
            Echoue(kTropGrand);
            return false;
        }
        accumulateur_ = operande_;
        return true;
    case Operation::Addition:
        // The test comes before the change, so the accumulator never reaches the limit: 999 998 +
        // 1 passes, 999 999 + 1 does not.
        if (accumulateur_ + operande_ >= kLimite) {
            Echoue(kTropGrand);
            return false;
        }
        accumulateur_ += operande_;
        return true;
    case Operation::Soustraction:
        if (accumulateur_ - operande_ < 0) {
            Echoue(kNegatif);
            return false;
        }
        accumulateur_ -= operande_;
        return true;
    case Operation::Multiplication:
        if (accumulateur_ * operande_ >= kLimite) {
            Echoue(kTropGrand);
            return false;
        }
        accumulateur_ *= operande_;
        return true;
    }
    return false;
}

void Calculatrice::Echoue(const QString& texte)
{
    afficheur_ = texte;
    accumulateur_ = 0;
    operande_ = 0;
    operation_ = Operation::Aucune;
    nouvelleEntree_ = true;
}

void Calculatrice::TesteTouches()
{
    actives_[Trouve] = !Erreur();
    actives_[EffacerEntree] = accumulateur_ > 0;
    actives_[Retour] = derniere_ == Saisie::Nombre;
    if (Erreur()) {
        // This has to come last, to override the three settings above. The digits and operators
        // closed here open again only through ToutEffacer.
        actives_.fill(false);
        actives_[ToutEffacer] = true;
    }
}
