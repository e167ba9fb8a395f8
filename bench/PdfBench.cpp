// Writing a PDF export: 30 pages like the pupil results export (title, subtitle, 70 lines with
// their bars, footer), written to disk.
#include "results/pdf/daROZ.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The page is laid out downwards with y as the running position: the 70 rows stand at 75 to 765, y
// leaves the loop at 775 and the footer falls at 780.
void EcritPageBilan(daROZ& pdf, int page)
{
    pdf.PDFSetFont(0, 16, 2);
    pdf.PDFTextOut(QStringLiteral("Léa Dupont-Martin"), 20, 45);
    pdf.PDFSetFont(0, 12, 0);
    pdf.PDFTextOut(QStringLiteral("Bilan de l'élève, page ") + QString::number(page), 160, 61);
    pdf.PDFSetAlignement(1);
    double y = 75;
    for (int i = 0; i < 70; ++i) {
        // A score from 0 to 100 that depends only on row and page, so each run writes the same
        // text: page 1, row 3 gives (111 + 11) % 101 = 21.
        const int score = (i * 37 + page * 11) % 101;
        // A score under 8 still gets a bar 8 wide; the text beside it keeps the real score.
        const int p = std::max(score, 8);
        pdf.PDFSetFont(0, 8, 0);
        pdf.PDFTextOut(QStringLiteral("17/12/2026 - Lecture d'un texte « court » n° %1 - niveau M - %2").arg(i).arg(score), 130, y);
        pdf.PDFSetBorder(1);
        pdf.PDFSetFill(true);
        pdf.PDFSetDrawColor(p < 20 ? 0xFF : p < 40 ? 0xFF00FF : p < 60 ? 0xFFFF : p < 80 ? 0xFF00 : 0xFFFF00);
        pdf.PDFSetFont(0, 3, 0);
        // The bar's right edge stays at 125 and it grows leftwards: p = 21 starts at 104, clear of
        // the text at 130.
        pdf.PDFCell(QStringLiteral(" "), 125 - p, y - 4, p, 4, QString());
        y += 10;
    }
    pdf.PDFSetFont(0, 10, 1);
    pdf.PDFTextOut(QStringLiteral("www.exemple.fr"), 20, y + 5);
}

void EcritBilanPdf_30Pages(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/Bilan.pdf");
    for (auto _ : state) {
        daROZ pdf;
        pdf.PDFTitle(QStringLiteral("Bilan"));
        pdf.PDFFileName(chemin);
        pdf.PDFLoadAfm(QStringLiteral(LUMESTRA_POLICES));
        pdf.PDFFormatPage(0);
        pdf.PDFOrientation(1);
        pdf.PDFSetUnit(0);
        pdf.PDFSetZoomMode(1);
        pdf.PDFSetLayoutMode(3);
        pdf.PDFBeginDoc();
        for (int page = 1; page <= 30; ++page) {
            // The first page is written straight after PDFBeginDoc, so only the 29 later ones
            // close a page and open the next; PDFEndDoc follows the last.
            if (page > 1) {
                pdf.PDFEndPage();
                pdf.PDFNewPage();
            }
            EcritPageBilan(pdf, page);
        }
        pdf.PDFEndDoc();
        if (pdf.PDFEchec())
            state.SkipWithError(pdf.PDFMotifEchec().toStdString().c_str());
    }
}
BENCHMARK(EcritBilanPdf_30Pages)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
