// The page keys: any bytes as a package's "Lu_Exercice.xml", its run switches and one page
// read in every form and as the frame reads it for a type. A file a page names never lies
// outside the scratch folder.
// Input: one byte choosing the page (its 2 low bits) and the level, one byte choosing the
// type, then the file.
#include "fuzz/Harnais.h"

#include "core/Globals.h"
#include "exercises/frame/PageExercice.h"
#include "exercises/frame/TraitsType.h"

#include <QDir>
#include <QFile>

namespace {

// A name resolves inside the scratch folder ("." or "images/.." to the folder itself, which is
// no file), or to nothing.
void VerifieConfine(const FichierPaquet& fichier)
{
    if (fichier.chemin.isEmpty())
        return;
    const QString chemin = QDir::cleanPath(fichier.chemin);
    EXIGE((chemin + QLatin1Char('/')).startsWith(DossierTampon));
    EXIGE(!fichier.existe() || chemin.startsWith(DossierTampon));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    // A scratch folder holding a few files for the pages to name.
    DossierTampon = DossierHarnais() + QStringLiteral("Tampon/");
    QDir().mkpath(DossierTampon + QStringLiteral("images"));
    for (const QString& nom : {QStringLiteral("images/Chat.gif"), QStringLiteral("aide.rtf"), QStringLiteral("son.wav")}) {
        QFile f(DossierTampon + nom);
        if (!f.open(QIODevice::WriteOnly) || f.write("x", 1) != 1)
            EchecHarnais("scratch file written", __FILE__, __LINE__);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int index = data[0] & 3;
    const QString niveau = QString(QLatin1Char("FMD"[(data[0] >> 2) % 3]));
    const std::span<const TraitsType> types = TableTypes();
    const TraitsType& traits = types[data[1] % types.size()];
    const QString chemin = EcritFichierHarnais(QStringLiteral("Lu_Exercice.xml"),
                                               OctetsDe(data + 2, size - 2));

    LitParametres(chemin);
    const ClesPage cles = ClesPage::Lit(chemin, index, niveau);
    const PageCommune page = LitPageCommune(cles, traits);
    for (const FichierPaquet& f : {page.consigneSonore.fichier, page.aideRTF, page.aideSonore.fichier,
                                   page.explication, page.image})
        VerifieConfine(f);

    // Every form of a few keys, the level forms included.
    for (const Cle& cle : {Cle("Data.Valeur"), Cle("Texte.Mot"), Cle(QString(), QStringLiteral("Flag.Montrer")),
                           Cle(QStringLiteral("Data.Nombre"), QStringLiteral("Data.Nombre"))}) {
        EXIGE(cles.Present(cle) == cles.Valeur(cle).has_value());
        cles.Texte(cle);
        cles.Entier(cle, -1);
        cles.Booleen(cle, true);
        VerifieConfine(cles.Fichier(cle));
    }
    return 0;
}
