/*
 * Plays the pupil's mouse on windows made of vignettes. A test finds a vignette by its item's
 * text, then drags it or clicks its middle. The reordering helper solves a whole page by clicks
 * alone, reading the window's model to choose each one.
 */
#include "VignettesEssai.h"

#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoOrdreGr.h"

#include <QTest>
#include <QWindow>

ElementDessin* VignetteQuiContient(QWidget* fenetre, const QString& texte)
{
    for (ElementDessin* element : fenetre->findChildren<ElementDessin*>())
        if (element->donnee.toString().contains(texte))
            return element;
    return nullptr;
}

void GlisseVignette(ElementDessin* vignette, QPointF versTwips)
{
    QWidget* fenetre = vignette->window();
    // The mouse events go to windowHandle(), which is null until the window has a native one.
    if (!fenetre->isVisible()) {
        fenetre->show();
        QTest::qWait(10);
    }
    const QPoint prise(5, 5);
    const QPoint depart = vignette->mapTo(fenetre, prise);
    const QPointF pixels = Dessin::EnPixels(versTwips);
    // The grip is added at both ends, so the corner, not the grip, lands on the point.
    const QPoint arrivee = vignette->parentWidget()->mapTo(fenetre, QPoint(qRound(pixels.x()), qRound(pixels.y())) + prise);
    QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, depart);
    QTest::mouseMove(fenetre->windowHandle(), (depart + arrivee) / 2);
    QTest::mouseMove(fenetre->windowHandle(), arrivee);
    QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, arrivee);
}

void CliqueAuMilieu(QWidget* controle)
{
    QTest::mouseClick(controle, Qt::LeftButton, {}, controle->rect().center());
}

void RangeImages(ExoOrdreGr& fenetre)
{
    const ModeleOrdreGr& m = fenetre.Modele();
    const auto clique = [&fenetre](int k) { CliqueAuMilieu(fenetre.Vignettes()[k]); };
    // The last place needs no turn: it gets what the others leave.
    for (int i = 0; i + 1 < m.N(); ++i) {
        if (m.Places()[i].tag == m.Places()[i].juste)
            continue;
        // Empties place i first, so that the right picture can move in.
        if (m.Vide() != i)
            clique(i);
        // The places are searched after that click, because it may have moved a picture.
        for (int k = 0; k < m.N(); ++k)
            if (k != i && m.Places()[k].tag == m.Places()[i].juste) {
                clique(k);
                break;
            }
    }
}
