#pragma once
// Cells laid out in a grid (pupil slots, colour cells) that the keyboard works as one control:
// Tab reaches the grid once, on the cell last chosen; the arrows move from cell to cell; Enter
// and Space press the cell, as a click does. The cell with the focus shows a thicker frame.
#include <QObject>
#include <QList>

#include <functional>

class QWidget;

class GrilleClavier : public QObject {
public:
    // The cells are given column after column, lignes to a column (cell i stands in row
    // i % lignes, column i / lignes); appui runs with the index of the cell pressed.
    GrilleClavier(QObject* parent, const QList<QWidget*>& cellules, int lignes, std::function<void(int)> appui);

    // The cell that Tab reaches.
    void FixeCourante(int cellule);
    int Courante() const { return courante_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Deplace(int cellule, int lignes, int colonnes);

    QList<QWidget*> cellules_;
    int lignes_;
    std::function<void(int)> appui_;
    int courante_ = 0;
};
