/*
 * Draws a chart page through a daROZ writer and returns the outcome as a string, empty for
 * success. The settings come first, then PDFBeginDoc, the headings, the rows and a footer placed
 * from the last row's height; the failure state is read after PDFEndDoc. ExporteGraphique runs
 * this under the busy pointer and picks the question or the warning from the returned string.
 */
#include "results/GraphiqueBilan.h"

#include "core/Curseurs.h"
#include "core/Publication.h"
#include "core/Globals.h"
#include "results/ExportsBilan.h"
#include "results/pdf/daROZ.h"

#include <QCoreApplication>

#include <algorithm>

QString EcritGraphiqueBilan(const GraphiqueBilan& graphique, const QString& chemin)
{
    daROZ pdf;
    pdf.PDFTitle(graphique.titreDocument);
    pdf.PDFAuthor(QString::fromUtf8(kNomEditeur));
    pdf.PDFCreator(graphique.createur);
    pdf.PDFSubject(graphique.sujet);
    pdf.PDFFileName(chemin);
    pdf.PDFProducer(QStringLiteral("Généré par le logiciel Lumestra3"));
    pdf.PDFLoadAfm(DossierRessources + QStringLiteral("Fonts"));
    pdf.PDFConfirm(false);
    pdf.PDFView(false);
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFSetZoomMode(1);
    pdf.PDFSetLayoutMode(3);
    pdf.PDFUseOutlines(false);
    pdf.PDFUseThumbs(false);
    pdf.PDFBeginDoc();

    pdf.PDFSetFont(0, 16, 2);
    pdf.PDFTextOut(graphique.titre, 20, 45);
    pdf.PDFSetFont(0, graphique.tailleSousTitre, 0);
    pdf.PDFTextOut(graphique.sousTitre, 160, graphique.ySousTitre);
    pdf.PDFSetAlignement(1);

    double y = graphique.premiereLigne;
    // Lines after the 70th are dropped without notice. From the default first line at 75, the last
    // row stands at 75 + 69 * 10 = 765, which leaves room for the footer on a page of 842 points.
    const qsizetype nombre = std::min<qsizetype>(graphique.lignes.size(), kLignesGraphique);
    for (qsizetype i = 0; i < nombre; ++i) {
        const GraphiqueBilan::Ligne& ligne = graphique.lignes.at(i);
        // Moving y before each row except the first leaves it on the last row when the loop ends,
        // and the footer relies on that.
        if (i > 0)
            y += 10;
        // The raised value sets both the width and the colour of the bar; the row's text is not
        // changed.
        const int p = std::max(ligne.pourcent, graphique.barreMinimum);
        pdf.PDFSetFont(0, 8, 0);
        pdf.PDFTextOut(ligne.texte, 130, y);
        pdf.PDFSetBorder(1);
        pdf.PDFSetFill(true);
        pdf.PDFSetDrawColor(static_cast<double>(CouleurBarrePdf(p)));
        // Size 3 keeps the cell's one-space text from making the bar taller than 4 points.
        pdf.PDFSetFont(0, 3, 0);
        // The x falls as the width grows, which keeps the right end fixed: a width of 40 starts at
        // 85 and one of 100 at 25, and both add up to 125.
        pdf.PDFCell(QStringLiteral(" "), 125 - p, y - 4, p, 4, QString());
    }
    pdf.PDFSetFont(0, 10, 1);
    // Three rows from 75 leave y at 95, so the default footer lands at 95 + 10 + 5 = 110. With no
    // rows, y is still premiereLigne.
    pdf.PDFTextOut(QString::fromLatin1(kPageWebEditeur), 20, y + 10 + graphique.ecartPied);
    pdf.PDFEndDoc();
    return pdf.PDFEchec() ? pdf.PDFMotifEchec() : QString();
}

void ExporteGraphique(QWidget* fenetre, const GraphiqueBilan& graphique, const QString& dossierAffiche)
{
    const QString nom = QStringLiteral("Bilan.pdf");
    const QString chemin = CheminExport(nom);
    QString raison;
    {
        const CurseurAttente attente;
        raison = EcritGraphiqueBilan(graphique, chemin);
        QCoreApplication::processEvents();
    }
    if (!raison.isEmpty())
        SignaleEchecExport(fenetre, nom, raison);
    else
        ProposeOuverture(fenetre, chemin,
                         nom + QStringLiteral(" a été créé dans le dossier \r\n") + dossierAffiche
                             + QStringLiteral("\r\nVoulez vous l'ouvrir (nécessite Acrobat Reader) ?"));
}
