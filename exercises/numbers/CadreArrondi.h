#pragma once
// A rounded frame drawn around a picture, its border 5 pixels wide in a palette colour, its
// inside transparent and letting clicks through (the frame Cadre_Correction of the number
// windows: blue for the countdown, red for a wrong try, green for a right one).
#include <QColor>
#include <QWidget>

class CadreArrondi : public QWidget {
public:
    CadreArrondi(QWidget* parent, const QString& nom);

    // The border colour (palette index); the frame repaints.
    void FixeCouleur(int indexPalette);
    int Couleur() const { return couleur_; }
    // Placed 60 twips outside the widget on every side, just under it.
    void Entoure(const QWidget* controle);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    int couleur_ = 9;
};
