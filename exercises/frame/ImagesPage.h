#pragma once
// Where the page picture goes: fitted into its frame, keeping its proportions, and whether it is
// large enough to be worth a zoom.
#include <QRect>
#include <QSize>

enum class AjustementImage {
    Standard,         // fitted to the frame, centred; zoomable from 181 x 161 pixels
    HautFixe,         // as Standard, but a relatively wider picture stays at the frame's top
    ReduitSeulement,  // fitted only when larger than the frame, else natural size centred; never zoomable
    QCM,              // natural size centred when smaller than the frame; zoomable beyond 360 x 260 pixels
};

struct ImageAjustee {
    QRect rectangle;        // in twips, in the window
    bool agrandir = false;  // the picture is worth a zoom
};

// The place of a picture of the natural size given (pixels, 15 twips a pixel) in the frame
// (twips).
ImageAjustee AjusteImage(const QSize& naturelle, const QRect& cadre, AjustementImage mode);

// The top of a picture of the height given (twips) centred between the instruction line and the
// lower limit.
int HautImageDessin(int yLigneConsigne, int limiteBasse, int hauteur);
