#pragma once
// Pictures read from files, and picture buttons.
#include <QImage>
#include <QString>

class QAbstractButton;
class QIcon;

// The picture of the file ("\" or "/", letter case ignored when the exact name is missing),
// Windows metafiles included; a null image when the path is empty or the file cannot be read as
// a picture.
QImage ChargeImage(const QString& chemin);

// The greyed form of a picture, as a disabled button shows it: each pixel turned to a light grey
// of its own brightness, its transparency kept, so that the button keeps its shape and symbol.
QImage ImageGrisee(const QImage& image);

// Gives the button a face made of the picture (at its natural size), and of the second picture
// while the button is disabled; without a second picture, the greyed form of the first. The
// caption leaves the face and stays the button's accessible name. Nothing changes when the
// picture is null.
void DonneImageBouton(QAbstractButton* bouton, const QImage& image, const QImage& imageDesactivee = QImage());
// The word a picture button shows, read from its picture's file name ("BtnT_Oui.gif" gives
// "Oui", "BtnT_Verifier.gif" "Vérifier"): what the button does, for people who cannot see it.
// "" for a file name that names no word.
QString MotImageBouton(const QString& fichier);

// The eye that the buttons showing a model again carry (32 x 20 pixels).
QIcon IconeOeil();
