#include "results/PaginationBilan.h"

#include <gtest/gtest.h>

namespace {

// The first and last index of a page, and the two paging buttons after it.
struct Page {
    int premier, dernier;
    bool precedente, suivante;
};

struct Cas {
    const char* nom;
    int nombre;
    const char* pas;   // "p": previous (older) page, "s": next (newer) page, one letter a step
    QList<Page> pages;  // the first page, then one page a step
};

void PrintTo(const Cas& cas, std::ostream* flux) { *flux << cas.nom; }

class Pagination : public ::testing::TestWithParam<Cas> {};

TEST_P(Pagination, PagesAreCutFromTheTopAndComeBackTheSame)
{
    const Cas& cas = GetParam();
    PaginationBilan pages;
    pages.Initialise(cas.nombre);
    auto verifie = [&](const QList<int>& indices, const Page& attendu, int etape) {
        SCOPED_TRACE(etape);
        ASSERT_FALSE(indices.isEmpty());
        EXPECT_EQ(indices.first(), attendu.premier);
        EXPECT_EQ(indices.last(), attendu.dernier);
        EXPECT_EQ(indices.size(), attendu.premier - attendu.dernier + 1);
        EXPECT_EQ(pages.BoutonPrecedente(), attendu.precedente);
        EXPECT_EQ(pages.BoutonSuivante(), attendu.suivante);
    };
    verifie(pages.PageSuivante(), cas.pages.first(), 0);
    for (int i = 0; cas.pas[i]; ++i)
        verifie(cas.pas[i] == 'p' ? pages.PageSuivante() : pages.PageAuDessus(), cas.pages.at(i + 1), i + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Pagination,
    ::testing::Values(
        // One full page: no paging button.
        Cas{"twenty", 20, "", {{19, 0, false, false}}},
        // The oldest entry alone on its page, then the newest twenty again.
        Cas{"twentyOne", 21, "ps", {{20, 1, true, false}, {0, 0, false, true}, {20, 1, true, false}}},
        Cas{"fortyFive", 45, "ppss",
            {{44, 25, true, false}, {24, 5, true, true}, {4, 0, false, true}, {24, 5, true, true},
             {44, 25, true, false}}},
        // A group of 25 pupils: the 20 highest, the 5 lowest, the 20 highest again.
        Cas{"twentyFivePupils", 25, "ps", {{24, 5, true, false}, {4, 0, false, true}, {24, 5, true, false}}}));

TEST(Pagination, TheExportStartsTwentyAboveThePositionWithinTheList)
{
    PaginationBilan pages;
    pages.Initialise(25);
    EXPECT_EQ(pages.PremiereExportee(), 24);
    pages.PageSuivante();
    EXPECT_EQ(pages.PremiereExportee(), 24);
    pages.PageSuivante();  // the five oldest: position -1
    EXPECT_EQ(pages.PremiereExportee(), 19);
    pages.Initialise(100);
    EXPECT_EQ(pages.PremiereExportee(), 99);
}

TEST(Pagination, AnEmptyListShowsNothing)
{
    PaginationBilan pages;
    pages.Initialise(0);
    EXPECT_TRUE(pages.PageSuivante().isEmpty());
    EXPECT_FALSE(pages.BoutonPrecedente());
    EXPECT_FALSE(pages.BoutonSuivante());
}

} // namespace
