/*
 * Hands the request to the system's folder picker and trims every final separator except a root's
 * own.
 */
#include "core/ChoixDossier.h"

#include "platform/Bureau.h"

QString ChoisitDossier(const QString& titre, QWidget* parent, const QString& dossierInitial)
{
    QString choisi = ChoisitDossierSysteme(titre, parent, dossierInitial);
    while (choisi.size() > 1 && choisi.endsWith(QLatin1Char('/')))
        choisi.chop(1);
    return choisi;
}
