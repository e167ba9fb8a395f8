// One document of several pages that uses every member of the PDF writer, checked by the outside
// readers. With LUMESTRA_PDF_ECHANTILLON set to a path, the file is also kept there to be looked at.
#include "OutilsPdf.h"
#include "support/Soutien.h"

#include <QFile>

// One daROZ object lives through the whole test. Settings come first, PDFBeginDoc opens page 1,
// each further page needs PDFEndPage then PDFNewPage, and the file is read back once PDFEndDoc has
// run.
TEST(EchantillonPdf, ADocumentUsingEveryMemberPassesTheReaders)
{
    DossierTest dossier;
    // The picture is wider than tall, so a swap of width and height would show in the 160 and 120
    // checked further down.
    dossier.ecrit(QStringLiteral("photo.jpg"), Jpeg(QSize(160, 120), QColor(40, 120, 200)));
    const QString jpeg = dossier.fichier(QStringLiteral("photo.jpg"));
    const QString chemin = dossier.fichier(QStringLiteral("échantillon.pdf"));

    daROZ d;
    d.PDFPathConfiguration(dossier.chemin());
    d.PDFLoadAfm(DossierPolicesProgramme());
    // The parentheses delimit strings in PDF syntax and must come back intact from pdfinfo. The
    // author adds characters outside Latin-1: the dash, the curly apostrophe, œ and €.
    d.PDFTitle(QStringLiteral("Échantillon (tout)"));
    d.PDFAuthor(QStringLiteral("Zoé – l’œuvre à 5 €"));
    d.PDFSubject(QStringLiteral("Dessins"));
    d.PDFKeywords(QStringLiteral("essai\\pdf"));
    d.PDFCreator(QStringLiteral("Lumestra3"));
    d.PDFProducer(QStringLiteral("Lumestra3"));
    d.PDFFileName(chemin);
    EXPECT_EQ(d.PDFGetFileName(), chemin);
    d.PDFConfirm(false);
    d.PDFView(false);
    d.PDFFormatPage(0);
    d.PDFOrientation(1);
    d.PDFSetUnit(1);
    EXPECT_EQ(d.PDFGetUnit(), QStringLiteral("mm"));
    d.PDFSetZoomMode(2);
    d.PDFSetLayoutMode(1);
    d.PDFUseOutlines(true);
    d.PDFUseThumbs(false);
    d.PDFSetMargins(10, 10);
    d.PDFSetCellMargin(2);
    d.PDFBeginDoc();

    // Page 1: texts and cells.
    d.PDFSetBookmark(QStringLiteral("Textes"), 0, 10);
    d.PDFSetFont(0, 20, 2);
    d.PDFSetTextColor(QStringLiteral("#003399"));
    d.PDFTextOut(QStringLiteral("Zoé, œuvre et 5 €"), 10, 20);
    // The height is the font size times the points in one unit: 20 * 72 / 25.4 is about 56.69 with
    // the unit set to mm.
    EXPECT_NEAR(d.PDFTextHeight(), 20 * 72 / 25.4, 1e-9);
    // Style digits add up: 13 is 1 (italic) with 3 (underline).
    d.PDFSetFont(2, 12, 13);
    d.PDFSetTextColor(0);
    d.PDFTextOut(QStringLiteral("Texte souligné en Times italique"), 10, 35);
    d.PDFSetRotation(30);
    d.PDFSetFont(1, 12, 0);
    d.PDFTextOut(QStringLiteral("Texte tourné"), 120, 60);
    d.PDFSetBookmark(QStringLiteral("Cellules"), 1, 70);
    d.PDFSetFont(0, 10, 0);
    d.PDFSetBorder(1);
    d.PDFSetFill(true);
    d.PDFSetDrawColor({230, 230, 250});
    const int alignements[] = {1, 0, 2, 3};
    double y = 75;
    for (int a : alignements) {
        d.PDFSetAlignement(a);
        // 2345 names the four sides one digit at a time, where 1 asks for all four at once.
        d.PDFSetBorder(a == 3 ? 2345 : 1);
        d.PDFCell(QStringLiteral("Une cellule ") + d.PDFGetAlignement()
                      + QStringLiteral(" dont le texte est assez long pour aller à la ligne"),
                  20, y, 60, 6);
        // The number of lines in a cell depends on the font's widths, so the next cell starts from
        // the position the writer reports, 4 mm lower.
        y = d.PDFGetY() + 4;
    }
    d.PDFSetBookmark(QStringLiteral("Lien"), 1, y);
    d.PDFSetFont(0, 10, 0);
    d.PDFLink(20, y + 10, QStringLiteral("Le site de l'école"), QStringLiteral("https://exemple.fr/"));
    EXPECT_EQ(d.PDFPageNumber(), 1);

    // Page 2, landscape: lines, shapes and pictures.
    d.PDFEndPage();
    // The orientation is changed between the two pages, while none is open, for PDFNewPage to take
    // it up.
    d.PDFOrientation(0);
    d.PDFNewPage();
    d.PDFSetBookmark(QStringLiteral("Dessins"), 0);
    d.PDFSetLineWidth(0.5);
    d.PDFSetLineColor(16711680);
    for (int style = 0; style <= 3; ++style) {
        d.PDFSetLineStyle(style);
        d.PDFDrawLine(20, 20 + 8 * style, 120, 25 + 8 * style);
    }
    d.PDFSetLineStyle(0);
    d.PDFSetLineColor({0, 128, 0});
    d.PDFDrawLineHor(140, 20, 60);
    d.PDFDrawLineVer(140, 20, 40);
    // Components are written as fractions of 255: 128 / 255 gives 0.502. RG is the stroking colour
    // operator.
    EXPECT_EQ(d.PDFGetLineColor(), QStringLiteral("0.000 0.502 0.000 RG"));
    d.PDFSetDrawColor(65535);
    const char* modes[] = {"stroke", "fill", "both"};
    // Each mode has its own column, 60 mm apart: x is 20, 80, then 140. The addresses are spread
    // over the modes so that shapes with and without a link both occur.
    for (int mode = 0; mode <= 2; ++mode) {
        d.PDFSetDrawMode(mode);
        const double x = 20 + 60 * mode;
        d.PDFDrawRectangle(x, 70, 40, 20, mode == 2 ? QStringLiteral("https://exemple.fr/rectangle") : QString());
        // The list holds x, y pairs: three corners, here a triangle with its base at 130 and its
        // tip at 100.
        d.PDFDrawPolygon({x, 130, x + 40, 130, x + 20, 100});
        d.PDFDrawEllipse(x, 140, 40, mode == 1 ? 0 : 20, mode == 0 ? QStringLiteral("https://exemple.fr/ellipse") : QString());
        d.PDFSetFont(0, 8, 0);
        d.PDFTextOut(QString::fromLatin1(modes[mode]), x - 10, 190);
    }
    EXPECT_EQ(d.PDFImageWidth(jpeg), 160);
    EXPECT_EQ(d.PDFImageHeight(jpeg), 120);
    d.PDFImage(jpeg, 200, 70, 50, 0, QStringLiteral("https://exemple.fr/photo"));
    d.PDFImage(jpeg, 200, 120, 0, 0);

    // Page 3: a size of its own, in points.
    d.PDFEndPage();
    d.PDFPageWidth(400);
    d.PDFPageHeight(300);
    EXPECT_EQ(d.PDFGetPageWidth(), 400);
    EXPECT_EQ(d.PDFGetPageHeight(), 300);
    d.PDFNewPage();
    d.PDFSetBookmark(QStringLiteral("Petite page"), 0, 10);
    // Fonts 4 and 3 are ZapfDingbats and Symbol, which show other signs for these characters, so
    // neither text is among those searched for in the pdftotext output.
    d.PDFSetFont(4, 14, 0);
    d.PDFTextOut(QStringLiteral("3456"), 10, 20);
    d.PDFSetFont(3, 14, 0);
    d.PDFTextOut(QStringLiteral("abgd"), 10, 35);
    d.PDFSetFont(0, 12, 0);
    QString police;
    EXPECT_GT(d.PDFGetStringWidth(QStringLiteral("Fin"), police, 12), 0);
    EXPECT_EQ(police, QStringLiteral("Helvetica"));
    d.PDFTextOut(QStringLiteral("Fin du document"), 10, 60);
    // While the third page is still open the count reads 1; the total of 3 is there after
    // PDFEndDoc.
    EXPECT_EQ(d.PDFNbPage(), 1);
    d.PDFEndDoc();
    EXPECT_EQ(d.PDFNbPage(), 3);
    EXPECT_FALSE(d.PDFEchec()) << d.PDFMotifEchec().toStdString();
    EXPECT_EQ(d.PDFGetZoomMode(), 2);
    EXPECT_EQ(d.PDFGetLayoutMode(), 1);

    const QByteArray pdf = LitOctets(chemin);
    VerifieStructure(pdf);
    // The four are the PDFLink of page 1, the rectangle of mode 2, the ellipse of mode 0 and the
    // first photo. Shapes given an empty address must add none.
    EXPECT_EQ(pdf.count("/Subtype /Link"), 4);
    const QString texte = VerifieAvecLecteurs(chemin);
    // Short extracts are searched because the cells break their text, and a longer phrase could be
    // split over two lines.
    for (const char* attendu : {"Zoé, œuvre et 5 €", "Texte souligné", "Une cellule", "Le site de l'école", "stroke", "Fin du document"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << " in " << texte.toStdString();
    const SortieProgramme images = LanceVerificateur(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin});
    // The photo is placed twice, so two lines of the list must carry its size.
    EXPECT_EQ(images.sortie.count("160   120  rgb"), 2) << images.sortie.toStdString();

    // The document information reads back as written.
    const SortieProgramme info = LanceVerificateur(QStringLiteral("pdfinfo"), {chemin});
    EXPECT_TRUE(info.sortie.contains("Title:           Échantillon (tout)\n")) << info.sortie.toStdString();
    EXPECT_TRUE(info.sortie.contains("Author:          Zoé – l’œuvre à 5 €\n")) << info.sortie.toStdString();
    EXPECT_TRUE(info.sortie.contains("Keywords:        essai\\pdf\n")) << info.sortie.toStdString();

    // PDFInit gives the settings back their defaults.
    d.PDFInit();
    // The test had set mm, margins of 10 and a width of 400, so all three values must change back.
    // 595.28 is the A4 width in points: 21 * 72 / 2.54, rounded.
    EXPECT_EQ(d.PDFGetUnit(), QStringLiteral("cm"));
    EXPECT_EQ(d.PDFGetLeftMargin(), 1);
    EXPECT_EQ(d.PDFGetPageWidth(), 595.28);

    const QByteArray garde = qgetenv("LUMESTRA_PDF_ECHANTILLON");
    if (!garde.isEmpty()) {
        // QFile::copy refuses to overwrite, so a sample kept by an earlier run has to go first.
        QFile::remove(QString::fromLocal8Bit(garde));
        QFile::copy(chemin, QString::fromLocal8Bit(garde));
    }
}
