#include "exercises/numbers/Coloriage.h"

#include "core/BoiteImage.h"

#include <algorithm>
#include <vector>

namespace {

// Brings the image to a 32-bit format where an opaque colour is stored as its qRgb value.
void FormatDirect(QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return;
    default:
        image.convertTo(QImage::Format_RGB32);
    }
}

struct Graine {
    int x;
    int y;
};

// Walks the region of (x, y) span by span and hands each span [x0, x1] of row y to peindre,
// once. A pixel belongs to the region when it has the seed's exact colour and has not been
// handed over yet; the visited marks let peindre leave pixels of the region unchanged.
template <typename Peintre>
void ParcoursZone(const QImage& image, int x, int y, Peintre peindre)
{
    const int largeur = image.width();
    const int hauteur = image.height();
    const QRgb cible = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    std::vector<unsigned char> vu(static_cast<size_t>(largeur) * hauteur, 0);
    auto dans = [&](const QRgb* ligne, const unsigned char* marques, int i) {
        return ligne[i] == cible && !marques[i];
    };
    std::vector<Graine> pile{{x, y}};
    while (!pile.empty()) {
        const Graine g = pile.back();
        pile.pop_back();
        const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(g.y));
        unsigned char* marques = vu.data() + static_cast<size_t>(g.y) * largeur;
        if (!dans(ligne, marques, g.x))
            continue;
        int x0 = g.x;
        while (x0 > 0 && dans(ligne, marques, x0 - 1))
            --x0;
        int x1 = g.x;
        while (x1 < largeur - 1 && dans(ligne, marques, x1 + 1))
            ++x1;
        std::fill(marques + x0, marques + x1 + 1, 1);
        peindre(g.y, x0, x1);
        // One seed per run of region pixels on the rows above and below the span.
        for (const int voisine : {g.y - 1, g.y + 1}) {
            if (voisine < 0 || voisine >= hauteur)
                continue;
            const QRgb* autre = reinterpret_cast<const QRgb*>(image.constScanLine(voisine));
            const unsigned char* marquesAutre = vu.data() + static_cast<size_t>(voisine) * largeur;
            bool dansRun = false;
            for (int i = x0; i <= x1; ++i) {
                const bool membre = dans(autre, marquesAutre, i);
                if (membre && !dansRun)
                    pile.push_back({i, voisine});
                dansRun = membre;
            }
        }
    }
}

// Checks the point and the colour, then gives the colour to the region's pixels that peint
// chooses.
template <typename Choix>
bool Remplit(QImage& image, int x, int y, const QColor& couleur, Choix peint)
{
    if (image.isNull() || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    FormatDirect(image);
    const QRgb valeur = couleur.rgb();
    if (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == valeur)
        return false;
    // The constant scan lines are read while the region is walked: detach once, before.
    image.bits();
    ParcoursZone(image, x, y, [&](int ligne, int x0, int x1) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(ligne));
        for (int i = x0; i <= x1; ++i)
            if (peint(i, ligne))
                pixels[i] = valeur;
    });
    return true;
}

} // namespace

bool SurHachure(int x, int y)
{
    return ((x - y) & 7) == 0 || ((x + y) & 7) == 7;
}

bool RemplirZone(QImage& image, int x, int y, const QColor& couleur)
{
    return Remplit(image, x, y, couleur, [](int, int) { return true; });
}

bool RemplirZoneHachuree(QImage& image, int x, int y, const QColor& couleur)
{
    return Remplit(image, x, y, couleur, SurHachure);
}

bool RemplirZone(BoiteImage& boite, int x, int y, const QColor& couleur)
{
    const bool rempli = RemplirZone(boite.Dessin(), x, y, couleur);
    boite.update();
    return rempli;
}

bool RemplirZoneHachuree(BoiteImage& boite, int x, int y, const QColor& couleur)
{
    const bool rempli = RemplirZoneHachuree(boite.Dessin(), x, y, couleur);
    boite.update();
    return rempli;
}
