#pragma once
// What the tests of the picture vignettes windows share: finding a vignette by what its item
// holds, and the pupil's mouse on it.
#include <QPointF>
#include <QString>

class ElementDessin;
class ExoOrdreGr;
class QWidget;

// The first vignette of the window whose item (its donnee) contains the text; nullptr when none.
ElementDessin* VignetteQuiContient(QWidget* fenetre, const QString& texte);
// Drags the vignette with the left button, seized 5, 5 pixels inside it, so that its top left
// corner comes near the point of its canvas (twips), and releases it there. Shows the window.
void GlisseVignette(ElementDessin* vignette, QPointF versTwips);
// A left click in the middle of the widget.
void CliqueAuMilieu(QWidget* controle);
// Clicks the pictures of the reordering window until each stands at its place.
void RangeImages(ExoOrdreGr& fenetre);
