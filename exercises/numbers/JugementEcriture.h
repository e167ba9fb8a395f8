#pragma once
// The judging of an arithmetic writing typed on the letter-slot keyboard, shared by the
// mental-calculation window and the expression window.
//
// The writing is the shown texts of all slots, given ones included, joined and cleaned by
// NettoieEcriture ("<" and ">" stay: they are comparison signs). An interpreted writing is right
// when EvalueExpression finds it true; otherwise it must equal one of the "|"-separated
// alternatives, cleaned the same way (letter case counts).
#include "exercises/words/ModeleLettres.h"

#include <functional>

// The first alternative of an expected writing, cleaned: the solution shown after a give-up
// and the subject of the page head.
QString Fn_PremSolution(const QString& alternatives);

// The writing the slots show, cleaned.
QString EcritureTapee(const ModeleLettres& modele);

// True when the cleaned writing equals one of the cleaned alternatives.
bool EcritureAttendue(const QString& ecriture, const QString& alternatives);

// What one check found.
struct JugementEcriture {
    QString ecriture;  // the writing typed, cleaned
    bool juste = false;
    int trouves = 0;   // slots found by this check
};

// Judges the slots still to find, in order. Right: each turns green (found) and apres(i, true)
// runs after it. Wrong and interpreted: a slot showing its expected text turns green and stays
// found, any other is emptied, apres(i, juste) after each. Wrong and not interpreted: every slot
// to find is emptied, then apres(-1, false) runs once.
JugementEcriture JugeEcriture(ModeleLettres& modele, const QString& alternatives, bool interprete,
                              const std::function<void(int, bool)>& apres);

// The errors a wrong try costs: Int(slots to find / diviseur) + 1.
int CoutEssai(int aTrouver, int diviseur);
