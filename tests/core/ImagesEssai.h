#pragma once
// Picture files for window tests: PNG bytes of one colour under any name (pictures are read by
// their content, so a ".gif" name is fine).
#include "support/Soutien.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

inline QString EcritImage(const DossierTest& dossier, const QString& nom, QSize taille, const QColor& couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    dossier.ecrit(nom, octets);
    return dossier.fichier(nom);
}
