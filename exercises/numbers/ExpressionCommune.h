#pragma once
// ExpressionCommune, the expression window: the weighing, grouping and colouring-by-sums
// exercises open it during their check so that the pupil writes the arithmetic writing of what
// was built, on the letter-slot keyboard.
//
// Request and answer: EchangeExpression.h. The window reads the request from TexteEchange when
// it is built and writes the answer there on every way out (Btn_Suite, the abandon buttons, a
// wrong try of the balance caller, Esc, the close box). It judges the writing itself (as the
// mental-calculation window does), appends its lines to the report it was given, and never
// touches the caller's counters: the caller adds what it reads back.
//
// By caller ("[SOURCE]"):
//   "Balance"         placed on the caller while its Dessin shows; Btn_Abandonner (back to the
//                     weighing, no question); a wrong try costs 1 error, answers "Erreur" and
//                     closes.
//   "RegroupeMath"    placed on the caller while its Dessin shows; Btn_Abandonner2 (with a
//                     question); a wrong try costs Int(slots to find / 2) + 1 errors and the
//                     pupil tries again.
//   "ExoColorieMath"  as "RegroupeMath", placed while its Picture1 shows.
//   anything else     centred, no abandon button, the rule of "RegroupeMath".
// Elsewhere the window opens centred on its owner.
//
// A check is paced by feedback sounds waited for: it takes no input meanwhile, and Esc or a
// close asked for during it takes effect when it ends.
#include "core/FenetreFixe.h"
#include "exercises/numbers/EchangeExpression.h"

class ClavierLettres;
class QLabel;
class QPushButton;

// What the check is asked to do.
enum class ModeExpression { Verifier, Passer };

class ExpressionCommune : public FenetreFixe {
    Q_OBJECT
public:
    explicit ExpressionCommune(QWidget* parent = nullptr);
    ~ExpressionCommune() override;

    // True when the slots and keys of the expression and its extra keys fit in the window (it
    // grows down to the height of an exercise window), in its font or a smaller readable one:
    // a caller refuses a page whose expression does not.
    static bool Tient(const QString& expression, const QString& clavier);

    void Vérifier(ModeExpression mode);
    void Icones_Actives(bool actif);
    void Btn_Vérifier_Click();
    void Btn_Passer_Click();
    void Btn_Abandonner_Click();
    void Btn_Abandonner2_Click();
    void Btn_ConsigneOrale_Click();
    void Btn_Suite_Click();

    ClavierLettres* Clavier() const { return clavier_; }
    const ReponseExpression& Reponse() const { return reponse_; }

    QLabel* EtiqConsigne;
    QPushButton* Btn_Vérifier;
    QPushButton* Btn_Suite;
    QPushButton* Btn_ConsigneOrale;
    QPushButton* Btn_Passer;
    QPushButton* Btn_Abandonner;
    QPushButton* Btn_Abandonner2;

protected:
    void Echap() override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void EcranInitialiser();
    void EcranCharger();
    void Place();
    void done(int resultat) override;
    bool Balance() const { return demande_.source == SourceBalance; }

    DemandeExpression demande_;
    ReponseExpression reponse_;
    ClavierLettres* clavier_;
    QString sonReussi_;
    QString sonEchec_;
    QString sonTransi_;
    bool verification_ = false;
    bool fermetureDemandee_ = false;
    bool reponseEcrite_ = false;
};

// Writes the request into TexteEchange, shows the expression window over the caller and returns
// the answer it left there.
ReponseExpression OuvreExpression(QWidget* appelant, const DemandeExpression& demande);
