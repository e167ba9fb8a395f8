#pragma once
// What the two results windows show alike: twenty rows of text "Etiqu_i", each with its bar
// "Barre_i" (a filled shape without border), and the dotted grey scale "Ligne_0" to "Ligne_5"
// that marks 0 % to 100 % of the rows' width. Positions are twips within the window.
// A reader hears each row with what its bar shows; the bars and the scale's lines, drawn for the
// eye, are not announced.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QWidget;

// A plain-text label of a results window, placed in twips.
QLabel* EtiquetteBilan(QWidget* parent, const QString& nom, const QString& texte, const QFont& police,
                       double gauche, double haut, double largeur, double hauteur);

// The window's dark blue text (&HC00000).
inline const QColor kBleuTexteBilan(0, 0, 192);

class RangeesBilan : public QObject {
public:
    static constexpr int kNombre = 20;
    static constexpr double kLargeur = 9015;   // a row's width, 100 % of a bar
    static constexpr double kHauteur = 255;
    static constexpr double kPas = 240;        // from one row's top to the next

    // Rows from (gauche, haut) in the font; the scale from yHaut to yBas. A click on a row calls
    // the function with the row's index.
    RangeesBilan(QWidget* fenetre, double gauche, double haut, const QFont& police, double yHaut, double yBas,
                 std::function<void(int)> clic);

    // Every row hidden with an empty caption, every bar hidden.
    void Efface();
    // Shows row i with its caption and a bar of that percent of the row's width (none at 0). A
    // reader hears the row as lu, or as its caption when the caption tells the bar's figure.
    void Montre(int i, const QString& legende, int pourcent, const QString& lu = QString());

    QLabel* Etiqu(int i) const { return etiqu_[i]; }
    QFrame* Barre(int i) const { return barre_[i]; }
    // The row's top in twips.
    double Haut(int i) const { return haut_ + kPas * i; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    double gauche_, haut_;
    std::array<QLabel*, kNombre> etiqu_{};
    std::array<QFrame*, kNombre> barre_{};
    std::function<void(int)> clic_;
};
