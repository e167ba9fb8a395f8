// The document side of the PDF writer: file structure to the byte, catalog, page sizes, units,
// number forms, pages and the failed state.
#include "OutilsPdf.h"
#include "support/Soutien.h"
#include "platform/Bureau.h"

#include <QDir>
#include <QImage>
#include <QLocale>

#include <locale>

namespace {

// The catalog of a written file: the object that the trailer names as /Root.
QByteArray Catalogue(const QByteArray& pdf)
{
    // The search runs from the end because the trailer closes the file. The number starts after
    // the six characters of "/Root " and stops at the next space, so "/Root 21 0 R" gives object
    // 21.
    const qsizetype racine = pdf.lastIndexOf("/Root ");
    return TexteObjet(pdf, pdf.mid(racine + 6, pdf.indexOf(' ', racine + 6) - racine - 6).toInt());
}

} // namespace

TEST(DocumentPdf, TheExportPageIsExactToTheByteAndReadsBackItsText)
{
    DossierTest dossier;
    const QString chemin = dossier.fichier(QStringLiteral("Bilan.pdf"));
    // The drawing mixes texts, bars and font changes as an export page would, so that the byte
    // checks and the outside readers below work on realistic content.
    const QByteArray pdf = DocumentDessine(chemin, [](daROZ& d) {
        d.PDFSetFont(0, 16, 2);
        d.PDFTextOut(QStringLiteral("Zoé Martin"), 20, 45);
        d.PDFSetFont(0, 12, 0);
        d.PDFTextOut(QStringLiteral("Une œuvre à 5 € (brouillon)"), 160, 61);
        d.PDFSetAlignement(1);
        const int scores[] = {0, 35, 100};
        double y = 75;
        for (int p : scores) {
            d.PDFSetFont(0, 8, 0);
            d.PDFTextOut(QStringLiteral("Lecture ") + QString::number(p), 130, y);
            d.PDFSetBorder(1);
            d.PDFSetFill(true);
            // Scores under 20 get red, the others cyan: the number holds red in its lowest byte,
            // so 0xFFFF00 is blue plus green.
            d.PDFSetDrawColor(p < 20 ? 0xFF : 0xFFFF00);
            d.PDFSetFont(0, 3, 0);
            // The right edge of each bar stays at 125 and the width grows leftwards with the
            // score: 100 starts at 25 and 35 at 90. A score of 0 is still drawn 8 wide, from 117,
            // so that it remains visible.
            d.PDFCell(QStringLiteral(" "), 125 - std::max(p, 8), y - 4, std::max(p, 8), 4);
            y += 10;
        }
        d.PDFSetFont(0, 10, 1);
        // The loop leaves y at 75 + 3 * 10 = 105, so this line stands at 110, below the last bar.
        d.PDFTextOut(QStringLiteral("www.exemple.fr"), 20, y + 5);
    });
    // 14 fonts: information, content, length, 14 fonts, Pages, Resources, page, catalog.
    EXPECT_TRUE(pdf.contains("\r\nxref\r\n0 22\r\n0000000000 65535 f\r\n"));
    const QByteArray info = TexteObjet(pdf, 1);
    // Fields that were not set are still written, with empty strings.
    EXPECT_TRUE(info.contains("\r\n/Keywords ()\r\n")) << info.toStdString();
    EXPECT_TRUE(info.contains("\r\n/ModDate ()\r\n"));
    EXPECT_TRUE(info.contains("\r\n/Title (Essai)\r\n"));
    // Object 20 is the page: information, content and its length take 1 to 3, the fonts 4 to 17,
    // Pages 18 and Resources 19. A further object placed before it would shift this number and the
    // ones in the other tests.
    EXPECT_TRUE(TexteObjet(pdf, 20).contains("/MediaBox [ 0 0 595 842]"));
    EXPECT_TRUE(TexteObjet(pdf, 4).contains("/BaseFont /Courier\r\n/Encoding /WinAnsiEncoding"));
    // Symbol (font 9) keeps its own encoding.
    EXPECT_TRUE(TexteObjet(pdf, 12).contains("/Name /F9\r\n/BaseFont /Symbol\r\n>>"));
    // Texts are stored in WinAnsi, one byte per character: œ is 0x9C, à is 0xE0 and € is 0x80.
    // Parentheses delimit PDF strings, so those in the text need a backslash.
    EXPECT_TRUE(ContenuPage(pdf, 1).contains("(Une \x9cuvre \xe0 5 \x80 \\(brouillon\\)) Tj"));
    // Font names count from 1, with F1 in object 4 and F9 in object 12. An F0 would name a font
    // that the resources do not have.
    EXPECT_FALSE(pdf.contains("/F0 "));

    // Beyond the byte checks, outside readers must get the original characters back, which shows
    // that the encoding named by the fonts matches the stored bytes.
    const QString texte = VerifieAvecLecteurs(chemin);
    for (const char* attendu : {"Zoé Martin", "œuvre", "€", "(brouillon)", "Lecture 35", "www.exemple.fr"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << " in " << texte.toStdString();
}

TEST(DocumentPdf, CatalogLinesFollowZoomAndLayout)
{
    struct Cas {
        const char* nom;
        // An empty value means that the setter is not called at all, which is a different case
        // from passing 0.
        std::optional<int> zoom, disposition;
        const char* ouverture;
        const char* dispositionAttendue;  // nullptr: no layout line
    } cas[] = {
        {"zoom and layout unset", {}, {}, "/Fit]", "/PageLayout /SinglePage"},
        {"zoom 1", 1, {}, "/FitH null]", "/PageLayout /SinglePage"},
        {"zoom 2", 2, 1, "/XYZ null null 1]", "/PageLayout /OneColumn"},
        {"zoom 150", 150, 2, "/XYZ null null 1.50]", "/PageLayout /TwoColumnLeft"},
        {"layout 3 writes none", 0, 3, "/Fit]", nullptr},
    };
    // One folder serves all rows; the file name is taken from the row, so no document overwrites
    // another.
    DossierTest dossier;
    for (const Cas& c : cas) {
        const QString chemin = dossier.fichier(QString::fromLatin1(c.nom) + QStringLiteral(".pdf"));
        auto d = NouveauDocument(chemin);
        if (c.zoom)
            d->PDFSetZoomMode(*c.zoom);
        if (c.disposition)
            d->PDFSetLayoutMode(*c.disposition);
        // The getter returns an optional too, so the unset row must read back as empty and not as
        // some default number.
        EXPECT_EQ(d->PDFGetZoomMode(), c.zoom) << c.nom;
        // Nothing is drawn between beginning and end, yet the document still gets one page, the
        // one that /OpenAction names.
        d->PDFBeginDoc();
        d->PDFEndDoc();
        const QByteArray catalogue = Catalogue(LitOctets(chemin));
        // Fonts from 4 (one page, 14 fonts): Pages 18, Resources 19, page 20.
        EXPECT_TRUE(catalogue.contains("\r\n/Pages 18 0 R\r\n/OpenAction [20 0 R " + QByteArray(c.ouverture) + "\r\n"))
            << c.nom << catalogue.toStdString();
        // Compares presence with expectation in both directions: layout 3 must leave the line out,
        // and the other rows must have it.
        EXPECT_EQ(catalogue.contains("/PageLayout"), c.dispositionAttendue != nullptr) << c.nom;
        if (c.dispositionAttendue) {
            EXPECT_TRUE(catalogue.contains(c.dispositionAttendue)) << c.nom;
        }
        EXPECT_FALSE(catalogue.contains("/PageMode")) << c.nom;
    }
}

TEST(DocumentPdf, PageSizesAndOrientation)
{
    // Orientation 0 swaps the two sides at each call, so calling it twice restores them.
    // Orientation 1 does not turn a landscape page back; it only rounds, as 595.28 by 841.89
    // becomes 595 by 842. The order in the list therefore matters.
    struct Cas {
        const char* nom;
        int format;
        QList<int> orientations;
        double largeur, hauteur;
    } cas[] = {
        {"A4 as given", 0, {}, 595.28, 841.89},
        {"A4 portrait rounds", 0, {1}, 595, 842},
        {"A4 landscape", 0, {0}, 842, 595},
        {"landscape twice restores", 0, {0, 0}, 595, 842},
        {"portrait after landscape keeps it", 0, {0, 1}, 842, 595},
        {"A3", 1, {1}, 842, 1191},
        {"A5", 2, {1}, 421, 595},
        {"Letter", 3, {}, 612, 792},
        {"Legal", 4, {}, 612, 1008},
    };
    for (const Cas& c : cas) {
        daROZ d;
        d.PDFFormatPage(c.format);
        for (int o : c.orientations)
            d.PDFOrientation(o);
        // The doubles are compared exactly, so that A4 before any orientation call must keep its
        // decimals.
        EXPECT_EQ(d.PDFGetPageWidth(), c.largeur) << c.nom;
        EXPECT_EQ(d.PDFGetPageHeight(), c.hauteur) << c.nom;
    }
    daROZ d;
    // Sizes given directly are kept as they are, without rounding to whole points.
    d.PDFFormatPage(200.5, 300);
    EXPECT_EQ(d.PDFGetPageWidth(), 200.5);
    EXPECT_EQ(d.PDFGetPageHeight(), 300);
}

TEST(DocumentPdf, UnitsAndMarginsAndPosition)
{
    daROZ d;
    // The first four checks read a writer that nothing has touched, so they fix the defaults,
    // centimetres included.
    EXPECT_EQ(d.PDFGetUnit(), QStringLiteral("cm"));
    EXPECT_EQ(d.PDFGetLeftMargin(), 1);
    EXPECT_EQ(d.PDFGetBottomMargin(), 1);
    EXPECT_EQ(d.PDFGetCellMargin(), 3);
    d.PDFSetUnit(0);
    EXPECT_EQ(d.PDFGetUnit(), QStringLiteral("pt"));
    d.PDFSetUnit(1);
    EXPECT_EQ(d.PDFGetUnit(), QStringLiteral("mm"));
    // The first value goes to the horizontal margins and the second to the vertical ones, as the
    // right and bottom getters show.
    d.PDFSetMargins(10, 20);
    EXPECT_EQ(d.PDFGetRightMargin(), 10);
    EXPECT_EQ(d.PDFGetBottomMargin(), 20);
    // Halves are rounded to the even neighbour: 2.5 becomes 2, while 3.5 below becomes 4. Ordinary
    // rounding would give 3 here.
    d.PDFSetLeftMargin(2.5);
    EXPECT_EQ(d.PDFGetLeftMargin(), 2);
    d.PDFSetTopMargin(3.5);
    EXPECT_EQ(d.PDFGetTopMargin(), 4);
    // The position after a line is its end point, and its getters round in the same way as the
    // margins.
    d.PDFDrawLine(1, 1, 2.5, 3.5);
    EXPECT_EQ(d.PDFGetX(), 2);
    EXPECT_EQ(d.PDFGetY(), 4);
}

TEST(DocumentPdf, BadCodesShowTheirMessageAndTakeTheDefault)
{
    // Where the default could be mistaken for an untouched value, the row first sets another valid
    // one. The unit goes to millimetres before the bad code 3, for instance, so that reading "cm"
    // proves the fallback.
    struct Cas {
        const char* nom;
        std::function<void(daROZ&)> appel;
        const char* titre;
        const char* texte;
        // Empty for line style and draw mode: the written operators show their fallback in
        // LineStylesWidthsAndDrawModes.
        std::function<bool(daROZ&)> defaut;
    } cas[] = {
        {"unit", [](daROZ& d) { d.PDFSetUnit(1); d.PDFSetUnit(3); }, "Code Unité de Mesure - daROZ 4.0",
         "Code unité de mesure incorrect : 3.\r\nL'Unité de Mesure utilisée sera le centimètre.",
         [](daROZ& d) { return d.PDFGetUnit() == QStringLiteral("cm"); }},
        {"layout", [](daROZ& d) { d.PDFSetLayoutMode(7); }, "Layout Mode - daROZ 4.0",
         "Layout incorrect : 7.\r\nLe Layout utilisé sera le layout simple.",
         [](daROZ& d) { return d.PDFGetLayoutMode() == 0; }},
        {"orientation", [](daROZ& d) { d.PDFOrientation(5); }, "Type d'Orientation de Page - daROZ 4.0",
         "Code orientation de page incorrect : 5.\r\nL'Orientation de la page sera le mode portrait.",
         [](daROZ& d) { return d.PDFGetPageWidth() == 595 && d.PDFGetPageHeight() == 842; }},
        {"format", [](daROZ& d) { d.PDFFormatPage(3); d.PDFFormatPage(9); }, "Format de Page - daROZ 4.0",
         "Code format de page incorrect : 9.\r\nLe Format de page utilisé sera le format A4.",
         [](daROZ& d) { return d.PDFGetPageWidth() == 595.28; }},
        {"font", [](daROZ& d) { d.PDFSetFont(0, 10, 12); d.PDFSetFont(9, 10, 0); }, "Nom de Font - daROZ 4.0",
         "Nom de font incorrecte : 9.\r\nLa font utilisée sera Times New Roman non gras , non italique.",
         [](daROZ& d) { QString nom; d.PDFGetStringWidth(QString(), nom, 10); return nom == QStringLiteral("Times-Roman"); }},
        {"alignment", [](daROZ& d) { d.PDFSetAlignement(2); d.PDFSetAlignement(8); }, "Code Alignement de Cellule - daROZ 4.0",
         "Code alignement incorrect : 8.\r\nL'alignement utilisé sera l'alignement à gauche.",
         [](daROZ& d) { return d.PDFGetAlignement() == QStringLiteral("Left"); }},
        {"line colour", [](daROZ& d) { d.PDFSetLineColor(255); d.PDFSetLineColor(QStringLiteral("red")); },
         "Couleur HTMl - daROZ 4.0", "Code couleur HTMl invalide red.\r\nLa couleur utilisée sera le noir.",
         [](daROZ& d) { return d.PDFGetLineColor() == QStringLiteral("0.000 0.000 0.000 RG"); }},
        {"line style", [](daROZ& d) { d.PDFSetLineStyle(7); }, "Style de Ligne - daROZ 4.0",
         "Code style de ligne incorrect : 7.\r\nLe style de ligne utilisé sera pSolid.", nullptr},
        {"draw mode", [](daROZ& d) { d.PDFSetDrawMode(5); }, "Objet Rectangle - daROZ 4.0",
         "Code type de traçage incorrect : 5.\r\nLe type de traçage utilisé sera bordure et remplissage.", nullptr},
    };
    for (const Cas& c : cas) {
        EnregistreurMessages messages;
        daROZ d;
        // Each row gets the font table, though only the font row selects a font. That row learns
        // the current font's name through the second argument of PDFGetStringWidth, which the call
        // fills in.
        d.PDFLoadAfm(DossierPolicesProgramme());
        c.appel(d);
        // Exactly one message: the valid calls that prepare a row must not show any. The assertion
        // also protects the index 0 used below.
        ASSERT_EQ(messages.messages.size(), 1) << c.nom;
        EXPECT_EQ(messages.messages[0].titre, QString::fromUtf8(c.titre)) << c.nom;
        EXPECT_EQ(messages.messages[0].texte, QString::fromUtf8(c.texte)) << c.nom;
        EXPECT_EQ(messages.messages[0].icone, IconeMessage::Critique) << c.nom;
        // An empty std::function throws when called, so the rows without a check must be skipped.
        if (c.defaut) {
            EXPECT_TRUE(c.defaut(d)) << c.nom;
        }
    }
}

TEST(DocumentPdf, NumbersUseAPointWhateverTheLocale)
{
    // A French locale for C++ streams and Qt: the writer's numbers must not follow it.
    struct VirguleFrancaise : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return ' '; }
        // Groups of three digits: with the separator above, a stream that followed this locale
        // would also split the thousands.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so nothing deletes it here. The call returns the
    // previous global locale, which is kept for the restoration.
    const std::locale ancienne = std::locale::global(std::locale(std::locale::classic(), new VirguleFrancaise));
    // A default-constructed QLocale takes the default of the moment, so this line must come before
    // setDefault.
    const QLocale ancienneQt;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    DossierTest dossier;
    const QByteArray pdf = DocumentDessine(dossier.fichier(QStringLiteral("n.pdf")), [](daROZ& d) {
        d.PDFSetFont(0, 10, 0);
        d.PDFTextOut(QStringLiteral("x"), 11.5, 846);  // (11.5 + margin 1) and 842 - 846
        // Zoom is a percentage: 1234 gives 12.34, another number whose decimal sign could follow
        // the locale.
        d.PDFSetZoomMode(1234);
    });
    // Both locales are global to the process. They are put back as soon as the document is
    // written, so that the checks and the later tests run under the former ones.
    std::locale::global(ancienne);
    QLocale::setDefault(ancienneQt);
    // A y of 846 lies below a page of 842, so the result is -4.00: positions outside the page are
    // written as they fall, not clipped.
    EXPECT_TRUE(ContenuPage(pdf, 1).contains("\r\n12.50 -4.00 Td\r\n/F5 10.00 Tf\r\n"));
    EXPECT_TRUE(pdf.contains("/XYZ null null 12.34]"));
}

TEST(DocumentPdf, PagesAfterTheFirstKeepTheirSizeAndBeginWithTheObjectMarkers)
{
    DossierTest dossier;
    const QString chemin = dossier.fichier(QStringLiteral("pages.pdf"));
    auto d = NouveauDocument(chemin);
    // Before the document begins there is no page: the count reads -1 and the current number 0.
    EXPECT_EQ(d->PDFNbPage(), -1);
    EXPECT_EQ(d->PDFPageNumber(), 0);
    d->PDFBeginDoc();
    d->PDFSetFont(0, 10, 0);
    d->PDFTextOut(QStringLiteral("un"), 20, 20);
    d->PDFEndPage();
    d->PDFNewPage();
    // No font is set again for the second page; the one chosen on the first still holds.
    d->PDFTextOut(QStringLiteral("deux"), 20, 20);
    d->PDFEndPage();
    // Turning the page between two pages affects only those begun afterwards. The first two stay
    // 595 by 842 and the third becomes 842 by 595.
    d->PDFOrientation(0);
    d->PDFNewPage();
    // While the document is open, the count lags behind: it still says 1 on the third page, and
    // reaches 3 only after PDFEndDoc. PDFPageNumber is the one that gives the current page.
    EXPECT_EQ(d->PDFNbPage(), 1);
    EXPECT_EQ(d->PDFPageNumber(), 3);
    d->PDFEndDoc();
    EXPECT_EQ(d->PDFNbPage(), 3);
    const QByteArray pdf = LitOctets(chemin);
    VerifieStructure(pdf);
    EXPECT_TRUE(ContenuPage(pdf, 1).startsWith("q 0 g \r\n%DEBUT_TEXT/%\r\n"));
    // A later page closes and opens the object markers twice before its first text, whereas the
    // first page starts directly with its content.
    EXPECT_TRUE(ContenuPage(pdf, 2).startsWith("%FIN_OBJ/%\r\n%DEBUT_OBJ/%\r\n%FIN_OBJ/%\r\n%DEBUT_OBJ/%\r\nq 0 g \r\n"));
    // 3 pages: streams 2 to 7, fonts 8 to 21, Pages 22, Resources 23, pages 24 to 26.
    EXPECT_TRUE(TexteObjet(pdf, 22).contains("/Kids [\r\n24 0 R\r\n25 0 R\r\n26 0 R\r\n]\r\n/Count 3"));
    EXPECT_TRUE(TexteObjet(pdf, 25).contains("/MediaBox [ 0 0 595 842]"));
    // Each page uses two objects, its stream and the length of it: 2 and 3, 4 and 5, then 6 and 7.
    // The third page therefore refers to 6.
    EXPECT_TRUE(TexteObjet(pdf, 26).contains("/MediaBox [ 0 0 842 595]\r\n/Resources 23 0 R\r\n/Contents 6 0 R"));
    VerifieAvecLecteurs(chemin);
}

TEST(DocumentPdf, AFailedDocumentLeavesTheEarlierFileWholeAndSaysWhy)
{
    struct Cas {
        const char* nom;
        std::function<void(daROZ&)> reglage;
        const char* motif;
    } cas[] = {
        {"font missing from the table", [](daROZ& d) { d.PDFLoadAfm(DossierPolicesProgramme()); d.PDFSetFont(3, 10, 1); },
         "La police Symbol-Oblique est absente de la table des polices."},
        {"empty font table", [](daROZ&) {}, "Aucune police"},
    };
    for (const Cas& c : cas) {
        DossierTest dossier;
        const QString chemin = dossier.fichier(QStringLiteral("Bilan.pdf"));
        // An earlier file under the same name, with recognisable content, shows whether a failed
        // writing touches it.
        dossier.ecrit(QStringLiteral("Bilan.pdf"), "ancien");
        // Built directly, so that the second row really has an empty font table; the first row
        // loads the table itself and asks for a font that it does not contain.
        daROZ d;
        d.PDFFileName(chemin);
        d.PDFBeginDoc();
        c.reglage(d);
        d.PDFTextOut(QStringLiteral("texte"), 10, 10);
        d.PDFEndDoc();
        EXPECT_TRUE(d.PDFEchec()) << c.nom;
        // Only the beginning is compared, as the reason may go on after the part given in the row.
        EXPECT_TRUE(d.PDFMotifEchec().startsWith(QString::fromUtf8(c.motif))) << c.nom << d.PDFMotifEchec().toStdString();
        EXPECT_EQ(LitOctets(chemin), QByteArray("ancien")) << c.nom;
        // The folder must hold nothing but the earlier file, so an unfinished document may not
        // leave a partial or temporary file behind.
        EXPECT_EQ(QDir(dossier.chemin()).entryList(QDir::Files), QStringList{QStringLiteral("Bilan.pdf")}) << c.nom;
    }

    // A file that cannot be created, and a document without a file.
    DossierTest dossier;
    daROZ sansDossier;
    sansDossier.PDFFileName(dossier.fichier(QStringLiteral("absent/Bilan.pdf")));
    // The reason is known right after the name is given, before any PDFBeginDoc, because the
    // folder "absent" does not exist.
    EXPECT_TRUE(sansDossier.PDFMotifEchec().contains(QStringLiteral("ne peut pas être créé")));
    daROZ sansNom;
    sansNom.PDFBeginDoc();
    sansNom.PDFEndDoc();
    EXPECT_EQ(sansNom.PDFMotifEchec(), QStringLiteral("Aucun nom n'a été donné au fichier PDF."));
}

TEST(DocumentPdf, AConfirmedDocumentSaysSoAndAViewedOneOpensWithTheAssociatedProgram)
{
    DossierTest dossier;
    const QString chemin = dossier.fichier(QStringLiteral("vu.pdf"));
    QStringList ouverts;
    // The replacement notes the path instead of starting a program, and returns true to report a
    // successful opening.
    RemplaceOuvreurDocuments([&](const QString& c) { ouverts.append(c); return true; });
    EnregistreurMessages messages;
    auto d = NouveauDocument(chemin);
    d->PDFConfirm(true);
    d->PDFView(true);
    d->PDFBeginDoc();
    d->PDFEndDoc();
    // The replacement refers to the local list, so it must be removed before the test ends; a
    // later call would use a list that no longer exists.
    RemplaceOuvreurDocuments({});
    // The confirmation is the only message: opening the file successfully adds none.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Fichier PDF généré."));
    EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Génération du Fichier PDF - daROZ 4.0"));
    EXPECT_EQ(messages.messages[0].icone, IconeMessage::Aucune);
    // The program is started once, and the end of the path is enough to identify the document.
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(ouverts[0].endsWith(QStringLiteral("vu.pdf")));
}
