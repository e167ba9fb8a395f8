/*
 * Makes a set of separate cell widgets behave as one keyboard control by filtering their events.
 * The constructor puts the filter on the cells and gives the tab stop to cell 0; later focus
 * changes and arrow moves go through FixeCourante, which moves that stop. A cell's place in
 * cellules_ is also its place in the grid, so the order of the list must match the layout.
 */
#include "core/GrilleClavier.h"

#include "core/Clavier.h"

#include <QFrame>
#include <QKeyEvent>
#include <QWidget>

GrilleClavier::GrilleClavier(QObject* parent, const QList<QWidget*>& cellules, int lignes, std::function<void(int)> appui)
    : QObject(parent), cellules_(cellules), lignes_(std::max(1, lignes)), appui_(std::move(appui))
{
    for (QWidget* cellule : cellules_) {
        cellule->installEventFilter(this);
        DonneEntreePropre(cellule);
    }
    FixeCourante(0);
}

void GrilleClavier::FixeCourante(int cellule)
{
    if (cellule < 0 || cellule >= cellules_.size())
        return;
    courante_ = cellule;
    // Click focus takes the other cells out of the Tab chain, yet a click or setFocus still
    // reaches them.
    for (int i = 0; i < cellules_.size(); ++i)
        cellules_[i]->setFocusPolicy(i == cellule ? Qt::StrongFocus : Qt::ClickFocus);
}

void GrilleClavier::Deplace(int cellule, int lignes, int colonnes)
{
    // With 3 rows, cell 4 is row 1, column 1; Right aims at 2 * 3 + 1 = 7, refused if there are
    // only 7 cells. The row is tested apart, or Down from a last row would enter the next column.
    const int ligne = cellule % lignes_ + lignes;
    const int colonne = cellule / lignes_ + colonnes;
    const int cible = colonne * lignes_ + ligne;
    if (ligne < 0 || ligne >= lignes_ || colonne < 0 || cible < 0 || cible >= cellules_.size())
        return;
    FixeCourante(cible);
    cellules_[cible]->setFocus(Qt::OtherFocusReason);
}

bool GrilleClavier::eventFilter(QObject* objet, QEvent* evenement)
{
    const int cellule = cellules_.indexOf(qobject_cast<QWidget*>(objet));
    if (cellule < 0)
        return false;
    switch (evenement->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool focus = evenement->type() == QEvent::FocusIn;
        if (focus)
            FixeCourante(cellule);
        if (auto* cadre = qobject_cast<QFrame*>(objet))
            cadre->setLineWidth(focus ? 3 : 1);
        return false;
    }
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        switch (touche->key()) {
        case Qt::Key_Up: Deplace(cellule, -1, 0); return true;
        case Qt::Key_Down: Deplace(cellule, 1, 0); return true;
        case Qt::Key_Left: Deplace(cellule, 0, -1); return true;
        case Qt::Key_Right: Deplace(cellule, 0, 1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (auto* w = qobject_cast<QWidget*>(objet); w->isEnabled() && appui_)
                appui_(cellule);
            return true;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}
