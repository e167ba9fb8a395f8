#pragma once
// Reads what a PDF image object needs from a JPEG file, which is embedded as it is.
//
// Every read is bounds-checked, so a truncated or damaged file is refused, never read past its
// end. The marker walk stops at the start of the scan (FF DA): the picture data that follows is
// never interpreted.
#include <QByteArray>
#include <QString>

struct ImageJpeg {
    int largeur = 0;             // pixels
    int hauteur = 0;             // pixels
    QString espaceCouleur;       // "DeviceGray", "DeviceRGB" or "DeviceCMYK"
    int bitsParComposante = 8;
    QString uniteDensite;        // "Dots", "Dots/inch (DPI)", "Dots/cm"; "" without a JFIF segment
    QByteArray donnees;          // the file's bytes
};

enum class ResultatJpeg { Lu, NonJpeg, MarqueursInvalides, DensiteInvalide };

struct LectureJpeg {
    ResultatJpeg resultat = ResultatJpeg::NonJpeg;
    ImageJpeg image;
    int uniteRefusee = 0;  // the density unit found, for DensiteInvalide
};

// Reads the file whole. A file of fewer than 250 bytes or that cannot be read is NonJpeg; a file
// that does not begin with FF D8 and end with FF D9, has no frame header before its scan, or whose
// frame has a component count other than 1, 3 or 4 is MarqueursInvalides.
LectureJpeg LitJpeg(const QString& chemin);

// The same on bytes already read.
LectureJpeg AnalyseJpeg(const QByteArray& octets);
