/*
 * Produces PDF files through daROZ and checks them twice over: by reading their bytes here and by
 * running outside programs on them. DocumentDessine takes a writer from NouveauDocument, drives it
 * from PDFBeginDoc to PDFEndDoc and passes the bytes to VerifieStructure, which ends with
 * VerifieContenus and so with ErreursContenu on each content stream. VerifieAvecLecteurs works
 * from a path, so the document must be ended before it is called. The byte searches rely on the
 * writer's exact line layout, "\r\n" included, and are no general PDF parser. Problems are
 * reported as failures of the running test, and no state is kept between calls.
 */
#include "OutilsPdf.h"

#include "support/Soutien.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// GoogleTest finds this overload by its argument type when a comparison of QByteArray fails. The
// output stops at 2000 bytes to keep a whole PDF out of the log, and a real line break follows
// each shown \n so that the content stays readable.
void PrintTo(const QByteArray& octets, std::ostream* flux)
{
    *flux << '"' << QByteArray(octets.left(2000)).replace("\r", "\\r").replace("\n", "\\n\n").toStdString() << '"';
}

QString DossierPolicesProgramme()
{
    // LUMESTRA_POLICES has to be defined by the build as a quoted string, since QStringLiteral
    // accepts nothing but a literal.
    return QStringLiteral(LUMESTRA_POLICES);
}

std::unique_ptr<daROZ> NouveauDocument(const QString& chemin)
{
    // PDFBeginDoc is left to the caller, who can still change settings first, as the bookmark test
    // does with the outlines and thumbnails.
    auto pdf = std::make_unique<daROZ>();
    pdf->PDFTitle(QStringLiteral("Essai"));
    pdf->PDFFileName(chemin);
    pdf->PDFLoadAfm(DossierPolicesProgramme());
    pdf->PDFFormatPage(0);
    pdf->PDFOrientation(1);
    pdf->PDFSetUnit(0);
    return pdf;
}

QByteArray DocumentDessine(const QString& chemin, const std::function<void(daROZ&)>& dessin)
{
    auto pdf = NouveauDocument(chemin);
    // PDFBeginDoc already opens the first page, so the function draws at once and has no need of
    // PDFNewPage.
    pdf->PDFBeginDoc();
    dessin(*pdf);
    pdf->PDFEndDoc();
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. After a
    // failure the bytes are still read, checked and returned.
    EXPECT_FALSE(pdf->PDFEchec()) << pdf->PDFMotifEchec().toStdString();
    const QByteArray octets = LitOctets(chemin);
    VerifieStructure(octets);
    return octets;
}

QByteArray TexteObjet(const QByteArray& pdf, int numero)
{
    // The line end in front keeps a search for object 2 from stopping inside "12 0 obj".
    const QByteArray tete = "\r\n" + QByteArray::number(numero) + " 0 obj\r\n";
    const qsizetype debut = pdf.indexOf(tete);
    if (debut < 0)
        return {};
    // The two bytes skipped are the line end that was added to the search. The ten added to the
    // end are the length of "\r\nendobj\r\n", so the returned text includes that line.
    const qsizetype fin = pdf.indexOf("\r\nendobj\r\n", debut + 2);
    return pdf.mid(debut + 2, fin + 10 - (debut + 2));
}

QByteArray ContenuPage(const QByteArray& pdf, int page)
{
    // A page takes two object numbers from 2 on, its stream having the even one: page 1 is object
    // 2, page 2 is object 4.
    const QByteArray objet = TexteObjet(pdf, 2 * page);
    const qsizetype debut = objet.indexOf("stream\r\n");
    // "stream\r\n" is also the tail of "endstream\r\n", so the opening is taken from the front and
    // the end from the back. The 8 skipped bytes are the opening line; the last line end of the
    // data is kept.
    const qsizetype fin = objet.lastIndexOf("endstream\r\n");
    if (debut < 0 || fin < 0)
        return {};
    return objet.mid(debut + 8, fin - debut - 8);
}

void VerifieStructure(const QByteArray& pdf)
{
    ASSERT_TRUE(pdf.startsWith("%PDF-1.5\r\n\r\n1 0 obj\r\n")) << "object 1 starts at byte 12";
    ASSERT_TRUE(pdf.endsWith("\r\n\r\n%%EOF\r\n"));
    // Adding 2 steps over the line end and lands on the x of "xref". A failed search gives -1 + 2
    // = 1, which the next check refuses.
    const qsizetype xref = pdf.lastIndexOf("\r\nxref\r\n") + 2;
    ASSERT_GT(xref, 2);
    // startxref names the "xref" line.
    const QRegularExpression finale(QStringLiteral("startxref\r\n(\\d+)\r\n\r\n%%EOF\r\n$"));
    // The last 64 bytes hold the whole ending: its fixed text takes 22 bytes, which leaves ample
    // room for the offset.
    const auto m = finale.match(QString::fromLatin1(pdf.right(64)));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toLongLong(), xref);
    // "0 N", the free entry, then one 20-byte entry per object, each on its "n 0 obj" line.
    const qsizetype ligne2 = xref + 6;
    // The line after "xref" is reached by skipping 6 bytes, the word and its line end.
    const qsizetype finLigne2 = pdf.indexOf("\r\n", ligne2);
    const QByteArray entete = pdf.mid(ligne2, finLigne2 - ligne2);
    ASSERT_TRUE(entete.startsWith("0 "));
    // The size counts the free entry 0, so the objects run from 1 to taille - 1.
    const int taille = entete.mid(2).toInt();
    const qsizetype entrees = finLigne2 + 2;
    EXPECT_EQ(pdf.mid(entrees, 20), QByteArray("0000000000 65535 f\r\n"));
    for (int n = 1; n < taille; ++n) {
        // An entry is 10 digits of offset, a space, 5 digits of generation, a space, a letter and
        // a two-byte line end: 20 bytes. Entry n can therefore be reached by multiplication.
        const QByteArray entree = pdf.mid(entrees + 20 * n, 20);
        ASSERT_TRUE(entree.endsWith(" 00000 n\r\n")) << "entry " << n << ": " << entree.toStdString();
        const qint64 decalage = entree.left(10).toLongLong();
        const QByteArray attendu = QByteArray::number(n) + " 0 obj\r\n";
        EXPECT_EQ(pdf.mid(decalage, attendu.size()), attendu) << "object " << n;
        // Object 1 meets this too: it starts at byte 12, and bytes 8 to 11 are the end of the
        // version line and the empty line.
        EXPECT_EQ(pdf.mid(decalage - 4, 4), QByteArray("\r\n\r\n")) << "object " << n << " follows an empty line";
    }
    EXPECT_EQ(pdf.mid(entrees + 20 * taille, 9), QByteArray("trailer\r\n"));
    // Each content stream's length object holds the exact number of bytes of its data.
    const QRegularExpression flux(QStringLiteral("\r\n(\\d+) 0 obj\r\n<< /Length (\\d+) 0 R\r\n >>\r\nstream\r\n"));
    // Latin-1 turns each byte into exactly one character, so positions found in the text are also
    // byte offsets in the file. UTF-8 would shift them after the first accented letter.
    const QString texte = QString::fromLatin1(pdf);
    int vus = 0;
    for (auto it = flux.globalMatch(texte); it.hasNext();) {
        const auto f = it.next();
        const qsizetype debut = f.capturedEnd();
        // The counted data runs up to the word "endstream", so the line end before it is part of
        // the length.
        const qsizetype fin = pdf.indexOf("endstream\r\nendobj\r\n", debut);
        const QByteArray objetLongueur = TexteObjet(pdf, f.captured(2).toInt());
        // The number stands on the second line of the length object, after its "n 0 obj" line.
        // Splitting at \n leaves a \r, which trimmed() removes.
        const QList<QByteArray> lignes = objetLongueur.split('\n');
        ASSERT_GE(lignes.size(), 2);
        EXPECT_EQ(lignes[1].trimmed().toLongLong(), fin - debut) << "stream of object " << f.captured(1).toStdString();
        ++vus;
    }
    // Without this, a change in how the writer lays out its streams would make the pattern match
    // nothing and the check pass unnoticed.
    EXPECT_GT(vus, 0);
    VerifieContenus(pdf);
}

namespace {

// What an operator takes: its count of operands (-1: any), and where it may stand.
enum class Place { Partout, Chemin, Peinture, DebutChemin, Texte, HorsChemin };
// DebutChemin opens a path, Chemin needs one open and Peinture closes it.
struct Operateur {
    const char* nom;
    int operandes;
    Place place;
};

// Names are compared whole and with their case, so "S" and "s" are two rows. An operator without a
// row, such as "sh" or "BI", is reported as unknown, so a new one used by the writer needs its row
// here.
const Operateur kOperateurs[] = {
    // graphics state, outside paths and text objects
    {"q", 0, Place::HorsChemin}, {"Q", 0, Place::HorsChemin}, {"cm", 6, Place::HorsChemin},
    {"w", 1, Place::HorsChemin}, {"J", 1, Place::HorsChemin}, {"j", 1, Place::HorsChemin},
    {"M", 1, Place::HorsChemin}, {"d", 2, Place::HorsChemin}, {"ri", 1, Place::HorsChemin},
    {"i", 1, Place::HorsChemin}, {"gs", 1, Place::HorsChemin},
    // colours
    {"G", 1, Place::HorsChemin}, {"g", 1, Place::HorsChemin}, {"RG", 3, Place::HorsChemin},
    {"rg", 3, Place::HorsChemin}, {"K", 4, Place::HorsChemin}, {"k", 4, Place::HorsChemin},
    {"CS", 1, Place::HorsChemin}, {"cs", 1, Place::HorsChemin}, {"SC", -1, Place::HorsChemin},
    {"sc", -1, Place::HorsChemin}, {"SCN", -1, Place::HorsChemin}, {"scn", -1, Place::HorsChemin},
    // path construction and painting
    {"m", 2, Place::DebutChemin}, {"re", 4, Place::DebutChemin}, {"l", 2, Place::Chemin},
    {"c", 6, Place::Chemin}, {"v", 4, Place::Chemin}, {"y", 4, Place::Chemin}, {"h", 0, Place::Chemin},
    {"W", 0, Place::Chemin}, {"W*", 0, Place::Chemin},
    {"S", 0, Place::Peinture}, {"s", 0, Place::Peinture}, {"f", 0, Place::Peinture}, {"F", 0, Place::Peinture},
    {"f*", 0, Place::Peinture}, {"B", 0, Place::Peinture}, {"B*", 0, Place::Peinture}, {"b", 0, Place::Peinture},
    {"b*", 0, Place::Peinture}, {"n", 0, Place::Peinture},
    // text state (anywhere outside a path) and text objects
    {"Tc", 1, Place::HorsChemin}, {"Tw", 1, Place::HorsChemin}, {"Tz", 1, Place::HorsChemin},
    {"TL", 1, Place::HorsChemin}, {"Tf", 2, Place::HorsChemin}, {"Tr", 1, Place::HorsChemin},
    {"Ts", 1, Place::HorsChemin}, {"BT", 0, Place::HorsChemin}, {"ET", 0, Place::Texte},
    {"Td", 2, Place::Texte}, {"TD", 2, Place::Texte}, {"Tm", 6, Place::Texte}, {"T*", 0, Place::Texte},
    {"Tj", 1, Place::Texte}, {"TJ", 1, Place::Texte}, {"'", 1, Place::Texte}, {"\"", 3, Place::Texte},
    // pictures
    {"Do", 1, Place::HorsChemin},
};

bool EstBlancPdf(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0';
}

bool EstDelimiteurPdf(char c)
{
    return EstBlancPdf(c) || QByteArray("()<>[]{}/%").contains(c);
}

} // namespace

// Reads the stream in one pass. Operands are counted, not stored, and each operator compares the
// count with its row, resets it and moves the path, text and q/Q states. An error does not stop
// the reading, so one call returns all that it finds.
QStringList ErreursContenu(const QByteArray& contenu)
{
    QStringList erreurs;
    int operandes = 0;
    bool chemin = false, texte = false;
    int etats = 0;
    qsizetype i = 0;
    const qsizetype n = contenu.size();
    // The position is that of i when the error is noted; for an operator this is the byte just
    // after its name.
    const auto erreur = [&](const QString& quoi) { erreurs << quoi + QStringLiteral(" at byte ") + QString::number(i); };
    while (i < n) {
        const char c = contenu[i];
        if (EstBlancPdf(c)) {
            ++i;
        } else if (c == '%') {  // a comment runs to the end of its line
            // The line end itself is left for the blank branch. The writer's own marks, such as
            // %DEBUT_TEXT/%, pass through here.
            while (i < n && contenu[i] != '\r' && contenu[i] != '\n')
                ++i;
        } else if (c == '(') {  // a string, parentheses nested, "\\" escaping
            int profondeur = 0;
            for (; i < n; ++i) {
                // The escaped character is skipped by this step and the loop's own. In (a\(b) the
                // inner parenthesis is not counted, and the last one brings the depth from 1 to 0.
                if (contenu[i] == '\\') {
                    ++i;
                    continue;
                }
                if (contenu[i] == '(')
                    ++profondeur;
                else if (contenu[i] == ')' && --profondeur == 0)
                    break;
            }
            // A backslash as the last byte leaves i at n + 1, hence the comparison with >=.
            if (i >= n)
                erreur(QStringLiteral("unterminated string"));
            ++i;
            ++operandes;
        } else if (c == '[' || c == ']' || c == '<' || c == '>' || c == '{' || c == '}') {
            // Arrays and dictionaries: one operand for the whole; their items are counted away.
            int profondeur = 0;
            const qsizetype debut = i;
            // "<<" counts as two levels and ">>" takes both away. For "[3 2] 0 d" the array is one
            // operand and 0 the second, which is what d takes. A closing bracket alone gives depth
            // -1 and is reported.
            for (; i < n; ++i) {
                const char d = contenu[i];
                if (d == '[' || d == '<')
                    ++profondeur;
                else if (d == ']' || d == '>')
                    --profondeur;
                if (profondeur <= 0)
                    break;
            }
            if (profondeur != 0 || i >= n)
                erreur(QStringLiteral("unbalanced array or dictionary from byte ") + QString::number(debut));
            ++i;
            ++operandes;
        } else {
            const qsizetype debut = i;
            // The first character is taken without a test: a name starts with "/", itself a
            // delimiter, and would otherwise make an empty word and an endless loop. A stray ")"
            // also comes here and ends as an unknown operator.
            ++i;
            while (i < n && !EstDelimiteurPdf(contenu[i]))
                ++i;
            const QByteArray mot = contenu.mid(debut, i - debut);
            // The first character is enough to tell a number or a name, because the operators of
            // the table start with a letter or a quote.
            if (c == '/' || QByteArray("+-.0123456789").contains(c) || mot == "true" || mot == "false" || mot == "null") {
                ++operandes;
                continue;
            }
            const auto op = std::find_if(std::begin(kOperateurs), std::end(kOperateurs),
                                         [&](const Operateur& o) { return mot == o.nom; });
            const QString nom = QString::fromLatin1(mot);
            if (op == std::end(kOperateurs)) {
                erreur(QStringLiteral("unknown operator ") + nom);
                // The operands are dropped with the unknown operator, so that the next one is not
                // blamed for them.
                operandes = 0;
                continue;
            }
            // Too many operands are as wrong as too few: "10 20 30 m" is reported, as m takes 2.
            if (op->operandes >= 0 && operandes != op->operandes)
                erreur(nom + QStringLiteral(" with ") + QString::number(operandes) + QStringLiteral(" operands"));
            operandes = 0;
            switch (op->place) {
            case Place::DebutChemin:
                // A path already open is accepted, since one path may hold several m or re before
                // it is painted.
                chemin = true;
                break;
            case Place::Chemin:
                if (!chemin)
                    erreur(nom + QStringLiteral(" outside a path"));
                break;
            case Place::Peinture:
                if (!chemin)
                    erreur(nom + QStringLiteral(" paints no path"));
                // The path is closed even after an error, so one fault does not mark all that
                // follows.
                chemin = false;
                break;
            case Place::HorsChemin:
            case Place::Texte:
            case Place::Partout:
                if (chemin)
                    erreur(nom + QStringLiteral(" between a path's construction and its painting"));
                break;
            }
            // A second ET is caught here, because the first one already cleared the text state.
            if (op->place == Place::Texte && !texte)
                erreur(nom + QStringLiteral(" outside BT/ET"));
            if (op->place == Place::DebutChemin && texte)
                erreur(nom + QStringLiteral(" inside BT/ET"));
            if (mot == "BT") {
                if (texte)
                    erreur(QStringLiteral("BT inside BT/ET"));
                texte = true;
            } else if (mot == "ET") {
                texte = false;
            } else if (mot == "q" || mot == "Q") {
                if (texte)
                    erreur(nom + QStringLiteral(" inside BT/ET"));
                etats += mot == "q" ? 1 : -1;
                // A surplus Q is reported at once, so the end of the function has just the
                // unclosed q left to look for.
                if (etats < 0)
                    erreur(QStringLiteral("Q without q"));
            } else if (mot == "Do" && texte) {
                erreur(QStringLiteral("Do inside BT/ET"));
            }
        }
    }
    if (chemin)
        erreurs << QStringLiteral("a path is left unpainted");
    if (texte)
        erreurs << QStringLiteral("BT without ET");
    if (etats > 0)
        erreurs << QStringLiteral("q without Q");
    if (operandes > 0)
        erreurs << QStringLiteral("operands without an operator at the end");
    return erreurs;
}

// Looks for the streams by itself, since VerifieAvecLecteurs calls it without going through
// VerifieStructure.
void VerifieContenus(const QByteArray& pdf)
{
    const QRegularExpression flux(QStringLiteral("\r\n(\\d+) 0 obj\r\n<< /Length \\d+ 0 R\r\n >>\r\nstream\r\n"));
    int vus = 0;
    for (auto it = flux.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto f = it.next();
        const qsizetype debut = f.capturedEnd();
        const qsizetype fin = pdf.indexOf("endstream\r\nendobj\r\n", debut);
        const QStringList erreurs = ErreursContenu(pdf.mid(debut, fin - debut));
        EXPECT_TRUE(erreurs.isEmpty()) << "content of object " << f.captured(1).toStdString() << ": "
                                       << erreurs.join(QStringLiteral("; ")).toStdString();
        ++vus;
    }
    EXPECT_GT(vus, 0);
}

SortieProgramme LanceVerificateur(const QString& programme, const QStringList& arguments)
{
    SortieProgramme s;
    QProcess p;
    // The arguments are passed as a list with no shell between, so spaces and accents in a path
    // need no quoting.
    p.start(programme, arguments);
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << programme.toStdString() << " cannot be started: install poppler-utils, qpdf and mupdf-tools (scripts/setup)";
        // The result keeps lance false and code -1, so a caller expecting exit code 0 fails as
        // well.
        return s;
    }
    p.waitForFinished(60000);
    s.lance = true;
    // The exit code has no meaning after a crash, so -1 stands for it.
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.sortie = p.readAllStandardOutput();
    s.erreurs = p.readAllStandardError();
    return s;
}

QString VerifieAvecLecteurs(const QString& chemin)
{
    const SortieProgramme qpdf = LanceVerificateur(QStringLiteral("qpdf"), {QStringLiteral("--check"), chemin});
    EXPECT_EQ(qpdf.code, 0) << qpdf.sortie.toStdString() << qpdf.erreurs.toStdString();
    EXPECT_FALSE(qpdf.sortie.contains("WARNING")) << qpdf.sortie.toStdString();
    // The rendered pages are never looked at: what counts is the exit code and the messages. The
    // folder is deleted with this object when the function ends.
    QTemporaryDir rendu;
    const SortieProgramme ppm = LanceVerificateur(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), chemin,
                                     rendu.path() + QStringLiteral("/page")});
    EXPECT_EQ(ppm.code, 0);
    // Poppler can report a syntax error and still exit with 0, so its messages are read as well as
    // its code.
    EXPECT_FALSE(ppm.erreurs.contains("Syntax Error")) << ppm.erreurs.toStdString();
    EXPECT_FALSE(ppm.erreurs.contains("Error")) << ppm.erreurs.toStdString();
    // mutool reads content streams more strictly than poppler (an unknown operator is an error);
    // it always says that it has no colour management, which is no fault of the file.
    const SortieProgramme mutool =
        LanceVerificateur(QStringLiteral("mutool"), {QStringLiteral("draw"), QStringLiteral("-o"), QStringLiteral("/dev/null"), chemin});
    EXPECT_EQ(mutool.code, 0) << mutool.erreurs.toStdString();
    for (const QByteArray& ligne : mutool.erreurs.split('\n'))
        EXPECT_FALSE((ligne.contains("error") || ligne.contains("warning")) && !ligne.contains("ICC support"))
            << ligne.toStdString();
    VerifieContenus(LitOctets(chemin));
    const SortieProgramme texte = LanceVerificateur(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    EXPECT_EQ(texte.code, 0) << texte.erreurs.toStdString();
    EXPECT_FALSE(texte.erreurs.contains("Error")) << texte.erreurs.toStdString();
    return QString::fromUtf8(texte.sortie);
}
