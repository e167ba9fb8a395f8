#pragma once
// The calculator of the word problems, without its window: whole numbers from 0 to 999 999, with
// addition, subtraction and multiplication, driven by its 18 keys. Typed numbers have up to 7
// digits; results outside 0 to 999 999 show "Err : >" or "Err : <" and leave only "C" usable.
#include <QString>

#include <array>

class Calculatrice {
public:
    // The keys by index, as the window's Btn_Touche(index): 0 to 9 the digits.
    enum Touche {
        Plus = 10,
        Moins = 11,
        Fois = 12,
        Egale = 13,
        ToutEffacer = 14,  // "C"
        Trouve = 15,       // "J'ai trouvé !": the window's own
        EffacerEntree = 16,  // "CE"
        Retour = 17,       // the last digit removed
    };
    static constexpr int kNombreTouches = 18;

    Calculatrice();

    // A key pressed; a key that is not usable does nothing (nor does Trouve here).
    void Appuie(int touche);
    // What the display shows: a number written "### ### ### ##0", or an error text.
    QString Afficheur() const { return afficheur_; }
    bool Erreur() const;
    // Whether the key is usable now.
    bool Active(int touche) const { return touche >= 0 && touche < kNombreTouches && actives_[touche]; }

private:
    enum class Operation { Aucune, Addition, Soustraction, Multiplication };
    enum class Saisie { Rien, Nombre, Efface };

    void Chiffre(int chiffre);
    void Operateur(Operation operation);
    void Egal();
    // The pending operation applied to the accumulator; false, with the error shown, when its
    // result would leave 0 to 999 999.
    bool Applique();
    void Echoue(const QString& texte);
    void TesteTouches();

    double accumulateur_ = 0;
    double operande_ = 0;
    Operation operation_ = Operation::Aucune;
    Saisie derniere_ = Saisie::Rien;
    bool nouvelleEntree_ = false;
    QString afficheur_;
    std::array<bool, kNombreTouches> actives_{};
};
