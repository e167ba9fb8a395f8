#include "shell/InstanceUnique.h"

#include "platform/Bureau.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

InstanceUnique::InstanceUnique(const QString& dossierProgramme)
{
    const QByteArray empreinte = QCryptographicHash::hash(QDir(dossierProgramme).canonicalPath().toUtf8(),
                                                          QCryptographicHash::Sha1).toHex().left(16);
    verrou_ = std::make_unique<QLockFile>(DossierTemporairePrive() + QStringLiteral("Lumestra3-")
                                          + QString::fromLatin1(empreinte) + QStringLiteral(".lock"));
    // A lock is stale only when its process is gone, never because of its age.
    verrou_->setStaleLockTime(0);
    premiere_ = verrou_->tryLock(0);
}

InstanceUnique::~InstanceUnique() = default;
