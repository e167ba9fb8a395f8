// The JPEG reader, alone and through the PDF writer: any bytes as a picture file. The reader
// never reads past the data; an accepted picture has a width and a height within 1 to 65535, a
// colour space, and its bytes as they are. Placed by the writer, an accepted picture becomes one
// image object holding those bytes and sizes, drawn on the page; a refused one leaves no trace.
// Input: one byte choosing the placed width and height, then the file.
#include "fuzz/Harnais.h"

#include "results/pdf/LecteurJpeg.h"
#include "results/pdf/daROZ.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray octets = OctetsDe(data + 1, size - 1);
    const LectureJpeg lecture = AnalyseJpeg(octets);
    if (lecture.resultat == ResultatJpeg::Lu) {
        const ImageJpeg& image = lecture.image;
        EXIGE(image.largeur >= 1 && image.largeur <= 65535);
        EXIGE(image.hauteur >= 1 && image.hauteur <= 65535);
        EXIGE(image.espaceCouleur == QLatin1String("DeviceGray") || image.espaceCouleur == QLatin1String("DeviceRGB")
              || image.espaceCouleur == QLatin1String("DeviceCMYK"));
        EXIGE(image.bitsParComposante == 8);
        EXIGE(image.donnees == octets);
        EXIGE(octets.size() >= 250);
    }
    const QString fichier = EcritFichierHarnais(QStringLiteral("image.jpg"), octets);
    const LectureJpeg duFichier = LitJpeg(fichier);
    EXIGE(duFichier.resultat == lecture.resultat);

    // Through the writer: measured, placed with a width and a height of 0 or not, written.
    const QString pdf = DossierHarnais() + QStringLiteral("image.pdf");
    QFile::remove(pdf);
    {
        daROZ d;
        d.PDFFileName(pdf);
        d.PDFSetUnit(0);
        d.PDFBeginDoc();
        const bool lu = lecture.resultat == ResultatJpeg::Lu;
        EXIGE(d.PDFImageWidth(fichier) == (lu ? lecture.image.largeur : 0));
        EXIGE(d.PDFImageHeight(fichier) == (lu ? lecture.image.hauteur : 0));
        const double largeur = (data[0] & 1) ? 0 : 50 + data[0];
        const double hauteur = (data[0] & 2) ? 0 : 30 + data[0];
        d.PDFImage(fichier, 10, 20, largeur, hauteur);
        d.PDFEndDoc();
        EXIGE(!d.PDFEchec());
    }
    QFile f(pdf);
    EXIGE(f.open(QIODevice::ReadOnly));
    const QByteArray ecrit = f.readAll();
    if (lecture.resultat == ResultatJpeg::Lu) {
        const ImageJpeg& image = lecture.image;
        EXIGE(ecrit.contains("/Width " + QByteArray::number(image.largeur) + "\r\n/Height "
                             + QByteArray::number(image.hauteur) + "\r\n/ColorSpace /" + image.espaceCouleur.toLatin1()));
        EXIGE(ecrit.contains("/Length " + QByteArray::number(octets.size()) + "\r\n/Name /ImgJPEG1>>\r\nstream\r\n" + octets
                             + "\r\nendstream\r\n"));
        EXIGE(ecrit.contains(" cm /ImgJPEG1 Do Q\r\n"));
    } else {
        EXIGE(!ecrit.contains("/ImgJPEG"));
    }
    return 0;
}
