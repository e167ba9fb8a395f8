#pragma once
// Calculatrice1, the calculator window that the word problems open from a number hole.
//
// Exchange (EchangeCalculatrice): the caller empties TexteEchange and shows the window modally;
// "J'ai trouvé !" leaves the display there, trimmed ("1 250"), and closes; any other way out
// leaves it empty. OuvreCalculatrice does both for the caller.
#include "core/FenetreFixe.h"
#include "exercises/numbers/Calculatrice.h"

class QLabel;
class QPushButton;

class Calculatrice1 : public FenetreFixe {
    Q_OBJECT
public:
    explicit Calculatrice1(QWidget* parent = nullptr);

    void Btn_Touche_Click(int index);
    // The keys follow the calculator's state.
    void TesteTouches();

    QLabel* Afficheur;
    QPushButton* Btn_Touche[Calculatrice::kNombreTouches];

protected:
    void Echap() override { reject(); }

private:
    Calculatrice calcul_;
};

// Empties TexteEchange, shows the calculator at the lower right of the caller and returns the
// number found ("" when the window was closed otherwise).
QString OuvreCalculatrice(QWidget* appelant);
