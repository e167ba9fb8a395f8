#pragma once
// The paging of the results windows: a list of entries shown twenty rows a page, from a page
// position downwards.
//
// PositionPage is the index of the entry the next page starts with; a page fills rows from it
// towards index 0, and -1 means no lower entry is left. Pages are cut from the top entry down:
// with L entries the first page holds L-1 to L-20, the next L-21 to L-40, and going up again
// returns to the same pages.
#include <QList>

class PaginationBilan {
public:
    static constexpr int kRangees = 20;

    // Starts at the top entry (PositionPage = nombre - 1) with nothing shown.
    void Initialise(int nombre);

    // The indices of the next page, from PositionPage downwards (at most twenty); PositionPage
    // moves below them. Empty when PositionPage is -1.
    QList<int> PageSuivante();
    // Goes up one page from the page shown (its last row n, 0 when no row is shown):
    // PositionPage + n + 21, lowered to the top entry; then the indices of that page.
    QList<int> PageAuDessus();

    // A lower entry is left (the "previous results" button shows).
    bool BoutonPrecedente() const { return PositionPage >= 0; }
    // A higher entry lies above the page shown (the "next results" button shows).
    bool BoutonSuivante() const { return PositionPage < nombre_ - 21; }

    // The entry a PDF export starts with: twenty above the position, lowered to the top entry.
    int PremiereExportee() const;

    int Nombre() const { return nombre_; }
    int RangeesAffichees() const { return affichees_; }

    int PositionPage = -1;

private:
    int nombre_ = 0;
    int affichees_ = 0;
};
