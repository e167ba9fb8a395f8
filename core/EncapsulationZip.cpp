#include "core/EncapsulationZip.h"

#include "core/ccZip.h"
#include "platform/ArchiveZip.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void VideDossier(const QString& dossier)
{
    if (dossier.isEmpty())
        return;
    const QDir d(ResoutSansCasse(dossier));
    const QFileInfoList entrees =
        d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entree : entrees) {
        // A link is removed as it stands: what it points to is never touched.
        if (entree.isDir() && !entree.isSymLink())
            QDir(entree.filePath()).removeRecursively();
        else
            QFile::remove(entree.filePath());
    }
    QCoreApplication::processEvents();
}

int DezippeDans(const QString& dossier, const QString& archive, const EtapeVidage& vide)
{
    if (vide)
        vide(dossier);
    else
        VideDossier(dossier);
    ccZip zip;
    zip.Init(archive);
    const int code = zip.Decompress(dossier, QString());
    QCoreApplication::processEvents();
    return code;
}
