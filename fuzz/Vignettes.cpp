// The picture exercises' item lists on any text: the placing page laid out and played with
// drops read from the input, and the reordering places shuffled, moved and checked.
#include "fuzz/Harnais.h"

#include "core/Aleatoire.h"
#include "core/PagesExercice.h"
#include "exercises/numbers/OrdreImages.h"
#include "exercises/numbers/Placement.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

namespace {

void JoueePlacement(const QStringList& liste, const QByteArray& coups, bool correction)
{
    if (liste.size() < 2)
        return;
    // A zone names its vignette with two digits: a page holds 99 vignettes at most.
    QStringList items = liste.mid(1, 99);
    ModelePlacement::Melange(items);
    std::vector<QSizeF> tailles;
    for (int i = 0; i < items.size(); ++i)
        tailles.emplace_back(300 + 15 * (i % 40), 450);
    const DescripteurVignette origine = DescripteurVignette::Lit(liste.first());
    ModelePlacement m;
    m.correction = correction;
    m.Dispose(items, tailles, QPointF(origine.x, origine.y), 4800, true, 100);
    m.MélangeVignettes();
    for (int i = 0; i + 2 < coups.size(); i += 3) {
        const int v = static_cast<uchar>(coups[i]) % static_cast<int>(items.size());
        m.Glisse(v, QPointF(static_cast<uchar>(coups[i + 1]) * 20.0, static_cast<uchar>(coups[i + 2]) * 15.0),
                 QSizeF(4800, 3600));
        m.AjustePosition(v);
        EXIGE(m.Trouves() <= m.ATrouver());
    }
    m.Juge({});
    EXIGE(m.Trouves() <= m.ATrouver());
    m.AfficheCorrigé();
    EXIGE(m.Fn_IsToutPlacé());
}

QStringList Contenus(const ModeleOrdreGr& m)
{
    QStringList tags;
    for (const PlaceOrdre& place : m.Places())
        tags << place.tag;
    tags.sort();
    return tags;
}

void JoueeOrdre(const QString& liste, const QByteArray& coups, bool final)
{
    ModeleOrdreGr m;
    m.Lit(liste, 100);
    if (!m.Jouable())
        return;
    m.Melange(QList<int>{m.N()} + MelangeNumeros(m.N() - 1, 1));
    const QStringList contenus = Contenus(m);
    for (const char c : coups) {
        m.Deplace(static_cast<uchar>(c) % m.N());
        // A move only exchanges a picture with the empty place.
        EXIGE(Contenus(m) == contenus);
        EXIGE(m.Places()[m.Vide()].tag == kPlaceVide);
    }
    const bool finie = m.Verifie(final, {});
    EXIGE(m.Trouves() <= m.NbImages());
    EXIGE(!final || finie);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parties = PartiesDe(data, size, 3);
    GraineAleatoire(size);
    JoueePlacement(ItemsListeVignettes(TexteDe(parties[0])), parties[2], size % 2 == 1);
    JoueeOrdre(TexteDe(parties[1]), parties[2], size % 3 == 0);
    return 0;
}
