// The install script of an update pack: any text carried out in a scratch program folder that
// holds symbolic links leading outside it (to a folder and to a file, in the program folder and
// in the extraction folder). Nothing outside the program folder changes: the outside folder
// keeps every file, content, mode and date, no link is followed to write or delete there, and
// nothing new appears beside the program folder.
// Input: the script text (Windows-1252, its lines ended by CR LF as the pack writes them).
#include "fuzz/Harnais.h"

#include "updater/Installation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Everything there is to know about a folder's content, by relative path.
QMap<QString, QByteArray> Releve(const QString& dossier)
{
    QMap<QString, QByteArray> releve;
    std::error_code erreur;
    const fs::path racine = dossier.toStdString();
    for (fs::recursive_directory_iterator it(racine, erreur), fin; it != fin; it.increment(erreur)) {
        if (erreur)
            break;
        const fs::file_status etat = it->symlink_status();
        QByteArray description = QByteArray::number(static_cast<int>(etat.type())) + " "
            + QByteArray::number(static_cast<int>(etat.permissions()));
        if (etat.type() == fs::file_type::regular) {
            QFile f(QString::fromStdString(it->path().string()));
            if (f.open(QIODevice::ReadOnly))
                description += " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
            description += " " + QByteArray::number(static_cast<qint64>(fs::last_write_time(it->path(), erreur).time_since_epoch().count()));
        } else if (etat.type() == fs::file_type::symlink) {
            description += " -> " + QByteArray::fromStdString(fs::read_symlink(it->path(), erreur).string());
        }
        releve.insert(QString::fromStdString(fs::relative(it->path(), racine).string()), description);
    }
    return releve;
}

void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenu) != contenu.size())
        EchecHarnais("scratch file written", __FILE__, __LINE__);
}

QString Base()
{
    return DossierHarnais() + QStringLiteral("Installation/");
}

QMap<QString, QByteArray> gDehors;

// The outside folder, made once: its state is the reference every input is held to.
void PrepareDehors()
{
    const QString dehors = Base() + QStringLiteral("Dehors/");
    Ecrit(dehors + QStringLiteral("secret.txt"), "secret");
    Ecrit(dehors + QStringLiteral("Lumestra3"), "programme du dehors");
    Ecrit(dehors + QStringLiteral("sous/b.txt"), "b du dehors");
    gDehors = Releve(dehors);
}

// A program folder as an earlier installation left it, links to the outside included, with the
// extraction folder holding the pack's files.
void PrepareProgramme()
{
    const QString prog = Base() + QStringLiteral("Prog/");
    QDir(prog).removeRecursively();
    const QString dehors = Base() + QStringLiteral("Dehors");
    Ecrit(prog + QStringLiteral("Lumestra3"), "programme");
    Ecrit(prog + QStringLiteral("Ressources/a.txt"), "ancien a");
    Ecrit(prog + QStringLiteral("RMO/Tampon/a.txt"), "nouveau a");
    Ecrit(prog + QStringLiteral("RMO/Tampon/Lumestra3"), "nouveau programme");
    Ecrit(prog + QStringLiteral("RMO/Tampon/sous/b.txt"), "nouveau b");
    fs::create_directory_symlink(dehors.toStdString(), (prog + QStringLiteral("Lien")).toStdString());
    fs::create_directory_symlink(dehors.toStdString(), (prog + QStringLiteral("Ressources/sous")).toStdString());
    fs::create_symlink((dehors + QStringLiteral("/secret.txt")).toStdString(), (prog + QStringLiteral("secret.txt")).toStdString());
    fs::create_directory_symlink(dehors.toStdString(), (prog + QStringLiteral("RMO/Tampon/Dehors")).toStdString());
    fs::create_symlink((dehors + QStringLiteral("/secret.txt")).toStdString(),
                       (prog + QStringLiteral("RMO/Tampon/secret.txt")).toStdString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    PrepareDehors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PrepareProgramme();
    Installation installation(DossiersDepuis(Base() + QStringLiteral("Prog")), RegleSignature{},
                              [] { return QDateTime(QDate(2026, 3, 21), QTime(10, 0)); });
    installation.ExecuteScript(TexteDe(data, size) + QStringLiteral("\r\n"));

    const QMap<QString, QByteArray> dehors = Releve(Base() + QStringLiteral("Dehors/"));
    for (const QString& nom : QStringList(dehors.keys()) + gDehors.keys())
        if (dehors.value(nom) != gDehors.value(nom))
            std::fprintf(stderr, "outside changed: %s: %s -> %s\n", qPrintable(nom), gDehors.value(nom).constData(),
                         dehors.value(nom).constData());
    EXIGE(dehors == gDehors);
    EXIGE(QDir(Base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
          == QStringList({QStringLiteral("Dehors"), QStringLiteral("Prog")}));
    EXIGE(QDir(DossierHarnais()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
          == QStringList({QStringLiteral("Installation"), QStringLiteral("verrou")}));
    return 0;
}
