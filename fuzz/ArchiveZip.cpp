// ZIP extraction: any bytes as a package, extracted whole, then listed and one entry extracted
// alone by the archive object. Beside the target folder lies a canary folder: nothing may ever
// be written there, even through the links to it planted in the target beforehand, and no
// symbolic link but those may be left under the target.
#include "fuzz/Harnais.h"

#include "core/ccZip.h"
#include "platform/ArchiveZip.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace {

namespace fs = std::filesystem;

bool Vide(const fs::path& dossier)
{
    return fs::is_directory(fs::symlink_status(dossier)) && fs::is_empty(dossier);
}

// Links into the canary that the target holds before extraction: folders named as a package's
// folders (letter case differing), and a file named as a package's file.
const char* const kLiensPlantes[] = {"lien", "images", "Meta.xml"};

void PlanteLiens(const fs::path& cible, const fs::path& canari)
{
    fs::create_directory_symlink(canari, cible / kLiensPlantes[0]);
    fs::create_directory_symlink(canari, cible / kLiensPlantes[1]);
    fs::create_symlink(canari / "meta.xml", cible / kLiensPlantes[2]);
}

bool SeulsLiensPlantes(const fs::path& cible)
{
    std::error_code erreur;
    for (fs::recursive_directory_iterator it(cible, erreur), fin; it != fin; it.increment(erreur)) {
        if (erreur)
            return false;
        if (it->is_symlink() && std::none_of(std::begin(kLiensPlantes), std::end(kLiensPlantes),
                                             [&](const char* nom) { return it->path() == cible / nom; }))
            return false;
    }
    return !erreur;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString archive = EcritFichierHarnais(QStringLiteral("paquet.zip"), OctetsDe(data, size));
    const fs::path base = DossierHarnais().toStdString();
    const fs::path cible = base / "Tampon";
    const fs::path canari = base / "Canari";
    fs::remove_all(cible);
    fs::create_directories(cible);
    fs::create_directories(canari);
    PlanteLiens(cible, canari);
    const QString dossierCible = QString::fromStdString(cible.string()) + QLatin1Char('/');

    // Whole, within limits that keep one input small; past them nothing more is written.
    const BilanZip bilan = ExtraitZip(archive, dossierCible, QString(), LimitesExtraction{qint64(1) << 24, 256});
    EXIGE(!bilan.journal.isEmpty() || bilan.code == CodeZip::Reussi);
    EXIGE(Vide(canari));
    EXIGE(SeulsLiensPlantes(cible));

    // One entry alone, by the archive object, into a target that already holds the others.
    ccZip zip;
    zip.Init(archive);
    if (zip.count() > 0) {
        zip.Decompress(dossierCible, zip.GetFile(static_cast<int>(size % zip.count()) + 1));
        EXIGE(Vide(canari));
        EXIGE(SeulsLiensPlantes(cible));
    }
    return 0;
}
