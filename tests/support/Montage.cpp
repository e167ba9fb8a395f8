/*
 * Gives tests a second mount of a folder and a file that cannot be deleted, through Linux system
 * calls. Both report failure to the caller rather than stopping the test.
 */
#include "support/Montage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

MontageLie::MontageLie(const QString& source, const QString& cible) : cible_(cible)
{
    QDir().mkpath(cible);
    monte_ = ::mount(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData(), nullptr, MS_BIND | MS_REC,
                     nullptr)
        == 0;
    if (!monte_)
        raison_ = QStringLiteral("a second mount cannot be made here (") + QString::fromLocal8Bit(std::strerror(errno))
            + QStringLiteral("): run the tests as root to check it");
}

MontageLie::~MontageLie()
{
    // A lazy unmount detaches the folder even while something still holds it open.
    if (monte_)
        ::umount2(QFile::encodeName(cible_).constData(), MNT_DETACH);
}

bool FigeFichier(const QString& chemin, bool fige)
{
    // Deleting a file takes write permission on its folder, not on the file. Root passes over
    // permissions, hence the immutable flag below.
    if (::geteuid() != 0) {
        const auto droits = QFileDevice::ReadOwner | QFileDevice::ExeOwner
            | (fige ? QFileDevice::Permissions() : QFileDevice::Permissions(QFileDevice::WriteOwner));
        return QFile::setPermissions(QFileInfo(chemin).path(), droits);
    }
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The present flags are read first, so that only the immutable one changes.
    int drapeaux = 0;
    bool fait = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
    if (fait) {
        drapeaux = fige ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
        fait = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
    }
    ::close(fd);
    return fait;
}
