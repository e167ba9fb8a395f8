// The restricted RTF reader: any bytes as a help or explanation file, loaded and read into
// drawing steps, and drawn into a picture box when short.
#include "fuzz/Harnais.h"

#include "core/BoiteImage.h"
#include "core/RtfRestreint.h"

namespace {

BoiteImage* Boite()
{
    static BoiteImage* boite = [] {
        auto* b = new BoiteImage;  // lives for the whole run
        b->resize(650, 300);
        return b;
    }();
    return boite;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    // The first drawing loads the fonts once for the run.
    DessineRTF(*Boite(), QStringLiteral("{\\rtf1 {\\b Gras} \\i italique\\par fin"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = ChargeRTF(EcritFichierHarnais(QStringLiteral("aide.rtf"), OctetsDe(data, size)));
    EXIGE(texte.size() <= static_cast<qsizetype>(size));
    TexteHorsGroupes(texte);
    const QList<EtapeRTF> etapes = LitRTF(texte);
    for (const EtapeRTF& e : etapes)
        EXIGE(e.genre != EtapeRTF::Genre::Taille || (e.taille >= 0 && e.taille < 50));
    // Drawing costs about 7 µs a word in the toolkit's text shaping, which would bring a long
    // input down to a few hundred runs a second; short texts reach every kind of step.
    if (etapes.size() <= 64)
        DessineRTF(*Boite(), texte);
    return 0;
}
