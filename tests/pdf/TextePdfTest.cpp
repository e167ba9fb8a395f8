// The text side of the PDF writer: metrics, fonts, texts, cells, links and bookmarks.
#include "OutilsPdf.h"
#include "support/Soutien.h"
#include "results/pdf/FormatsPdf.h"
#include "results/pdf/MetriquesAfm.h"

namespace {

// The lines of a page's content between two markers, the markers left out.
QList<QByteArray> Lignes(const QByteArray& contenu)
{
    // A \r inside an element is kept: cell frames separate their drawing orders with a lone \r, so
    // a whole frame is one line here. An empty element follows the last line end.
    QList<QByteArray> lignes = contenu.split('\n');
    for (QByteArray& l : lignes)
        if (l.endsWith('\r'))
            l.chop(1);
    return lignes;
}

// The (text, x of its Td) of every cell line of a page.
QList<QPair<QByteArray, QByteArray>> LignesDeCellule(const QByteArray& contenu)
{
    // Cells write Tf before Td, so their Td line is followed directly by the text. PDFTextOut
    // writes Tf after Td, and its texts are therefore not matched. The 5 removed characters are
    // "(" and ") Tj": "(AB) Tj" gives AB. Escapes stay as written.
    QList<QPair<QByteArray, QByteArray>> resultat;
    const QList<QByteArray> lignes = Lignes(contenu);
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
        if (lignes[i].endsWith(" Td") && lignes[i + 1].endsWith(") Tj"))
            resultat.append({lignes[i + 1].mid(1, lignes[i + 1].size() - 5), lignes[i].split(' ')[0]});
    return resultat;
}

} // namespace

TEST(MetriquesAfm, WidthsAreReadByGlyphNameUpToEndCharMetrics)
{
    // The lines vary on purpose: one ends with \r\n, one width has decimals (667.8 must read as
    // 667), and code 39 belongs to quoteright while quotesingle has 169. In the standard encoding
    // the name decides, so the straight apostrophe must get 191.
    const QByteArray tete = "StartFontMetrics 4.1\nEncodingScheme AdobeStandardEncoding\nStartCharMetrics 4\n"
                            "C 32 ; WX 278 ; N space ; B 0 0 0 0 ;\r\nC 65 ; WX 667.8 ; N A ; B 14 0 654 718 ;\n"
                            "C 39 ; WX 222 ; N quoteright ; B 0 0 0 0 ;\nC 169 ; WX 191 ; N quotesingle ;\n";
    // These glyphs have code -1 and can be placed by their name alone: eacute at 0xE9, oe at 0x9C.
    // They also make more characters than the 4 announced by StartCharMetrics, which must not cut
    // the reading short.
    const QByteArray sansCode = "C -1 ; WX 556 ; N eacute ; B 40 -15 516 734 ;\nC -1 ; WX 944 ; N oe ;\n";
    const QByteArray fin = "EndCharMetrics\nEndFontMetrics\n";
    // A file without EndCharMetrics must give zero for all the widths checked, not a partial
    // table. With a FontSpecific encoding the codes of the file hold, so 39 keeps the 222 of
    // quoteright.
    struct Cas {
        const char* nom;
        QByteArray fichier;
        int espace, a, apostrophe, eAigu, oe;
    } cas[] = {
        {"ended by EndCharMetrics", tete + fin, 278, 667, 191, 0, 0},
        {"characters without a code", tete + sansCode + fin, 278, 667, 191, 556, 944},
        {"cut short", tete + sansCode, 0, 0, 0, 0, 0},
        {"own encoding keeps the codes", QByteArray(tete).replace("AdobeStandard", "FontSpecific") + fin, 278, 667, 222, 0, 0},
    };
    for (const Cas& c : cas) {
        const LargeursPolice l = AnalyseMetriquesAfm(c.fichier);
        EXPECT_EQ(l[' '], c.espace) << c.nom;
        EXPECT_EQ(l['A'], c.a) << c.nom;
        EXPECT_EQ(l['\''], c.apostrophe) << c.nom;
        EXPECT_EQ(l[0xE9], c.eAigu) << c.nom;
        EXPECT_EQ(l[0x9C], c.oe) << c.nom;
        // No glyph stands for byte 1, so its width stays 0.
        EXPECT_EQ(l[1], 0) << c.nom;
    }
}

TEST(MetriquesAfm, TheProgramFontsMeasureAccentedLetters)
{
    daROZ d;
    d.PDFLoadAfm(DossierPolicesProgramme());
    EXPECT_DOUBLE_EQ(d.PDFGetStringWidth(QStringLiteral("é"), QStringLiteral("Helvetica"), 1000), 556);
    // Z is 611 and o and é are 556 each, in thousandths of the size: 1723 * 10 / 1000 = 17.23.
    EXPECT_DOUBLE_EQ(d.PDFGetStringWidth(QStringLiteral("Zoé"), QStringLiteral("Helvetica"), 10), 17.23);
    // The euro sign alone makes the 500; the control character adds nothing.
    EXPECT_DOUBLE_EQ(d.PDFGetStringWidth(QStringLiteral("€\x01"), QStringLiteral("Times-Roman"), 1000), 500);
    // A font that was not loaded measures 0.
    EXPECT_DOUBLE_EQ(d.PDFGetStringWidth(QStringLiteral("a"), QStringLiteral("Absente"), 10), 0);
    // An empty font name stands for the current font and is given back.
    d.PDFSetFont(1, 10, 0);
    QString nom;
    // Courier gives 600 to each character, so three at size 10 make 18.
    EXPECT_DOUBLE_EQ(d.PDFGetStringWidth(QStringLiteral("abc"), nom, 10), 18);
    EXPECT_EQ(nom, QStringLiteral("Courier"));
}

TEST(TextePdf, FontCodesAndStylesGiveTheStandardNames)
{
    // In a style, 1 is italic or oblique and 2 is bold, in either order: 12 and 21 both give
    // BoldOblique. The 3 asks for an underline and leaves the name alone, as do all styles for
    // Symbol and ZapfDingbats.
    struct Cas {
        int police, style;
        const char* nom;
    } cas[] = {
        {0, 0, "Helvetica"}, {0, 2, "Helvetica-Bold"}, {0, 1, "Helvetica-Oblique"}, {0, 12, "Helvetica-BoldOblique"},
        {1, 0, "Courier"}, {1, 21, "Courier-BoldOblique"}, {2, 0, "Times-Roman"}, {2, 1, "Times-Italic"},
        {2, 2, "Times-Bold"}, {2, 123, "Times-BoldItalic"}, {3, 0, "Symbol"}, {4, 3, "ZapfDingbats"},
    };
    // The same writer serves all the cases, so a style left over from the case before would show
    // in the next name.
    daROZ d;
    for (const Cas& c : cas) {
        d.PDFSetFont(c.police, 10, c.style);
        // The name must be empty again for each case, since a name already filled in would be
        // taken as the font to measure. The empty text is there just to get the name back.
        QString nom;
        d.PDFGetStringWidth(QString(), nom, 10);
        EXPECT_EQ(nom, QString::fromLatin1(c.nom)) << c.police << " " << c.style;
    }
}

TEST(TextePdf, TextsAreEscapedPlacedUnderlinedAndRotated)
{
    DossierTest dossier;
    // PDF counts y from the bottom, so y 100 on a page 842 high is written 742, and the text
    // starts 1 point right of x. The six characters of the first text take 36 points, which puts
    // the second at 100 + 36 + 1 = 137 and at 842 - 110 = 732.
    const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("t.pdf")), [](daROZ& d) {
        d.PDFTextOut(QStringLiteral("a\\b(c)"), 100, 100);  // no font set yet: size 10
        d.PDFSetFont(2, 12, 3);
        d.PDFTextOut(QStringLiteral("souligné"), 0, 0);     // at the current position
        d.PDFTextOut(QStringLiteral("pas souligné"), 50, 300);
        d.PDFSetRotation(90);
        d.PDFTextOut(QStringLiteral("tourné"), 50, 400);
        d.PDFTextOut(QStringLiteral("droit"), 50, 500);
    }), 1);
    const QList<QByteArray> lignes = Lignes(contenu);
    EXPECT_TRUE(contenu.startsWith("q 0 g \r\n%DEBUT_TEXT/%\r\nBT\r\n101.00 742.00 Td\r\n/F1 10.00 Tf\r\n(a\\\\b\\(c\\)) Tj\r\nET\r\nQ\r\n%FIN_TEXT/%\r\n"))
        << contenu.toStdString();
    // The current position after the first text: x + its width, y + the font size.
    // No font was set: the first font of the table (Courier, 6 points a character at size 10).
    EXPECT_TRUE(contenu.contains("\r\n137.00 732.00 Td\r\n/F13 12.00 Tf\r\n(soulign\xe9) Tj\r\nET\r\n"))
        << contenu.toStdString();
    // An underline is a filled rectangle, so counting "re f" counts the underlined texts. Style 3
    // was not set again before the third text.
    EXPECT_EQ(contenu.count(" re f\r\nQ\r\n"), 1) << "only the next text is underlined";
    // A rotated text is placed by a matrix of cosines and sines, 0 and 1 for 90 degrees, at 842 -
    // 400 = 442 and without the 1 point shift. The text after it is back to a plain Td.
    EXPECT_TRUE(contenu.contains("\r\nBT\r\n0.00000 1.00000 -1.00000 0.00000 50.00 442.00 Tm\r\n"));
    EXPECT_TRUE(contenu.contains("\r\nBT\r\n51.00 342.00 Td\r\n/F13 12.00 Tf\r\n(droit) Tj"));
    EXPECT_EQ(lignes.count("BT"), 5);
}

TEST(TextePdf, CellsCutTheirTextIntoLines)
{
    // The text has the width less 3 points on each side. At size 10, A and B take 6.67 each, so AB
    // fits the 14 points of a cell 20 wide and a third letter does not. At size 3 a space takes
    // 0.83: it fits in 8 - 6 = 2 points, but a cell 5 wide has no room left and gives two empty
    // lines.
    struct Cas {
        const char* nom;
        int taille;
        const char* texte;
        double x, largeur;
        QList<QPair<QByteArray, QByteArray>> lignes;  // text and x of each line
    } cas[] = {
        {"bar of width 8: one line at x - 3", 3, " ", 117, 8, {{" ", "120.00"}}},
        {"bar of width 5: two stacked lines", 3, " ", 120, 5, {{"", "123.00"}, {"", "123.00"}}},
        {"cut at a space", 10, "AB CD", 100, 20, {{"AB", "103.00"}, {"CD", "103.00"}}},
        {"cut without a space keeps x", 10, "ABCD", 100, 20, {{"AB", "106.00"}, {"CD", "103.00"}}},
        {"a line holds at least one character", 10, "W", 100, 1, {{"W", "106.00"}, {"", "103.00"}}},
    };
    DossierTest dossier;
    for (const Cas& c : cas) {
        // The same file is rewritten for each case, and its page is read before the next one
        // starts.
        const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("c.pdf")), [&](daROZ& d) {
            d.PDFSetFont(0, c.taille, 0);
            d.PDFSetBorder(1);
            d.PDFCell(QString::fromLatin1(c.texte), c.x, 71, c.largeur, 4);
        }), 1);
        EXPECT_EQ(LignesDeCellule(contenu), c.lignes) << c.nom << "\n" << contenu.toStdString();
    }
}

TEST(TextePdf, CellLinesStayInsideTheirFrameInEveryUnitAndSize)
{
    // k is the number of points in one unit: 1 for points, 72 / 25.4 for millimetres, 72 / 2.54
    // for centimetres.
    struct Cas {
        int unite;
        double k;
        int taille;
        double x, largeur;
    } cas[] = {{0, 1, 8, 100, 100}, {0, 1, 20, 100, 150}, {1, 72 / 25.4, 10, 20, 50}, {2, 72 / 2.54, 12, 2, 6}};
    const QString texte = QStringLiteral("Une cellule dont le texte est assez long pour aller à la ligne plusieurs fois");
    DossierTest dossier;
    for (const Cas& c : cas) {
        const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("u.pdf")), [&](daROZ& d) {
            d.PDFSetUnit(c.unite);
            d.PDFSetFont(0, c.taille, 0);
            d.PDFSetBorder(1);
            d.PDFCell(texte, c.x, 2, c.largeur, 1);
        }), 1);
        const auto lignes = LignesDeCellule(contenu);
        // The text has to be really cut, or the loop below would have little or nothing to check.
        EXPECT_GE(lignes.size(), 3) << c.unite << " " << c.taille;
        // A separate writer does the measuring, so the drawing has no effect on its state.
        daROZ mesure;
        mesure.PDFLoadAfm(DossierPolicesProgramme());
        // For the millimetre case this is 50 * 72 / 25.4 - 6, about 135.7 points.
        const double disponible = c.largeur * c.k - 2 * 3;
        for (const auto& l : lignes) {
            // Latin-1 is enough to read the line back, its one accented letter being à. The text
            // has no parenthesis or backslash, so nothing needs unescaping before it is measured.
            const QString ligne = QString::fromLatin1(l.first);
            // Widths are rounded at every character: half a point each at the most.
            EXPECT_LE(mesure.PDFGetStringWidth(ligne, QStringLiteral("Helvetica"), c.taille), disponible + ligne.size() / 2.0)
                << c.unite << " " << c.taille << " " << l.first.toStdString();
            // The text starts one cell margin right of x.
            EXPECT_EQ(l.second, NombrePdf(c.x * c.k + 3, 2)) << c.unite << " " << c.taille;
        }
    }
}

TEST(TextePdf, ABarCellIsAFilledFrameAndItsColourOperatorsStandOnTheirOwnLines)
{
    DossierTest dossier;
    const QString chemin = dossier.fichier(QStringLiteral("barres.pdf"));
    const QByteArray contenu = ContenuPage(DocumentDessine(chemin, [](daROZ& d) {
        d.PDFSetAlignement(1);
        d.PDFSetBorder(1);
        d.PDFSetFill(true);
        // An integer colour has red in its lowest byte: 255 must come out as 1.000 0.000 0.000.
        d.PDFSetDrawColor(255);
        d.PDFSetFont(0, 3, 0);
        d.PDFCell(QStringLiteral(" "), 120, 71, 5, 4);
        d.PDFSetBorder(1);
        d.PDFCell(QStringLiteral(" "), 117, 91, 8, 4);
    }), 1);
    // The frame starts 3 points left of x, at 117, and at 842 - 71 = 771; the negative height
    // draws it downwards. The first part has its left, top and right sides, and the second part
    // starts where it ends, at 771 - 4 = 767.
    EXPECT_TRUE(contenu.contains(
        "%DEBUT_CELL/%\r\n0 G\r\n1.000 0.000 0.000 rg\r\n0.57 w\r\n"
        "117.00 771.00 5.00 -4.00 re f\r117.00 771.00 m 117.00 767.00 l S\r117.00 771.00 m 122.00 771.00 l S \r"
        "122.00 771.00 m 122.00 767.00 l S \r\r\nq 0 g \r\nBT\r\n/F5 3 Tf\r\n123.00 768.10 Td\r\n() Tj\r\nET\r\nQ\r\n"))
        << contenu.toStdString();
    // The second line of the narrow bar carries the bottom side; the wide bar has all four.
    EXPECT_TRUE(contenu.contains("117.00 767.00 5.00 -4.00 re f\r117.00 767.00 m 117.00 763.00 l S\r"
                                 "122.00 767.00 m 122.00 763.00 l S \r117.00 763.00 m 122.00 763.00 l S \r\r\n"));
    // Here x is 117 - 3 = 114 and y is 842 - 91 = 751, so the right side is at 122 and the bottom
    // at 747.
    EXPECT_TRUE(contenu.contains("114.00 751.00 8.00 -4.00 re f\r114.00 751.00 m 114.00 747.00 l S\r"
                                 "114.00 751.00 m 122.00 751.00 l S \r122.00 751.00 m 122.00 747.00 l S \r"
                                 "114.00 747.00 m 122.00 747.00 l S \r\r\n"));
    // The outside readers must accept the lone \r between the drawing orders as well.
    VerifieAvecLecteurs(chemin);
}

TEST(TextePdf, BorderCodesChooseTheSides)
{
    // Code 0 draws nothing, 1 draws all the sides, and the digits 2 to 5 choose one side each, so
    // 24 draws two. With 9 no side matches, yet the line width is still written.
    struct Cas {
        int code;
        int cotes;  // sides drawn
        bool epaisseur;
    } cas[] = {{0, 0, false}, {1, 4, true}, {2, 1, true}, {3, 1, true}, {4, 1, true}, {5, 1, true},
               {24, 2, true}, {2345, 4, true}, {9, 0, true}};
    DossierTest dossier;
    for (const Cas& c : cas) {
        const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("b.pdf")), [&](daROZ& d) {
            d.PDFSetFont(0, 10, 0);
            d.PDFSetBorder(c.code);
            d.PDFCell(QStringLiteral("Mot"), 100, 100, 50, 10);
        }), 1);
        // Each side is a path of its own, stroked by its own S, so the count of " l S" is the
        // count of sides.
        EXPECT_EQ(contenu.count(" l S"), c.cotes) << c.code;
        EXPECT_EQ(contenu.contains(" w\r\n"), c.epaisseur) << c.code;
    }
}

TEST(TextePdf, AlignmentsPlaceTheTextAndJustifiedCellsResetTheSpacing)
{
    daROZ reglages;
    const int codes[] = {0, 1, 2, 3};
    // Justified, code 3, has no name of its own and reads back as Left.
    const char* noms[] = {"Center", "Left", "Right", "Left"};
    for (int i = 0; i < 4; ++i) {
        reglages.PDFSetAlignement(codes[i]);
        EXPECT_EQ(reglages.PDFGetAlignement(), QString::fromLatin1(noms[i]));
    }
    // "Mot" in Helvetica 10 is 16.67 points wide (17 rounded); the cell, 100 wide at x 100, has
    // one line drawn at x - 3.
    struct Cas {
        int alignement;
        const char* x;
    } cas[] = {{1, "103.00"}, {2, "177.00"}, {0, "139.00"}, {3, "103.00"}};
    // With the frame from 97 to 197, left gives 97 + 6 = 103 and right gives 197 - 3 - 17 = 177.
    // Centred, it is 97 + 83 / 2 = 138.5, written 139.
    DossierTest dossier;
    for (const Cas& c : cas) {
        const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("a.pdf")), [&](daROZ& d) {
            d.PDFSetFont(0, 10, 0);
            d.PDFSetBorder(0);
            d.PDFSetAlignement(c.alignement);
            d.PDFCell(QStringLiteral("Mot"), 100, 100, 100, 10);
        }), 1);
        // value(0) gives an empty pair when no line was found, so the comparison fails instead of
        // reading past the end.
        EXPECT_EQ(LignesDeCellule(contenu).value(0).second, QByteArray(c.x)) << c.alignement;
        if (c.alignement == 3) {
            // No space: the spacing is divided by 1, then reset at the end of the cell.
            EXPECT_TRUE(contenu.contains("\r\n80.330 Tw\r\n")) << contenu.toStdString();
            // Word spacing outlives the text object it was set in, so without the reset it would
            // stretch the texts drawn after the cell. The 80.330 above is 100 - 3 - 16.67.
            EXPECT_TRUE(contenu.endsWith("0 Tw\r\n%FIN_CELL/%\r\n"));
        }
    }
}

TEST(TextePdf, BookmarksFormTheOutlineTree)
{
    DossierTest dossier;
    const QString chemin = dossier.fichier(QStringLiteral("signets.pdf"));
    auto d = NouveauDocument(chemin);
    d->PDFUseOutlines(true);
    d->PDFUseThumbs(true);
    d->PDFBeginDoc();
    // The second argument is the level: a level 1 bookmark goes under the last one of level 0. The
    // third is the height, turned round as for texts: 10 becomes 842 - 10 = 832.
    d->PDFSetBookmark(QStringLiteral("Un (début)"), 0, 10);
    d->PDFSetBookmark(QStringLiteral("Un.1"), 1, 20);
    d->PDFEndPage();
    d->PDFNewPage();
    // This child comes after a page change and must still hang under the first item, while its
    // destination names the second page.
    d->PDFSetBookmark(QStringLiteral("Un.2"), 1, 30);
    d->PDFSetBookmark(QStringLiteral("Deux"), 0);
    d->PDFEndDoc();
    // In the expected title below, the literal is split after the é because the b that follows is
    // a hexadecimal digit and would be read as part of the escape.
    const QByteArray pdf = LitOctets(chemin);
    VerifieStructure(pdf);
    // 2 pages: streams 2 to 5, fonts 6 to 19, Pages 20, Resources 21, pages 22 and 23, items 24 to
    // 27, root 28, catalog 29.
    EXPECT_EQ(TexteObjet(pdf, 24), QByteArray("24 0 obj\r\n<</Title (Un \\(d\xe9" "but\\))\r\n/Parent 28 0 R\r\n/Next 27 0 R\r\n"
                                              "/First 25 0 R\r\n/Last 26 0 R\r\n/Dest [22 0 R /XYZ 0 832.00 null]\r\n"
                                              "/Count 0>>\r\nendobj\r\n"));
    EXPECT_TRUE(TexteObjet(pdf, 25).contains("/Parent 24 0 R\r\n/Next 26 0 R\r\n/Dest [22 0 R /XYZ 0 822.00 null]"));
    EXPECT_TRUE(TexteObjet(pdf, 26).contains("/Parent 24 0 R\r\n/Prev 25 0 R\r\n/Dest [23 0 R /XYZ 0 812.00 null]"));
    // Items of one level are chained across the children between them: 24 points to 27 and back,
    // over 25 and 26.
    EXPECT_TRUE(TexteObjet(pdf, 27).contains("/Parent 28 0 R\r\n/Prev 24 0 R\r\n/Dest [23 0 R"));
    EXPECT_TRUE(TexteObjet(pdf, 28).contains("<</Type /Outlines /First 24 0 R\r\n/Last 27 0 R>>"));
    const QByteArray catalogue = TexteObjet(pdf, 29);
    EXPECT_TRUE(catalogue.contains("/Outlines 28 0 R\r\n/PageMode /UseOutlines\r\n>>"));
    // Outlines and thumbnails were both asked for, but a catalog can hold one /PageMode; with
    // bookmarks present, the outlines win.
    EXPECT_EQ(catalogue.count("/PageMode"), 1);
    VerifieAvecLecteurs(chemin);

    // Without a bookmark the catalog names no outline root.
    const QString vide = dossier.fichier(QStringLiteral("vide.pdf"));
    auto sans = NouveauDocument(vide);
    sans->PDFUseOutlines(true);
    sans->PDFUseThumbs(true);
    sans->PDFBeginDoc();
    sans->PDFEndDoc();
    const QByteArray pdfVide = LitOctets(vide);
    // With no bookmark the outlines are dropped, and the request for thumbnails takes effect.
    EXPECT_FALSE(pdfVide.contains("/Outlines"));
    EXPECT_TRUE(pdfVide.contains("\r\n/PageMode /UseThumbs\r\n>>"));
}

TEST(TextePdf, ALinkDrawsItsTextAndAnnotatesThePage)
{
    DossierTest dossier;
    const QString chemin = dossier.fichier(QStringLiteral("lien.pdf"));
    const QByteArray pdf = DocumentDessine(chemin, [](daROZ& d) {
        d.PDFSetFont(0, 10, 0);
        d.PDFLink(50, 100, QStringLiteral("Le site"), QStringLiteral("https://exemple.fr/a(b)"));
        d.PDFTextOut(QStringLiteral("après"), 50, 200);
    });
    const QByteArray contenu = ContenuPage(pdf, 1);
    EXPECT_TRUE(contenu.startsWith("%DEBUT_LINK/%\r\nq 0 g \r\n"));
    // The underline of a link must not pass to the text drawn after it.
    EXPECT_EQ(contenu.count(" re f\r\n"), 1) << "the link text is underlined, the next text is not";
    // With one page, the stream and its length are objects 2 and 3, the 14 fonts 4 to 17, Pages
    // 18, Resources 19 and the page 20. The rectangle goes from 842 - 100 = 742 down by the font
    // size to 732, and from 50 to 79 as the text is about 29 points wide. Parentheses in the
    // address are escaped like those of a text.
    EXPECT_TRUE(TexteObjet(pdf, 20).contains("/Annots [<</Type /Annot /Subtype /Link /Rect [50 742 79 732] /Border [0 0 0] "
                                             "/A <</S /URI /URI (https://exemple.fr/a\\(b\\))>>>>\r\n]\r\n/Contents 2 0 R"));
    VerifieAvecLecteurs(chemin);
}
