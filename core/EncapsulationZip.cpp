#include "core/EncapsulationZip.h"

#include "core/FicGestionFichiers.h"
#include "core/ccZip.h"
#include "platform/ArchiveZip.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QDir>

void VideDossier(const QString& dossier)
{
    const QDir d(ResoutSansCasse(dossier));
    const QStringList fichiers = d.entryList(QDir::Files);
    for (const QString& f : fichiers)
        SupprimeFichier(d.filePath(f));
    QCoreApplication::processEvents();
}

bool DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide)
{
    if (vide)
        vide(dossier);
    else
        VideDossier(dossier);
    ccZip zip;
    zip.Init(archive);
    const int code = zip.Decompress(dossier, QString());
    QCoreApplication::processEvents();
    return code == CodeZip::Reussi;
}
