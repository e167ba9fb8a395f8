// The font metrics reader, alone and through the PDF writer: any bytes as the ".afm" file of
// Helvetica. The reader never reads past the data; a file without "EndCharMetrics" gives 0 for
// every code, and no code has a width outside what a metrics line can say. Through the writer the
// width of a text is the sum of its characters' widths, and a text, a cell and an underlined text
// are drawn with those metrics into a file that is written whole.
// Input: the text to measure and draw, then the file, joined by the byte 0x01.
#include "fuzz/Harnais.h"

#include "platform/Codec1252.h"
#include "results/pdf/MetriquesAfm.h"
#include "results/pdf/daROZ.h"

#include <QDir>
#include <QFile>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    QDir().mkpath(DossierHarnais() + QStringLiteral("Fonts"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parties = PartiesDe(data, size, 2);
    const QString texte = TexteDe(parties[0].left(200));
    const QByteArray& fichier = parties[1];

    const LargeursPolice largeurs = AnalyseMetriquesAfm(fichier);
    if (!fichier.contains("EndCharMetrics"))
        for (int l : largeurs)
            EXIGE(l == 0);
    for (int l : largeurs)
        EXIGE(std::abs(static_cast<qint64>(l)) <= 1000000);

    const QString dossier = DossierHarnais() + QStringLiteral("Fonts/");
    EcritFichierHarnais(QStringLiteral("Fonts/Helvetica.afm"), fichier);
    const QString pdf = DossierHarnais() + QStringLiteral("texte.pdf");
    QFile::remove(pdf);
    {
        daROZ d;
        d.PDFFileName(pdf);
        d.PDFLoadAfm(dossier);
        d.PDFSetUnit(0);
        d.PDFBeginDoc();
        d.PDFSetFont(0, 12, 0);
        qint64 somme = 0;
        for (const QChar c : texte) {
            const int code = CodeWindows1252(c);
            somme += largeurs[code < 0 ? '?' : code];
        }
        EXIGE(d.PDFGetStringWidth(texte, QStringLiteral("Helvetica"), 12) == static_cast<double>(somme) * 12 / 1000.0);
        d.PDFTextOut(texte, 10, 20);
        d.PDFSetBorder(1);
        d.PDFSetAlignement(static_cast<int>(size % 4));
        d.PDFCell(texte, 10, 40, 80, 10);
        d.PDFSetFont(0, 12, 3);
        d.PDFTextOut(texte, 10, 60);
        d.PDFEndDoc();
        EXIGE(!d.PDFEchec());
    }
    QFile f(pdf);
    EXIGE(f.open(QIODevice::ReadOnly));
    const QByteArray ecrit = f.readAll();
    EXIGE(ecrit.startsWith("%PDF-1.5") && ecrit.endsWith("%%EOF\r\n"));
    EXIGE(ecrit.contains("/BaseFont /Helvetica\r\n"));
    return 0;
}
