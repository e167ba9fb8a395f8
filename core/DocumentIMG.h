#pragma once
// The picture window: shows one picture of an exercise package at its natural size, the
// window cut to fit it.
//
// The caller puts a picture request built by DemandeDocumentIMG in TexteEchange
// ("[CHFICHIER_IMAGE_BOUTON]" the close button's picture, "[CHFICHIER_IMAGE]" the picture) and
// shows the window modally; the window leaves the request as it was.
#include "core/FenetreFixe.h"
#include <QPointF>
#include <QSizeF>

// The picture request for the picture (a full path): "[TITRE] - Document", the close button
// "BtnT_Fermer.gif" of the resources, the picture; paths made safe (CheminSur), the picture's
// last.
QString DemandeDocumentIMG(const QString& fichierImage);

class QLabel;
class QPushButton;

// The window's inner size and the close button's place, in twips, for a picture of that
// natural size in twips (an empty size when there is no picture).
struct PlacementDocument {
    QSizeF interieur;
    QPointF bouton;
};
PlacementDocument PlaceDocumentIMG(const QSizeF& image);

class DocumentIMG : public FenetreFixe {
    Q_OBJECT
public:
    explicit DocumentIMG(QWidget* parent = nullptr);

private:
    QLabel* SupportImage;
    QPushButton* Btn_Fermer;
};
