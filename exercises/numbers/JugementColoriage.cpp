/*
 * Checks a painted drawing by reading the pixel of each region, and lists the regions a give-up
 * has to show. The check changes the drawing as it goes, so a second check starts from what the
 * first one left.
 */
#include "exercises/numbers/JugementColoriage.h"

VerificationColoriage JugeColoriage(ColoriageGodets& godets, const std::function<void(const QString&)>& signale)
{
    const PolitiqueGodets& politique = godets.Politique();
    const QColor blanc = politique.Couleur(politique.blanc);
    VerificationColoriage v;
    const QStringList points = godets.Liste_Points();
    // points is a copy, so the indexes hold even if fixing a region changes the drawing's own
    // list.
    for (qsizetype i = points.size() - 1; i >= 0; --i) {
        const QString& point = points.at(i);
        const QColor c = godets.PixelDe(point);
        const QString texte = politique.TexteCouleur(point);
        if (c == godets.FondAffiche())
            continue;
        if (c == godets.CouleurDe(point)) {
            if (texte != politique.blanc && texte != politique.sansGodet) {
                ++v.trouves;
                godets.FixeRegion(point);
            }
            continue;
        }
        if (c == blanc)
            continue;
        ++v.erreurs;
        // Called before the fill, while the region still shows the wrong colour.
        signale(point);
        godets.RemplitRegion(point, blanc);
    }
    return v;
}

QStringList RegionsManquantes(const ColoriageGodets& godets)
{
    QStringList regions;
    for (const QString& point : godets.Liste_Points())
        if (godets.Politique().TexteCouleur(point) != godets.Politique().sansGodet)
            regions << point;
    return regions;
}
