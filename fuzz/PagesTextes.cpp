// The page texts of the text and word exercises, read from any text: the hole texts (cut into
// words and holes, then laid out in lines), the highlighting and underlining texts (their words,
// groups and items), and the word descriptors of word copying. Nothing of the text is lost or
// made up, labels are never blank, items never outnumber the words, and every place of the layout
// stays on its line.
// Input: one byte choosing the reader, then the text (Windows-1252).
#include "fuzz/Harnais.h"

#include "core/Globals.h"
#include "exercises/texts/FluxTexte.h"
#include "exercises/texts/LogiqueSouligne.h"
#include "exercises/texts/LogiqueSurligne.h"
#include "exercises/words/ExoCopieMots.h"

#include <QDir>

#include <algorithm>

namespace {

void Trous(const QString& texte)
{
    const QList<DelimiteursTrou> paires = {{QLatin1Char('<'), QLatin1Char('>')}, {QLatin1Char('{'), QLatin1Char('}')}};
    const QList<MorceauTexte> morceaux = DecoupeTexte(texte, paires);
    const QList<MorceauTexte> trous = TrousDe(morceaux);
    qsizetype caracteres = 0;
    for (const MorceauTexte& m : morceaux) {
        caracteres += m.texte.size();
        if (m.genre == MorceauTexte::Genre::Trou) {
            EXIGE(m.genreTrou >= 0 && m.genreTrou < paires.size());
            EXIGE(!m.texte.trimmed().isEmpty());
        }
        EXIGE(m.genre != MorceauTexte::Genre::FinLigne || m.texte.isEmpty());
    }
    // Pieces hold only characters of the text.
    EXIGE(caracteres <= texte.size());
    EXIGE(trous.size() <= texte.count(QLatin1Char('<')) + texte.count(QLatin1Char('{')));

    ParametresFlux p;
    p.pas = PasLigne(300);
    p.largeurInterieure = 9000;
    p.image = QRect(6000, 0, 2000, 1500);
    const PlacesFlux places = PlaceFlux(
        morceaux, p, [](const QString& mot) { return static_cast<int>(std::min<qsizetype>(mot.size(), 10000)) * 90; },
        [](int i) { return LargeurTrou{600 + 10 * (i % 7), 600}; });
    qsizetype mots = 0;
    for (const MorceauTexte& m : morceaux)
        mots += m.genre == MorceauTexte::Genre::Mot;
    EXIGE(places.mots.size() == mots);
    EXIGE(places.trous.size() == trous.size());
    for (const QList<QPoint>* liste : {&places.mots, &places.trous})
        for (const QPoint& place : *liste)
            EXIGE(place.x() >= p.gauche && place.y() >= p.haut && place.y() <= places.dernierHaut);
}

void Mots(const QList<ElementMots>& elements)
{
    for (const ElementMots& e : elements)
        EXIGE(e.genre != ElementMots::Genre::Mot || !e.texte.trimmed().isEmpty());
}

void Surligne(const QString& texte)
{
    const QList<ElementMots> elements = MotsSurligne(texte);
    Mots(elements);
    qsizetype mots = 0;
    for (const ElementMots& e : elements) {
        if (e.genre != ElementMots::Genre::Mot)
            continue;
        ++mots;
        const int categorie = CategorieDuTag(e.tag);
        EXIGE(categorie >= -1 && categorie < kCategories);
        EXIGE(categorie < 0 || TagCategorie(categorie) == e.tag);
    }
    for (bool horsSelection : {false, true}) {
        const int items = ItemsSurligne(elements, horsSelection);
        EXIGE(items >= 0 && items <= mots);
    }
}

void Souligne(const QString& texte)
{
    int items = -1;
    const QList<ElementMots> elements = MotsSouligne(texte, &items);
    Mots(elements);
    EXIGE(items >= 0 && items <= texte.count(QLatin1Char('<')));
}

void DescripteurMots(const QString& texte)
{
    const DescripteurMot d = LitDescripteurMot(texte);
    for (const QString& niveau : {QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("D")}) {
        const int duree = DureeFlash(niveau, static_cast<int>(d.indice.size()));
        EXIGE(duree >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    // The files a word names resolve inside the scratch folder.
    DossierTampon = DossierHarnais() + QStringLiteral("Tampon/");
    QDir().mkpath(DossierTampon);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString texte = TexteDe(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: Trous(texte); break;
    case 1: Surligne(texte); break;
    case 2: Souligne(texte); break;
    case 3: DescripteurMots(texte); break;
    }
    return 0;
}
