/*
 * Esc is caught before QDialog sees it, because QDialog would close the window on it; other keys
 * keep their usual effect.
 */
#include "core/FenetreFixe.h"

#include <QKeyEvent>

FenetreFixe::FenetreFixe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
}

void FenetreFixe::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        Echap();
        return;
    }
    QDialog::keyPressEvent(evenement);
}
