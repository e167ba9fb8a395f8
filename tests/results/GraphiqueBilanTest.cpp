/*
 * Writes chart pages to a PDF and checks them by reading back the positions of their text and
 * bars. Graphique() builds the data with the pupil's or the group's layout, Ecrit() writes it and
 * returns the bytes, and LitPage() turns the page's drawing operators into coordinates that the
 * tests compare exactly. The last tests pass the file to outside PDF tools and try a folder that
 * does not exist. A change of spacing, font size or operator order in the writer shows up here
 * first.
 */
#include "results/GraphiqueBilan.h"

#include "core/Globals.h"
#include "pdf/OutilsPdf.h"
#include "results/EcoleBilans.h"

#include <QRectF>
#include <QRegularExpression>

namespace {

// What a chart page holds: the y of each line of text (8 points), of the footer (10 points)
// and the bars' rectangles, in the page's coordinates from the top.
struct PageGraphique {
    QList<double> lignes;
    QList<double> pieds;
    QList<QRectF> barres;
};

// Recognises text by its font size alone, so titles and other sizes are ignored. A writer that
// used 8 or 10 points elsewhere would add false lines or footers.
PageGraphique LitPage(const QByteArray& pdf)
{
    const QString contenu = QString::fromLatin1(ContenuPage(pdf, 1));
    PageGraphique page;
    static const QRegularExpression texte(QStringLiteral(R"(([\d.]+) ([\d.]+) Td\s+/F\d+ ([\d.]+) Tf)"));
    for (const auto& m : texte.globalMatch(contenu)) {
        // PDF measures y from the bottom of the page. 842 points is the height of an A4 page, so
        // the subtraction gives the distance from the top.
        const double y = 842 - m.captured(2).toDouble();
        if (m.captured(3) == QLatin1String("8.00"))
            page.lignes.append(y);
        else if (m.captured(3) == QLatin1String("10.00"))
            page.pieds.append(y);
    }
    static const QRegularExpression rectangle(QStringLiteral(R"((-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) re [fBS])"));
    // The bars are drawn downwards, with a negative height, hence the change of sign: y 771 and
    // height -4 in the file become a top of 71 and a height of 4.
    for (const auto& m : rectangle.globalMatch(contenu))
        page.barres.append(QRectF(m.captured(1).toDouble(), 842 - m.captured(2).toDouble(), m.captured(3).toDouble(),
                                  -m.captured(4).toDouble()));
    return page;
}

// Builds lines that all have the same percentage. The pupil's chart keeps the default positions
// and adds a minimum bar; the group's sets its own positions and no minimum.
GraphiqueBilan Graphique(int nombre, int pourcent, bool eleve)
{
    GraphiqueBilan graphique;
    graphique.titreDocument = QStringLiteral("Bilan");
    graphique.titre = T("Zoé");
    graphique.sousTitre = T("Lumestra3 - Bilan de Zoé");
    if (!eleve) {
        graphique.tailleSousTitre = 14;
        graphique.ySousTitre = 65;
        graphique.premiereLigne = 85;
        graphique.ecartPied = 15;
    } else {
        graphique.barreMinimum = 8;
    }
    for (int i = 0; i < nombre; ++i)
        graphique.lignes.append({T("Ligne %1 de Zoé").arg(i), pourcent});
    return graphique;
}

class Graphiques : public ::testing::Test {
protected:
    void SetUp() override { ecole.Polices(); }
    QByteArray Ecrit(const GraphiqueBilan& graphique)
    {
        // An empty string means the file was written; otherwise the text is the reason, which the
        // failure message then shows.
        EXPECT_EQ(EcritGraphiqueBilan(graphique, chemin), QString());
        return LitOctets(chemin);
    }
    EcoleBilans ecole;
    // Declared after ecole, so DossierDocuments is read once the school has been constructed.
    QString chemin = DossierDocuments + QStringLiteral("Bilan.pdf");
};

TEST_F(Graphiques, LinesRunTenPointsApartAndTheFooterFollowsTheLast)
{
    PageGraphique page = LitPage(Ecrit(Graphique(3, 75, true)));
    EXPECT_EQ(page.lignes, QList<double>({75, 85, 95}));
    EXPECT_EQ(page.pieds, QList<double>({110}));
    ASSERT_EQ(page.barres.size(), 3);
    // 75 points wide, 4 high, its top 4 above the line, its right side at 122.
    EXPECT_EQ(page.barres.first(), QRectF(47, 71, 75, 4));

    // At most 70 lines; the group's page starts lower and leaves more room above the footer.
    page = LitPage(Ecrit(Graphique(100, 50, true)));
    // Of the 100 lines given, 70 are kept: the last stands at 75 + 69 * 10 = 765 and the footer 15
    // below it.
    EXPECT_EQ(page.lignes.size(), 70);
    EXPECT_EQ(page.lignes.last(), 765);
    EXPECT_EQ(page.pieds, QList<double>({780}));
    page = LitPage(Ecrit(Graphique(2, 50, false)));
    EXPECT_EQ(page.lignes, QList<double>({85, 95}));
    // A third line would stand at 105, and the group's ecartPied of 15 is counted from there.
    EXPECT_EQ(page.pieds, QList<double>({120}));
}

TEST_F(Graphiques, ABarHasItsMinimumAndAZeroGroupLineIsTwoStackedCells)
{
    PageGraphique page = LitPage(Ecrit(Graphique(1, 0, true)));
    ASSERT_EQ(page.barres.size(), 1);
    // Bars end at x = 122 and grow to the left, so the minimum of 8 starts at 114.
    EXPECT_EQ(page.barres.first(), QRectF(114, 71, 8, 4));
    page = LitPage(Ecrit(Graphique(1, 0, false)));
    EXPECT_EQ(page.barres, QList<QRectF>({QRectF(122, 81, 0, 4), QRectF(122, 85, 0, 4)}));
}

TEST_F(Graphiques, TheFilePassesTheReadersWithItsAccentsAndThreeStandardFonts)
{
    const QByteArray pdf = Ecrit(Graphique(3, 90, true));
    VerifieStructure(pdf);
    const QString texte = VerifieAvecLecteurs(chemin);
    EXPECT_TRUE(texte.contains(T("Zoé")));
    EXPECT_TRUE(texte.contains(T("Ligne 2 de Zoé")));
    EXPECT_TRUE(texte.contains(QStringLiteral("https://lumestra.example/")));
    const SortieProgramme polices = LanceVerificateur(QStringLiteral("pdffonts"), {chemin});
    const QString sortie = QString::fromUtf8(polices.sortie);
    // The space after each name matters: without it, "Helvetica" would also be found in the names
    // of the bold and oblique fonts.
    for (const char* police : {"Helvetica ", "Helvetica-Bold ", "Helvetica-Oblique "})
        EXPECT_TRUE(sortie.contains(QLatin1String(police))) << sortie.toStdString();
}

TEST_F(Graphiques, AFileThatCannotBeWrittenGivesTheReasonAndKeepsTheOldOne)
{
    EXPECT_TRUE(Ecrit(Graphique(1, 50, true)).startsWith("%PDF"));
    const QByteArray avant = LitOctets(chemin);
    EXPECT_FALSE(EcritGraphiqueBilan(Graphique(2, 50, true), DossierDocuments + QStringLiteral("absent/Bilan.pdf"))
                     .isEmpty());
    EXPECT_EQ(LitOctets(chemin), avant);
}

} // namespace
