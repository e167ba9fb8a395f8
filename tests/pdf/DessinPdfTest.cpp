// The drawing side of the PDF writer: colours, line styles, shapes and JPEG pictures.
#include "OutilsPdf.h"
#include "support/Soutien.h"
#include "results/pdf/LecteurJpeg.h"


namespace {

// A JPEG picture written into the folder: grey or in colour.
QString EcritJpeg(const DossierTest& dossier, const QString& nom, int largeur, int hauteur, bool gris)
{
    // The two kinds differ in the encoding as well as in the colour: the last argument asks for a
    // one-component grey picture, which the writer must later describe as /DeviceGray instead of
    // /DeviceRGB.
    dossier.ecrit(nom, Jpeg(QSize(largeur, hauteur), gris ? Qt::darkGray : Qt::red, gris));
    return dossier.fichier(nom);
}

// The lines of the page content from the line after the marker to the closing marker.
QByteArray Entre(const QByteArray& contenu, const QByteArray& debut, const QByteArray& fin)
{
    // The closing marker is looked for from the opening one onwards, so an earlier closing marker
    // of another object cannot cut the piece. Only the first object with this marker is read, and
    // an absent opening marker gives an empty result, which fails the startsWith of the caller.
    const qsizetype d = contenu.indexOf(debut);
    if (d < 0)
        return {};
    return contenu.mid(d + debut.size(), contenu.indexOf(fin, d) - d - debut.size());
}

} // namespace

// Colour numbers hold red in the lowest byte, then green, then blue: 16711680 is 0xFF0000 and
// gives pure blue, while 65535 gives red plus green. The HTML form is read the other way round,
// and each part is divided by 255, so the 80 of #FF8000 is 128 / 255 = 0.502.
TEST(DessinPdf, ColourValuesBecomeOperators)
{
    struct Cas {
        const char* nom;
        std::function<void(daROZ&)> reglage;
        // Holds a pointer to one of the getters, so that a row can read back the fill, text or
        // line colour. Fill and text colours end with rg, line colours with RG.
        std::function<QString(const daROZ&)> lecture;
        const char* attendu;
    } cas[] = {
        {"fill number 255", [](daROZ& d) { d.PDFSetDrawColor(255); }, &daROZ::PDFGetDrawColor, "1.000 0.000 0.000 rg"},
        {"magenta", [](daROZ& d) { d.PDFSetDrawColor(16711935); }, &daROZ::PDFGetDrawColor, "1.000 0.000 1.000 rg"},
        {"yellow", [](daROZ& d) { d.PDFSetDrawColor(65535); }, &daROZ::PDFGetDrawColor, "1.000 1.000 0.000 rg"},
        {"green", [](daROZ& d) { d.PDFSetDrawColor(65280); }, &daROZ::PDFGetDrawColor, "0.000 1.000 0.000 rg"},
        {"cyan", [](daROZ& d) { d.PDFSetDrawColor(16776960); }, &daROZ::PDFGetDrawColor, "0.000 1.000 1.000 rg"},
        {"text blue number", [](daROZ& d) { d.PDFSetTextColor(16711680); }, &daROZ::PDFGetTextColor, "0.000 0.000 1.000 rg"},
        {"white", [](daROZ& d) { d.PDFSetTextColor(16777215); }, &daROZ::PDFGetTextColor, "1.000 1.000 1.000 rg"},
        {"text #00FF00", [](daROZ& d) { d.PDFSetTextColor(QStringLiteral("#00FF00")); }, &daROZ::PDFGetTextColor, "0.000 1.000 0.000 rg"},
        {"fill #FF8000", [](daROZ& d) { d.PDFSetDrawColor(QStringLiteral("#FF8000")); }, &daROZ::PDFGetDrawColor, "1.000 0.502 0.000 rg"},
        {"line array", [](daROZ& d) { d.PDFSetLineColor({0, 0, 255}); }, &daROZ::PDFGetLineColor, "0.000 0.000 1.000 RG"},
        {"defaults", [](daROZ&) {}, &daROZ::PDFGetLineColor, "0 G"},
    };
    for (const Cas& c : cas) {
        // A new writer for each row, so that a colour set by one row cannot satisfy the next and
        // the last row really sees the default.
        daROZ d;
        c.reglage(d);
        EXPECT_EQ(c.lecture(d), QString::fromLatin1(c.attendu)) << c.nom;
    }
}

TEST(DessinPdf, LineStylesWidthsAndDrawModes)
{
    DossierTest dossier;
    EnregistreurMessages messages;
    // Coordinates are given from the top of a page 842 points high, while PDF counts from the
    // bottom: a y of 10 is written as 842 - 10 = 832. The expected strings below all depend on
    // this.
    const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("l.pdf")), [](daROZ& d) {
        d.PDFDrawLine(10, 10, 100, 20);  // no style yet: an empty line
        d.PDFSetUnit(1);
        d.PDFSetLineStyle(1);
        d.PDFDrawLine(10, 10, 20, 20);
        // Back to points before the next shapes: their coordinates are expected in the file
        // without scaling, which the millimetres of unit 1 would not give.
        d.PDFSetUnit(0);
        d.PDFSetLineStyle(3);
        d.PDFSetLineWidth(2);
        d.PDFSetLineColor({0, 0, 255});
        // The third value is a length, not an end position: from x = 10 the line reaches 10 + 50 =
        // 60, at the constant height 842 - 30 = 812.
        d.PDFDrawLineHor(10, 30, 50);
        EXPECT_EQ(d.PDFGetDrawColor(), QStringLiteral("0.000 0.000 1.000 rg")) << "the fill colour follows the line";
        // An unknown style code: it costs one message and falls back to the solid line, written as
        // an empty dash array.
        d.PDFSetLineStyle(7);
        d.PDFDrawLineVer(10, 30, 50);
        // A vertical line leaves the position at its lower end, still counted from the top: 30 +
        // 50 = 80.
        EXPECT_EQ(d.PDFGetX(), 10);
        EXPECT_EQ(d.PDFGetY(), 80);
        // No draw mode has been set yet, so this rectangle shows the default, a stroke only. Its
        // height is written as -20 because the shape goes down from its top edge at 842 - 100 =
        // 742.
        d.PDFDrawRectangle(10, 100, 50, 20);
        // An unknown draw mode: the second message of this test, with border and fill as the
        // fallback.
        d.PDFSetDrawMode(5);
        d.PDFDrawRectangle(10, 200, 50, 20);
        d.PDFSetDrawMode(1);
        d.PDFDrawRectangle(10, 300, 50, 20);
    }), 1);
    // One message for style 7 and one for draw mode 5; the valid calls must stay silent. The texts
    // themselves are compared in BadCodesShowTheirMessageAndTakeTheDefault.
    ASSERT_EQ(messages.messages.size(), 2);
    // Style, colour and width come before the path, which ends with its painting.
    EXPECT_TRUE(contenu.startsWith("%DEBUT_LN/%\r\n\r\n0 G\r\n0.57 w\r\n10.00 832.00 m\r\n100.00 822.00 l S\r\n%FIN_LN/%\r\n"))
        << contenu.toStdString();
    // The pattern chosen under unit 1 is written on the line that stayed empty for the first
    // drawing.
    EXPECT_TRUE(contenu.contains("%DEBUT_LN/%\r\n[45 22 ] 0 d\r\n"));
    EXPECT_TRUE(contenu.contains("%DEBUT_LNH/%\r\n[8 4 2 4 2 4 ] 0 d\r\n0.000 0.000 1.000 RG\r\n2.00 w\r\n10.00 812.00 m\r\n60.00 812.00 l S\r\n"));
    EXPECT_TRUE(contenu.contains("%DEBUT_LNV/%\r\n[] 0 d\r\n0.000 0.000 1.000 RG\r\n2.00 w\r\n10.00 812.00 m\r\n10.00 762.00 l S\r\n"));
    // Stroke, then fill and stroke after the bad code, then fill.
    EXPECT_TRUE(Entre(contenu, "%DEBUT_RECT/%\r\n", "%FIN_RECT/%").startsWith(
        "0.000 0.000 1.000 RG\r\n[] 0 d\r\n2.00 w\r\n10.00 742.00 50.00 -20.00 re s\r\n"));
    // The blue fill comes from PDFSetLineColor, since no fill colour is set in this test. With
    // border and fill, both colours must be written before the path begins.
    EXPECT_TRUE(contenu.contains("%DEBUT_RECT/%\r\n0.000 0.000 1.000 rg\r\n0.000 0.000 1.000 RG\r\n[] 0 d\r\n2.00 w\r\n10.00 642.00 50.00 -20.00 re B\r\n"));
    // A fill without border leaves out the RG line but still writes dash and width.
    EXPECT_TRUE(contenu.contains("%DEBUT_RECT/%\r\n0.000 0.000 1.000 rg\r\n[] 0 d\r\n2.00 w\r\n10.00 542.00 50.00 -20.00 re f\r\n"));
}

// The strict reading that every document of these tests passes (VerifieStructure): what it
// reports, and what it lets pass.
TEST(DessinPdf, TheStrictReadingFindsStateSetInsideAPathAndPaintingWithoutOne)
{
    // Each faulty stream isolates one mistake. In "1 0 0 RG 5 m" the colour takes its three
    // operands, which leaves one for m; in "1 2 3 4 re s" the painting has already used up the
    // path, so the later S has nothing to paint.
    struct Cas {
        const char* nom;
        QByteArray contenu;
        const char* erreur;  // a piece of the first error; nullptr for a sound stream
    } cas[] = {
        // sound streams
        {"state, then a path and its painting", "0 G\r\n0.57 w\r\n[] 0 d\r\n10 10 m\r\n20 20 l S\r\n", nullptr},
        {"a text with comments and a string holding operators",
         "%DEBUT_TEXT/%\r\nq 0 g \r\nBT\r\n/F1 10.00 Tf\r\n1 2 Td\r\n(re \\) S \\( m) Tj\r\nET\r\nQ\r\n", nullptr},
        {"a frame and its sides", "1 w\r\n1 2 3 4 re f\r1 2 m 3 4 l S\r", nullptr},
        // faults
        {"colour and width between construction and painting", "10 10 m\r\n20 20 l\r\n0 G\r\n1 w S\r\n",
         "G between a path's construction and its painting"},
        {"a stroke after the painting", "1 2 3 4 re s\r\n1 w S\r\n", "S paints no path"},
        {"two colours joined on one line", "0 G0 g\r\n", "unknown operator"},
        {"a line without its start", "20 20 l S", "l outside a path"},
        {"a position outside a text object", "1 2 Td", "Td outside BT/ET"},
        {"a saved state never restored", "q q Q", "q without Q"},
        {"an operator missing an operand", "1 0 0 RG 5 m", "m with 1 operands"},
    };
    for (const Cas& c : cas) {
        // Only the first error is compared, because one fault may bring others after it. The list
        // is tested for emptiness before first() is called, which needs at least one element.
        const QStringList erreurs = ErreursContenu(c.contenu);
        if (!c.erreur)
            EXPECT_TRUE(erreurs.isEmpty()) << c.nom << ": " << erreurs.join(QStringLiteral("; ")).toStdString();
        else
            EXPECT_TRUE(!erreurs.isEmpty() && erreurs.first().contains(QLatin1String(c.erreur)))
                << c.nom << ": " << erreurs.join(QStringLiteral("; ")).toStdString();
    }
}

TEST(DessinPdf, PolygonsAndEllipses)
{
    DossierTest dossier;
    const QByteArray contenu = ContenuPage(DocumentDessine(dossier.fichier(QStringLiteral("p.pdf")), [](daROZ& d) {
        d.PDFSetTextColor(255);
        // The list alternates x and y, so three corners take six numbers. The outline goes back to
        // the first corner by itself: the expected content ends with a line to 10, 832 before the
        // closing stroke.
        d.PDFDrawPolygon({10, 10, 50, 10, 30, 40});
        d.PDFSetDrawMode(1);
        // With the height left out, the one size serves as both diameters. The radius is 20 and
        // the centre lies at 120, 722; the curve controls stand 11 from the axes, about 0.55 of
        // the radius, hence 733 and 109.
        d.PDFDrawEllipse(100, 100, 40);
        // The position ends at the middle height of the circle, 100 + 20, not at its lower edge.
        EXPECT_EQ(d.PDFGetY(), 120);
        // This filled rectangle follows the text colour set at the start, to show that drawing a
        // shape does not overwrite it.
        d.PDFDrawRectangle(10, 100, 20, 20);
        EXPECT_EQ(d.PDFGetTextColor(), QStringLiteral("1.000 0.000 0.000 rg")) << "later texts keep their colour";
    }), 1);
    // The line colour stands before the opening marker here, whereas the straight lines write it
    // after theirs. The empty line is again the style that was never set.
    EXPECT_TRUE(contenu.startsWith("0 G\r\n%DEBUT_POLY/%\r\n\r\n0.57 w\r\n10.00 832.00 m\r\n50.00 832.00 l\r\n30.00 802.00 l\r\n"
                                   "10.00 832.00 l\r\ns\r\n%FIN_POLY/%\r\n"))
        << contenu.toStdString();
    // A circle of diameter 40: from the middle of its left side round to it again.
    EXPECT_TRUE(contenu.contains("0 g\r\n\r\n0.57 w\r\n100.00 722.00 m\r\n100.00 733.00 109.00 742.00 120.00 742.00 c\r\n"
                                 "131.00 742.00 140.00 733.00 140.00 722.00 c\r\n140.00 711.00 131.00 702.00 120.00 702.00 c\r\n"
                                 "109.00 702.00 100.00 711.00 100.00 722.00 c\r\nh f\r\n"))
        << contenu.toStdString();
}

TEST(DessinPdf, JpegPicturesAreMeasuredAndRefusedWithTheirMessages)
{
    DossierTest dossier;
    const QString couleur = EcritJpeg(dossier, QStringLiteral("couleur.jpg"), 200, 100, false);
    // The bytes of a sound picture serve as the base for the variants, so each of those differs
    // from a readable file in one point only.
    QByteArray octets = LitOctets(couleur);
    const auto ecrit = [&](const QString& nom, const QByteArray& contenu) {
        dossier.ecrit(nom, contenu);
        return dossier.fichier(nom);
    };
    // Both markers are right, but the whole is only 2 + 245 + 2 = 249 bytes long. It must give the
    // same message as an absent file, not the one about markers.
    const QString petit = ecrit(QStringLiteral("petit.jpg"), "\xFF\xD8" + QByteArray(245, 'x') + "\xFF\xD9");
    // Cutting two bytes removes the end marker and nothing else.
    const QString sansFin = ecrit(QStringLiteral("sansfin.jpg"), octets.chopped(2));
    // The content is unchanged here; the name alone causes the refusal, as the extension is
    // compared with regard to case.
    const QString majuscules = ecrit(QStringLiteral("X.JPG"), octets);
    const QString sansExtension = ecrit(QStringLiteral("X"), octets);
    QByteArray densite = octets;
    // Within the segment, 2 bytes of marker, 2 of length, 5 of identifier and 2 of version come
    // first, so the density unit is at offset 11. Only 0, 1 and 2 are accepted, and the message
    // repeats the bad value.
    densite[2 + 11] = 7;  // the JFIF segment follows the start marker
    const QString mauvaiseDensite = ecrit(QStringLiteral("densite.jpg"), densite);

    daROZ d;
    EXPECT_EQ(d.PDFImageWidth(couleur), 200);
    EXPECT_EQ(d.PDFImageHeight(couleur), 100);
    const QString fin = QStringLiteral("\r\nImpossible d'inclure l'image dans le fichier PDF.");
    struct Cas {
        QString fichier;
        QString texte;
    } cas[] = {
        {petit, QStringLiteral("Fichier image non JPEG.") + fin},
        {dossier.fichier(QStringLiteral("absent.jpg")), QStringLiteral("Fichier image non JPEG.") + fin},
        {sansFin, QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.") + fin},
        {majuscules, QStringLiteral("Format d'image non supportée.\r\nSeule les images de types JPG sont supportées.") + fin},
        {sansExtension, QStringLiteral("Le fichier image %1 ne possède pas d'extension.").arg(sansExtension) + fin},
        {mauvaiseDensite, QStringLiteral("Erreur de résolution d'image , l'Opcode est 7Les Opcodes valides sont  0, 1, 2.") + fin},
    };
    for (const Cas& c : cas) {
        // A recorder per row keeps the count at one message for each refusal. The writer itself is
        // shared, so a refused picture must not disturb the reading of the next.
        EnregistreurMessages messages;
        // A refused picture is reported as zero wide, so callers can tell the failure from the
        // return value.
        EXPECT_EQ(d.PDFImageWidth(c.fichier), 0) << c.fichier.toStdString();
        ASSERT_EQ(messages.messages.size(), 1) << c.fichier.toStdString();
        EXPECT_EQ(messages.messages[0].texte, c.texte);
        EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Fichier Image - daROZ 4.0"));
    }
}

TEST(DessinPdf, DamagedJpegHeadersAreRefusedWithoutReadingPastTheEnd)
{
    const QByteArray debut = "\xFF\xD8";
    const QByteArray finale = "\xFF\xD9";
    // Keeps the garbage and zero length rows long enough that the result depends on the segment
    // lengths and not on a very short file.
    const QByteArray remplissage(300, '\0');
    // A frame header with the given component count, sizes 16 x 8.
    const auto trame = [](char composantes) {
        // The explicit sizes are needed because the literals contain zero bytes, at which a plain
        // C string would stop. The stored length is 11 whatever the count: 2 + 1 + 2 + 2 + 1 + 3,
        // with one component description even for a count of 2 or 3.
        return QByteArray("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x10", 9) + composantes + QByteArray("\x01\x11\x00", 3);
    };
    // Segment lengths include their own two bytes, so zero can never be right, and 0xFFFF points
    // far beyond the 308 bytes of the first row. In the third row 0xFC = 252 = 2 + 250 leads
    // exactly to a frame header that announces 17 bytes just before the end.
    struct Cas {
        const char* nom;
        QByteArray octets;
        ResultatJpeg resultat;
    } cas[] = {
        {"garbage length past the end", debut + QByteArray("\xFF\xE1\xFF\xFF", 4) + remplissage + finale, ResultatJpeg::MarqueursInvalides},
        {"zero length", debut + QByteArray("\xFF\xE1\x00\x00", 4) + remplissage + finale, ResultatJpeg::MarqueursInvalides},
        {"frame header cut by the end", debut + QByteArray("\xFF\xFE\x00\xFC", 4) + remplissage.left(250) + QByteArray("\xFF\xC0\x00\x11\x08", 5) + finale, ResultatJpeg::MarqueursInvalides},
        {"two components", debut + trame(2) + QByteArray("\xFF\xDA\x00\x02", 4) + remplissage + finale, ResultatJpeg::MarqueursInvalides},
        {"fill bytes before the frame", debut + QByteArray("\xFF\xFF\xFF", 3) + trame(1).mid(1) + QByteArray("\xFF\xDA\x00\x02", 4) + remplissage + finale, ResultatJpeg::Lu},
        {"scan data is not walked", debut + trame(3) + QByteArray("\xFF\xDA\x00\x02", 4) + QByteArray(300, '\xC0') + finale, ResultatJpeg::Lu},
    };
    for (const Cas& c : cas) {
        const LectureJpeg l = AnalyseJpeg(c.octets);
        EXPECT_EQ(l.resultat, c.resultat) << c.nom;
        // Sizes are compared only after a successful reading. They differ, 16 and 8, so that
        // exchanging width and height would be noticed; the header stores the height first.
        if (l.resultat == ResultatJpeg::Lu) {
            EXPECT_EQ(l.image.largeur, 16) << c.nom;
            EXPECT_EQ(l.image.hauteur, 8) << c.nom;
        }
    }
}

TEST(DessinPdf, PicturesAreEmbeddedAsTheyAreAndScaled)
{
    DossierTest dossier;
    const QString gris = EcritJpeg(dossier, QStringLiteral("gris.jpg"), 200, 100, true);
    const QString couleur = EcritJpeg(dossier, QStringLiteral("couleur.jpeg"), 120, 90, false);
    const QString chemin = dossier.fichier(QStringLiteral("images.pdf"));
    const QByteArray pdf = DocumentDessine(chemin, [&](daROZ& d) {
        // A width of 0 is worked out from the height: 50 * 200 / 100 = 100. The picture is placed
        // by its lower edge, so its y becomes 842 - 100 - 50 = 692.
        d.PDFImage(gris, 100, 100, 0, 50);
        // Without sizes, one pixel becomes one point: 200 by 100, with the lower edge at 842 - 300
        // - 100 = 442. The same file is used again on purpose and gets a second name and object.
        d.PDFImage(gris, 100, 300);
        // Only the width is given, so the height follows: 60 * 90 / 120 = 45, and y is 842 - 300 -
        // 45 = 497.
        d.PDFImage(couleur, 300, 300, 60);
    });
    const QByteArray contenu = ContenuPage(pdf, 1);
    EXPECT_TRUE(contenu.startsWith("q\r\n100.00 0 0 50.00 100.00 692.00 cm /ImgJPEG1 Do Q\r\n"
                                   "q\r\n200.00 0 0 100.00 100.00 442.00 cm /ImgJPEG2 Do Q\r\n"
                                   "q\r\n60.00 0 0 45.00 300.00 497.00 cm /ImgJPEG3 Do Q\r\n"))
        << contenu.toStdString();
    // Resources list the pictures; each image object holds the file's bytes as they are.
    EXPECT_TRUE(TexteObjet(pdf, 19).contains("/XObject << \r\n/ImgJPEG1 20 0 R\r\n/ImgJPEG2 21 0 R\r\n/ImgJPEG3 22 0 R\r\n>>"));
    const QByteArray image = TexteObjet(pdf, 20);
    const QByteArray donnees = LitOctets(gris);
    // The whole object is compared, including /Length, which must equal the size of the file on
    // disk. Decoding and compressing the picture again would change both.
    EXPECT_EQ(image, QByteArray("20 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n/Filter [/DCTDecode ]\r\n/Width 200\r\n"
                                 "/Height 100\r\n/ColorSpace /DeviceGray\r\n/BitsPerComponent 8\r\n/Length ")
                         + QByteArray::number(donnees.size()) + "\r\n/Name /ImgJPEG1>>\r\nstream\r\n" + donnees
                                 + "\r\nendstream\r\nendobj\r\n");
    EXPECT_TRUE(TexteObjet(pdf, 22).contains("/ColorSpace /DeviceRGB"));
    VerifieAvecLecteurs(chemin);
    const SortieProgramme liste = LanceVerificateur(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin});
    EXPECT_EQ(liste.code, 0);
    const QList<QByteArray> lignes = liste.sortie.split('\n');
    // Two heading lines come before the three pictures, so index 4 must exist before the lines
    // below are read.
    ASSERT_GE(lignes.size(), 5) << liste.sortie.toStdString();
    // The columns are padded with spaces; simplified() reduces each run to one, so that the split
    // gives one field per column.
    const auto champs = [&](int i) { return lignes[i].simplified().split(' '); };
    // page num type width height color comp bpc enc
    EXPECT_EQ(champs(2).mid(3, 3), (QList<QByteArray>{"200", "100", "gray"}));
    EXPECT_EQ(champs(3).mid(3, 3), (QList<QByteArray>{"200", "100", "gray"}));
    EXPECT_EQ(champs(4).mid(3, 3), (QList<QByteArray>{"120", "90", "rgb"}));
    // The encoding column shows that an independent reader still finds JPEG data in the file.
    EXPECT_EQ(champs(4)[8], QByteArray("jpeg"));
}
