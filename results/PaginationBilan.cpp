/*
 * Moves one descending position through the entries: filling a page lowers it, and going up first
 * raises it, then fills a page in the same way.
 */
#include "results/PaginationBilan.h"

#include <algorithm>

void PaginationBilan::Initialise(int nombre)
{
    nombre_ = nombre;
    PositionPage = nombre - 1;
    affichees_ = 0;
}

QList<int> PaginationBilan::PageSuivante()
{
    QList<int> indices;
    while (indices.size() < kRangees && PositionPage >= 0)
        indices.append(PositionPage--);
    affichees_ = static_cast<int>(indices.size());
    return indices;
}

QList<int> PaginationBilan::PageAuDessus()
{
    const int derniere = std::max(affichees_ - 1, 0);
    // With 50 entries and 29 to 10 shown, PositionPage is 9 and the last row 19: 9 + 19 + 21 = 49,
    // the top of the page above.
    PositionPage = std::min(PositionPage + derniere + 21, nombre_ - 1);
    return PageSuivante();
}

int PaginationBilan::PremiereExportee() const
{
    return std::min(PositionPage + kRangees, nombre_ - 1);
}
