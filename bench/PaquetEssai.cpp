/*
 * Builds a throwaway exercise package for the benchmarks and measures the process's memory. The
 * constructor points the global folders at a temporary place and zips the page description with
 * the caller's files; the destructor puts the globals back. For one window's cost, a caller notes
 * the present memory, resets the peak, does the work, then subtracts the first figure from the new
 * peak.
 */
#include "PaquetEssai.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>
#include <zip.h>

PaquetEssai::PaquetEssai(const QByteArray& ecrans, const QList<QPair<QString, QByteArray>>& autres)
{
    DossierTampon = dossier_.path() + QStringLiteral("/tampon/");
    DossierRessources = dossier_.path() + QStringLiteral("/ressources/");
    QDir().mkpath(DossierTampon);
    paquet_ = dossier_.path() + QStringLiteral("/paquet.zip");
    QList<QPair<QString, QByteArray>> entrees = autres;
    // The caller's screens go in as they are, so they must already be well-formed UTF-8 XML.
    entrees.prepend({QStringLiteral("Lu_Exercice.xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Exercice><Parametres/>" + ecrans + "</Exercice>"});
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(paquet_).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    for (const auto& [nom, octets] : std::as_const(entrees)) {
        // The archive reads the buffer when it closes: it must live until then.
        zip_source_t* source = zip_source_buffer(archive, octets.constData(), octets.size(), 0);
        zip_file_add(archive, nom.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    // Only now is the archive written to disk; entrees is still alive here.
    zip_close(archive);
}

PaquetEssai::~PaquetEssai()
{
    DossierTampon = ancienTampon_;
    DossierRessources = ancienRessources_;
}

QByteArray EcranCompte(const QByteArray& cles)
{
    return "<Ecran><Data.TypePage>Exercice</Data.TypePage><Flag.BilanComptabiliser>1</Flag.BilanComptabiliser>" + cles
        + "</Ecran>";
}

// The peak covers the process's whole life. Linux gives it in kilobytes: 204,800 becomes 200.
double MemoireMaxiMo()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

namespace {

// A line of /proc/self/status ("VmRSS:    1234 kB"), in megabytes.
double LigneEtatMo(const char* nom)
{
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return 0;
    // The multiline option lets ^ match at each line's start. A missing name leaves the capture
    // empty, which converts to 0.
    const QRegularExpression ligne(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(nom)),
                                   QRegularExpression::MultilineOption);
    return ligne.match(QString::fromLatin1(etat.readAll())).captured(1).toDouble() / 1024.0;
}

} // namespace

double MemoireMo()
{
    return LigneEtatMo("VmRSS");
}

double PicMemoireMo()
{
    return LigneEtatMo("VmHWM");
}

void RemetPicMemoire()
{
    // "5" puts the process's peak resident size back to its present size (Linux).
    QFile marque(QStringLiteral("/proc/self/clear_refs"));
    // If the file cannot be opened, the old peak silently stays.
    if (marque.open(QIODevice::WriteOnly))
        marque.write("5");
}
