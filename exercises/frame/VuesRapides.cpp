/*
 * Spends a page's quick views one by one; Fixe changes only the count, so MontreNombre and
 * ActiveBouton have to follow it before the button reflects the new number.
 */
#include "exercises/frame/VuesRapides.h"

#include "core/ServiceSons.h"
#include "core/Nombres.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>

VuesRapides::VuesRapides(QPushButton* bouton, QString legende)
    : bouton_(bouton)
    , legende_(std::move(legende))
{
}

void VuesRapides::MontreNombre() const
{
    bouton_->setToolTip(legende_ + NombreSigne(restantes_));
}

void VuesRapides::ActiveBouton() const
{
    if (restantes_ > 0)
        bouton_->setEnabled(true);
}

void VuesRapides::Debute(QTimer* minuterie, qint64 dureeMs, const QString& son)
{
    if (restantes_ <= 0)
        return;
    --restantes_;
    MontreNombre();
    JoueWav(son, 1);
    // Clamping in 64 bits before the cast keeps the value within int: -5 gives 0 and 60000 gives
    // 10000.
    minuterie->start(static_cast<int>(std::clamp<qint64>(dureeMs, 0, kDureeVueMaxi)));
}
