/*
 * The registered window sits in a QPointer, which turns null by itself if the window is destroyed.
 */
#include "core/FenetrePrincipale.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& Principale()
{
    static QPointer<QWidget> fenetre;
    return fenetre;
}

} // namespace

void InscritFenetrePrincipale(QWidget* fenetre)
{
    Principale() = fenetre;
}

QWidget* FenetrePrincipale()
{
    return Principale().data();
}
