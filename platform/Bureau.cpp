/*
 * Hands documents, web addresses and programs over to the desktop, and provides the user's private
 * temporary folder, documents folder and folder chooser. Opening and launching each go through a
 * replaceable function held in a static, which starts as the system version, so a caller can
 * substitute its own. A document passes the checks on its kind and readability before the opener
 * sees it, while a web address skips them.
 */
#include "platform/Bureau.h"

#include "platform/Chemins.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when the folder exists as a real folder of this user with no access for others.
bool DossierPriveSur(const QByteArray& chemin)
{
    struct stat st {};
    // lstat examines the name itself, so a symbolic link fails the folder test below even when it
    // leads to a folder of this user.
    if (::lstat(chemin.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // A folder of this user with wider rights, say 0755, is narrowed to 0700 and accepted; it is
    // refused only if chmod fails.
    if ((st.st_mode & 0777) != 0700 && ::chmod(chemin.constData(), 0700) != 0)
        return false;
    return true;
}

QString PrepareDossierPrive(const QString& chemin)
{
    const QByteArray local = QFile::encodeName(chemin);
    // A name that already exists is not a failure here: the folder of an earlier run is reused,
    // once DossierPriveSur has accepted it.
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return DossierPriveSur(local) ? chemin : QString();
}

bool OuvreurSysteme(const QString& cible)
{
    // OuvreAvecProgrammeAssocie tests the same two prefixes; keep both in step, or an address let
    // through there would become a file URL here.
    const QUrl url = cible.startsWith(QLatin1String("http://")) || cible.startsWith(QLatin1String("https://"))
        ? QUrl(cible) : QUrl::fromLocalFile(cible);
    return QDesktopServices::openUrl(url);
}

bool LanceurSysteme(const QString& programme)
{
    // The program runs detached with its own folder as working directory; true means that it
    // started, not that it succeeded.
    return QProcess::startDetached(programme, {}, QFileInfo(programme).absolutePath());
}

OuvreurDocuments& Ouvreur()
{
    static OuvreurDocuments ouvreur = OuvreurSysteme;
    return ouvreur;
}

LanceurProgrammes& Lanceur()
{
    static LanceurProgrammes lanceur = LanceurSysteme;
    return lanceur;
}

} // namespace

QString DossierTemporairePrive()
{
    // Worked out once, at the first call: a later change of TMPDIR has no effect, and an empty
    // result, when both places fail, is kept too.
    static const QString dossier = [] {
        QString base = qEnvironmentVariable("TMPDIR");
        if (base.isEmpty() || !QFileInfo(base).isDir())
            base = QStringLiteral("/tmp");
        // The user number keeps accounts apart in a shared folder: user 1000 gets
        // /tmp/lumestra-1000/ when TMPDIR is unset.
        QString d = PrepareDossierPrive(AvecSeparateurFinal(base) + QStringLiteral("lumestra-%1").arg(::getuid()));
        if (d.isEmpty()) {
            // Someone else holds the name in the shared folder: use the user's own cache.
            const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            QDir().mkpath(cache);
            d = PrepareDossierPrive(AvecSeparateurFinal(cache) + QStringLiteral("lumestra-tmp"));
        }
        return d.isEmpty() ? QString() : AvecSeparateurFinal(d);
    }();
    return dossier;
}

QString DossierDocumentsUtilisateur()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty())
        d = QDir::homePath();
    // The size test keeps the root "/" from being reduced to nothing.
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d;
}

bool EstExecutable(const QString& chemin)
{
    static const QStringList extensionsProgrammes = {
        QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("bash"), QStringLiteral("exe"),
        QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("com"), QStringLiteral("jar"),
        QStringLiteral("appimage"), QStringLiteral("run"), QStringLiteral("bin"), QStringLiteral("py"),
        QStringLiteral("pl"), QStringLiteral("msi"), QStringLiteral("vbs"), QStringLiteral("ps1"),
    };
    const QFileInfo info(chemin);
    // The name alone can decide, so a file that cannot be read is still caught by its extension,
    // in either letter case.
    if (extensionsProgrammes.contains(info.suffix().toLower()))
        return true;
    QFile f(chemin);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray tete = f.read(4);
        if (tete.startsWith("#!") || tete.startsWith("\x7f" "ELF") || tete.startsWith("MZ"))
            return true;
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // inherits also accepts types derived from these.
    for (const char* nom : {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
                            "application/x-desktop", "application/x-ms-dos-executable"})
        if (type.inherits(QLatin1String(nom)))
            return true;
    return false;
}

int OuvreAvecProgrammeAssocie(const QString& cheminOuAdresse)
{
    const bool adresse = cheminOuAdresse.startsWith(QLatin1String("http://"))
        || cheminOuAdresse.startsWith(QLatin1String("https://"));
    QString cible = cheminOuAdresse;
    if (!adresse) {
        cible = ResoutSansCasse(cheminOuAdresse);
        const QFileInfo info(cible);
        // A program is reported as not found, exactly like a missing file, and this comes before
        // the readability test.
        if (!info.isFile() || EstExecutable(cible))
            return CodeOuverture::FichierNonTrouve;
        if (!info.isReadable())
            return CodeOuverture::AccesRefuse;
    }
    return Ouvreur()(cible) ? CodeOuverture::Reussi : CodeOuverture::SansAssociation;
}

void RemplaceOuvreurDocuments(OuvreurDocuments ouvreur)
{
    // An empty function restores the system opener, so the holder never becomes empty and can be
    // called without a test.
    Ouvreur() = ouvreur ? std::move(ouvreur) : OuvreurDocuments(OuvreurSysteme);
}

bool LanceProgramme(const QString& cheminAbsolu)
{
    const QString chemin = CheminNatif(cheminAbsolu);
    // A bare name is refused because QProcess would look it up in PATH.
    if (!QFileInfo(chemin).isAbsolute())
        return false;
    return Lanceur()(chemin);
}

void RemplaceLanceurProgrammes(LanceurProgrammes lanceur)
{
    Lanceur() = lanceur ? std::move(lanceur) : LanceurProgrammes(LanceurSysteme);
}

QString ChoisitDossierSysteme(const QString& titre, QWidget* parent, const QString& dossierInitial)
{
    // Returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(parent, titre, CheminNatif(dossierInitial),
                                             QFileDialog::ShowDirsOnly);
}
