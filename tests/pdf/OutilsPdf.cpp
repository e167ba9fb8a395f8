#include "OutilsPdf.h"

#include "support/Soutien.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void PrintTo(const QByteArray& octets, std::ostream* flux)
{
    *flux << '"' << QByteArray(octets.left(2000)).replace("\r", "\\r").replace("\n", "\\n\n").toStdString() << '"';
}

QString DossierPolicesProgramme()
{
    return QStringLiteral(LUMESTRA_POLICES);
}

std::unique_ptr<daROZ> NouveauDocument(const QString& chemin)
{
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
    pdf->PDFBeginDoc();
    dessin(*pdf);
    pdf->PDFEndDoc();
    EXPECT_FALSE(pdf->PDFEchec()) << pdf->PDFMotifEchec().toStdString();
    const QByteArray octets = LitOctets(chemin);
    VerifieStructure(octets);
    return octets;
}

QByteArray TexteObjet(const QByteArray& pdf, int numero)
{
    const QByteArray tete = "\r\n" + QByteArray::number(numero) + " 0 obj\r\n";
    const qsizetype debut = pdf.indexOf(tete);
    if (debut < 0)
        return {};
    const qsizetype fin = pdf.indexOf("\r\nendobj\r\n", debut + 2);
    return pdf.mid(debut + 2, fin + 10 - (debut + 2));
}

QByteArray ContenuPage(const QByteArray& pdf, int page)
{
    const QByteArray objet = TexteObjet(pdf, 2 * page);
    const qsizetype debut = objet.indexOf("stream\r\n");
    const qsizetype fin = objet.lastIndexOf("endstream\r\n");
    if (debut < 0 || fin < 0)
        return {};
    return objet.mid(debut + 8, fin - debut - 8);
}

void VerifieStructure(const QByteArray& pdf)
{
    ASSERT_TRUE(pdf.startsWith("%PDF-1.5\r\n\r\n1 0 obj\r\n")) << "object 1 starts at byte 12";
    ASSERT_TRUE(pdf.endsWith("\r\n\r\n%%EOF\r\n"));
    const qsizetype xref = pdf.lastIndexOf("\r\nxref\r\n") + 2;
    ASSERT_GT(xref, 2);
    // startxref names the "xref" line.
    const QRegularExpression finale(QStringLiteral("startxref\r\n(\\d+)\r\n\r\n%%EOF\r\n$"));
    const auto m = finale.match(QString::fromLatin1(pdf.right(64)));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toLongLong(), xref);
    // "0 N", the free entry, then one 20-byte entry per object, each on its "n 0 obj" line.
    const qsizetype ligne2 = xref + 6;
    const qsizetype finLigne2 = pdf.indexOf("\r\n", ligne2);
    const QByteArray entete = pdf.mid(ligne2, finLigne2 - ligne2);
    ASSERT_TRUE(entete.startsWith("0 "));
    const int taille = entete.mid(2).toInt();
    const qsizetype entrees = finLigne2 + 2;
    EXPECT_EQ(pdf.mid(entrees, 20), QByteArray("0000000000 65535 f\r\n"));
    for (int n = 1; n < taille; ++n) {
        const QByteArray entree = pdf.mid(entrees + 20 * n, 20);
        ASSERT_TRUE(entree.endsWith(" 00000 n\r\n")) << "entry " << n << ": " << entree.toStdString();
        const qint64 decalage = entree.left(10).toLongLong();
        const QByteArray attendu = QByteArray::number(n) + " 0 obj\r\n";
        EXPECT_EQ(pdf.mid(decalage, attendu.size()), attendu) << "object " << n;
        EXPECT_EQ(pdf.mid(decalage - 4, 4), QByteArray("\r\n\r\n")) << "object " << n << " follows an empty line";
    }
    EXPECT_EQ(pdf.mid(entrees + 20 * taille, 9), QByteArray("trailer\r\n"));
    // Each content stream's length object holds the exact number of bytes of its data.
    const QRegularExpression flux(QStringLiteral("\r\n(\\d+) 0 obj\r\n<< /Length (\\d+) 0 R\r\n >>\r\nstream\r\n"));
    const QString texte = QString::fromLatin1(pdf);
    int vus = 0;
    for (auto it = flux.globalMatch(texte); it.hasNext();) {
        const auto f = it.next();
        const qsizetype debut = f.capturedEnd();
        const qsizetype fin = pdf.indexOf("endstream\r\nendobj\r\n", debut);
        const QByteArray objetLongueur = TexteObjet(pdf, f.captured(2).toInt());
        const QList<QByteArray> lignes = objetLongueur.split('\n');
        ASSERT_GE(lignes.size(), 2);
        EXPECT_EQ(lignes[1].trimmed().toLongLong(), fin - debut) << "stream of object " << f.captured(1).toStdString();
        ++vus;
    }
    EXPECT_GT(vus, 0);
}

SortieProgramme LanceVerificateur(const QString& programme, const QStringList& arguments)
{
    SortieProgramme s;
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << programme.toStdString() << " cannot be started: install poppler-utils and qpdf (scripts/setup)";
        return s;
    }
    p.waitForFinished(60000);
    s.lance = true;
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
    QTemporaryDir rendu;
    const SortieProgramme ppm = LanceVerificateur(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), chemin,
                                     rendu.path() + QStringLiteral("/page")});
    EXPECT_EQ(ppm.code, 0);
    EXPECT_FALSE(ppm.erreurs.contains("Syntax Error")) << ppm.erreurs.toStdString();
    EXPECT_FALSE(ppm.erreurs.contains("Error")) << ppm.erreurs.toStdString();
    const SortieProgramme texte = LanceVerificateur(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    EXPECT_EQ(texte.code, 0) << texte.erreurs.toStdString();
    EXPECT_FALSE(texte.erreurs.contains("Error")) << texte.erreurs.toStdString();
    return QString::fromUtf8(texte.sortie);
}
