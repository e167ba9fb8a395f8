// The drawing side of the PDF writer: colours, line style, width and draw mode, lines, shapes,
// and JPEG pictures embedded as they are.
#include "daROZ.h"

#include "FormatsPdf.h"
#include "core/Nombres.h"
#include "platform/Chemins.h"

#include <cmath>

namespace {

// The default members make black, which a rejected colour text falls back on through an empty Rvb.
struct Rvb {
    int rouge = 0, vert = 0, bleu = 0;
};

// A colour number in the order &HBBGGRR: red in the lowest byte.
Rvb RvbDeNombre(double nombre)
{
    // Clamping keeps the top byte within 255: a negative number gives black, one above 0xFFFFFF
    // gives white. For example 33023 (&H0080FF) gives red 255, green 128, blue 0.
    const qint64 n = std::clamp<qint64>(static_cast<qint64>(std::floor(nombre)), 0, 0xFFFFFF);
    return {static_cast<int>(n % 256), static_cast<int>(n / 256 % 256), static_cast<int>(n / 65536)};
}

Rvb RvbDeTexte(const QString& texte)
{
    if (!texte.startsWith(QLatin1Char('#'))) {
        SignaleErreurPdf(QStringLiteral("Couleur HTMl - "),
                         QStringLiteral("Code couleur HTMl invalide %1.\r\nLa couleur utilisée sera le noir.").arg(texte));
        return {};
    }
    // Taking the last six characters drops the "#" of a seven-character text: "#FF8000" gives 255,
    // 128, 0. A pair that is not hexadecimal counts as 0, because toInt returns 0 on failure, and
    // no message is shown for it.
    const QString chiffres = (QStringLiteral("000000") + texte).right(6);
    return {chiffres.mid(0, 2).toInt(nullptr, 16), chiffres.mid(2, 2).toInt(nullptr, 16),
            chiffres.mid(4, 2).toInt(nullptr, 16)};
}

Rvb RvbDeTableau(const std::array<int, 3>& rvb)
{
    // Each component is clamped on its own and without a message, so 300 becomes 255 and -5
    // becomes 0.
    return {std::clamp(rvb[0], 0, 255), std::clamp(rvb[1], 0, 255), std::clamp(rvb[2], 0, 255)};
}

// "r g b rg" for the text and fill colours, "r g b RG" for the line colour.
QByteArray Operateur(const Rvb& c, bool trait)
{
    // PDF colour components run from 0 to 1. The division is by 255.0 because an integer division
    // would turn all values below 255 into 0; 128 gives about 0.502.
    return NombrePdf(c.rouge / 255.0, 3) + " " + NombrePdf(c.vert / 255.0, 3) + " " + NombrePdf(c.bleu / 255.0, 3)
           + (trait ? " RG" : " rg");
}

const QString kImpossible = QStringLiteral("\r\nImpossible d'inclure l'image dans le fichier PDF.");

} // namespace

// ---- colours -----------------------------------------------------------------------------------

void daROZ::PDFSetTextColor(double nombre) { couleurTexte_ = Operateur(RvbDeNombre(nombre), false); }
// The colour setters only store a ready-made operator. Nothing reaches the page until a drawing
// method traces it, so a change affects what is drawn afterwards.
void daROZ::PDFSetTextColor(const QString& texte) { couleurTexte_ = Operateur(RvbDeTexte(texte), false); }
void daROZ::PDFSetTextColor(const std::array<int, 3>& rvb) { couleurTexte_ = Operateur(RvbDeTableau(rvb), false); }
void daROZ::PDFSetLineColor(double nombre) { couleurTrait_ = Operateur(RvbDeNombre(nombre), true); }
void daROZ::PDFSetLineColor(const QString& texte) { couleurTrait_ = Operateur(RvbDeTexte(texte), true); }
void daROZ::PDFSetLineColor(const std::array<int, 3>& rvb) { couleurTrait_ = Operateur(RvbDeTableau(rvb), true); }
void daROZ::PDFSetDrawColor(double nombre) { couleurFond_ = Operateur(RvbDeNombre(nombre), false); }
void daROZ::PDFSetDrawColor(const QString& texte) { couleurFond_ = Operateur(RvbDeTexte(texte), false); }
void daROZ::PDFSetDrawColor(const std::array<int, 3>& rvb) { couleurFond_ = Operateur(RvbDeTableau(rvb), false); }

// ---- line style, width and draw mode -----------------------------------------------------------

void daROZ::PDFSetLineStyle(int code)
{
    // Dash and gap lengths in user units, indexed by the style code. Entry 0 is empty and is not
    // read, since the solid style returns before the loop.
    static const QList<int> motifs[] = {{}, {16, 8}, {8, 7, 2, 7}, {8, 4, 2, 4, 2, 4}};
    if (code < 0 || code > 3) {
        SignaleErreurPdf(QStringLiteral("Style de Ligne - "),
                         QStringLiteral("Code style de ligne incorrect : %1.\r\nLe style de ligne utilisé sera pSolid.").arg(code));
        code = 0;
    }
    if (code == 0) {
        styleTrait_ = "[] 0 d";
        return;
    }
    // The lengths are scaled to points and rounded down: with k_ at 2.83, style 1 (16, 8) becomes
    // "[45 22 ] 0 d". k_ is read here, so the stored pattern does not follow a later change of
    // unit.
    QByteArrayList longueurs;
    for (int valeur : motifs[code])
        longueurs.append(EntierPdf(static_cast<qint64>(std::floor(valeur * k_))));
    styleTrait_ = "[" + longueurs.join(' ') + " ] 0 d";
}

void daROZ::PDFSetDrawMode(int code)
{
    // The stored text is an internal marker that the shape methods compare to choose their
    // painting operator: "D" fills, "DB" fills and strokes, and anything else, including the empty
    // text, strokes.
    switch (code) {
    case 0: modeTrace_ = ""; return;
    case 1: modeTrace_ = "D"; return;
    case 2: modeTrace_ = "DB"; return;
    default:
        SignaleErreurPdf(QStringLiteral("Objet Rectangle - "),
                         QStringLiteral("Code type de traçage incorrect : %1.\r\nLe type de traçage utilisé sera bordure et remplissage.")
                             .arg(code));
        modeTrace_ = "DB";
    }
}

void daROZ::traceCouleursForme()
{
    // Called before a path is begun, because PDF does not allow colour operators between the
    // construction of a path and its painting.
    if (modeTrace_ == "D")
        trace(couleurFond_);
    else if (modeTrace_ == "DB") {
        trace(couleurFond_);
        trace(couleurTrait_);
    }
    else
        trace(couleurTrait_);
}

QByteArray daROZ::point(double x, double y) const
{
    // PDF measures y upwards from the bottom of the page, hence the subtraction from the page
    // height. With k_ at 1 and a height of 841.89, y = 100 is written as 741.89.
    return NombrePdf(x * k_, 2) + " " + NombrePdf(hauteurPage() - y * k_, 2);
}

QByteArray daROZ::epaisseurTrait() const
{
    return NombrePdf(epaisseur_ * k_, 2) + " w";
}

// ---- lines -------------------------------------------------------------------------------------

void daROZ::segment(const char* marqueur, double x1, double y1, double x2, double y2)
{
    // A content stream treats "%" up to the line end as a comment, so the markers draw nothing.
    // Style, colour and width must precede "m", and as no q/Q surrounds them they stay in force
    // for what follows; each line or shape therefore sets its own again.
    trace(QByteArray("%DEBUT_") + marqueur + "/%");
    trace(styleTrait_);
    trace(couleurTrait_);
    trace(epaisseurTrait());
    trace(point(x1, y1) + " m");
    trace(point(x2, y2) + " l S");
    trace(QByteArray("%FIN_") + marqueur + "/%");
}

void daROZ::PDFDrawLine(double x1, double y1, double x2, double y2)
{
    segment("LN", x1, y1, x2, y2);
    // The position moves to the bottom-right corner of the box around the line, which need not be
    // one of its ends: from (50, 10) to (20, 40) it becomes (50, 40).
    x_ = std::max(x1, x2);
    y_ = std::max(y1, y2);
}

void daROZ::suitCouleurTrait()
{
    // The fill colour follows the line colour, in its fill form ("RG" becomes "rg", "G" "g").
    if (couleurTrait_.endsWith("RG"))
        couleurFond_ = couleurTrait_.chopped(2) + "rg";
    else
        couleurFond_ = couleurTrait_.chopped(1) + "g";
}

void daROZ::PDFDrawLineHor(double x, double y, double longueur)
{
    // This overwrites the colour given to PDFSetDrawColor and does not restore it, so a shape
    // filled later takes the line colour until the fill colour is set again.
    suitCouleurTrait();
    segment("LNH", x, y, x + longueur, y);
    x_ = x + longueur;
    y_ = y;
}

void daROZ::PDFDrawLineVer(double x, double y, double longueur)
{
    suitCouleurTrait();
    segment("LNV", x, y, x, y + longueur);
    x_ = x;
    y_ = y + longueur;
}

// ---- shapes ------------------------------------------------------------------------------------

void daROZ::PDFDrawRectangle(double x, double y, double largeur, double hauteur, const QString& lien)
{
    trace("%DEBUT_RECT/%");
    traceCouleursForme();
    trace(styleTrait_);
    trace(epaisseurTrait());
    // "f" fills, "B" fills and strokes, "s" closes and strokes. The "re" operator already yields a
    // closed path, so "B" needs no closing step.
    const char* peinture = modeTrace_ == "D" ? "f" : modeTrace_ == "DB" ? "B" : "s";
    // The rectangle starts at its top-left corner; the height is negated so that it extends down
    // the page.
    trace(NombrePdf(x * k_, 2) + " " + NombrePdf(hauteurPage() - y * k_, 2) + " " + NombrePdf(largeur * k_, 2) + " "
          + NombrePdf(-hauteur * k_, 2) + " re " + peinture);
    // The link's empty text is drawn in white; later texts keep their own colour.
    const QByteArray couleur = couleurTexte_;
    PDFSetTextColor(16777215.0);
    // The pending fields are set before repartitLien, whose arguments carry only the URL, the
    // picture flag and a position. attente_ is cleared afterwards so that the rectangle does not
    // stay pending.
    attente_ = Attente::Rectangle;
    texteAttente_ = QStringLiteral("LINK");
    largeurAttente_ = Arrondi(largeur);
    repartitLien(lien, false, std::floor(x + 5), std::floor(y + hauteur / 2));
    couleurTexte_ = couleur;
    trace("%FIN_RECT/%");
    attente_ = Attente::Aucune;
    x_ = x;
    y_ = y + hauteur;
}

void daROZ::PDFDrawPolygon(const QList<double>& coordonnees)
{
    // Without one full x, y pair there is no starting point, so nothing is drawn.
    if (coordonnees.size() < 2)
        return;
    traceCouleursForme();
    trace("%DEBUT_POLY/%");
    trace(styleTrait_);
    trace(epaisseurTrait());
    trace(point(coordonnees[0], coordonnees[1]) + " m");
    // Values are read in pairs; the bound i + 1 ignores an odd last value, so {0, 0, 10, 0, 10}
    // yields only two points.
    for (qsizetype i = 2; i + 1 < coordonnees.size(); i += 2)
        trace(point(coordonnees[i], coordonnees[i + 1]) + " l");
    // The explicit return to the first point matters for "B", which strokes without closing the
    // path. The current position is left unchanged.
    trace(point(coordonnees[0], coordonnees[1]) + " l");
    trace(modeTrace_ == "D" ? "h f" : modeTrace_ == "DB" ? "B" : "s");
    trace("%FIN_POLY/%");
}

void daROZ::PDFDrawEllipse(double x, double y, double largeur, double hauteur, const QString& lien)
{
    // A height of 0 asks for a circle of the given width.
    if (hauteur == 0)
        hauteur = largeur;
    const double a = largeur / 2, b = hauteur / 2;
    // Distance of the Bézier control points as a share of the half-axis, close to the usual 0.5523
    // for a quarter of an ellipse.
    const double f = 0.55;
    traceCouleursForme();
    trace(styleTrait_);
    trace(epaisseurTrait());
    trace(point(x, y + b) + " m");
    const auto courbe = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        trace(point(x1, y1) + " " + point(x2, y2) + " " + point(x3, y3) + " c");
    };
    // Four quarter curves, each starting where the last ended: left to top, right, bottom and
    // back. With x and y at 0 and a size of 100 by 60, the first leaves (0, 30) with controls (0,
    // 13.5) and (22.5, 0) and reaches (50, 0).
    courbe(x, y + b - f * b, x + a - f * a, y, x + a, y);
    courbe(x + a + f * a, y, x + largeur, y + b - f * b, x + largeur, y + b);
    courbe(x + largeur, y + b + f * b, x + a + f * a, y + hauteur, x + a, y + hauteur);
    courbe(x + a - f * a, y + hauteur, x, y + b + f * b, x, y + b);
    trace(modeTrace_ == "D" ? "h f" : modeTrace_ == "DB" ? "B" : "s");
    const QByteArray couleur = couleurTexte_;
    PDFSetTextColor(16777215.0);
    attente_ = Attente::Ellipse;
    texteAttente_ = QStringLiteral("LINK");
    repartitLien(lien, false, std::floor(x - a), std::floor(y + b - f * b));
    couleurTexte_ = couleur;
    attente_ = Attente::Aucune;
    x_ = x;
    // The position ends at the left end of the horizontal axis, halfway down the shape, and not at
    // its bottom as after a rectangle.
    y_ = y + b;
}

// ---- pictures ----------------------------------------------------------------------------------

bool daROZ::lisImage(const QString& fichier, ImageJpeg& image)
{
    const QString sujet = QStringLiteral("Fichier Image - ");
    // The name is checked before the file is read. Each refusal shows its own message and leaves
    // the caller's image untouched; it is filled only when the result is Lu.
    if (!fichier.contains(QLatin1Char('.'))) {
        SignaleErreurPdf(sujet, QStringLiteral("Le fichier image %1 ne possède pas d'extension.").arg(fichier) + kImpossible);
        return false;
    }
    if (!fichier.endsWith(QLatin1String("jpg")) && !fichier.endsWith(QLatin1String("jpeg"))) {
        SignaleErreurPdf(sujet, QStringLiteral("Format d'image non supportée.\r\nSeule les images de types JPG sont supportées.")
                                    + kImpossible);
        return false;
    }
    const LectureJpeg lecture = LitJpeg(CheminNatif(fichier));
    switch (lecture.resultat) {
    case ResultatJpeg::Lu:
        image = lecture.image;
        return true;
    case ResultatJpeg::NonJpeg:
        SignaleErreurPdf(sujet, QStringLiteral("Fichier image non JPEG.") + kImpossible);
        return false;
    case ResultatJpeg::MarqueursInvalides:
        SignaleErreurPdf(sujet, QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.") + kImpossible);
        return false;
    case ResultatJpeg::DensiteInvalide:
        SignaleErreurPdf(sujet, QStringLiteral("Erreur de résolution d'image , l'Opcode est %1Les Opcodes valides sont  0, 1, 2.")
                                        .arg(lecture.uniteRefusee)
                                    + kImpossible);
        return false;
    }
    return false;
}

double daROZ::PDFImageWidth(const QString& fichier)
{
    ImageJpeg image;
    // The picture goes into a local variable and not into images_, so asking for its size does not
    // embed it.
    return lisImage(fichier, image) ? image.largeur : 0;
}

double daROZ::PDFImageHeight(const QString& fichier)
{
    ImageJpeg image;
    return lisImage(fichier, image) ? image.hauteur : 0;
}

void daROZ::PDFImage(const QString& fichier, double x, double y, double largeur, double hauteur, const QString& lien)
{
    ImageJpeg image;
    if (!lisImage(fichier, image))
        return;
    if (largeur == 0 && hauteur == 0) {
        // Dividing by k_ cancels the later multiplication, so 300 pixels are written as 300 points
        // whatever the unit.
        largeur = image.largeur / k_;
        hauteur = image.hauteur / k_;
    }
    else if (largeur == 0)
        largeur = hauteur * image.largeur / image.hauteur;
    else if (hauteur == 0)
        hauteur = largeur * image.hauteur / image.largeur;
    // Appended before drawing because the new size of the list is the picture's number in
    // /ImgJPEG, the same number ecritImages writes as i + 1. A picture drawn twice is therefore
    // stored twice; reordering or removing entries would break the names.
    images_.append(image);
    trace("q");
    // PDF draws a picture in a unit square whose origin is bottom-left, so the matrix scales it
    // and places its lower edge, at y + hauteur. The q and Q around it keep this matrix from
    // affecting later drawing.
    trace(NombrePdf(largeur * k_, 2) + " 0 0 " + NombrePdf(hauteur * k_, 2) + " " + NombrePdf(x * k_, 2) + " "
          + NombrePdf(hauteurPage() - (y + hauteur) * k_, 2) + " cm /ImgJPEG" + EntierPdf(images_.size()) + " Do Q");
    largeurImageAttente_ = largeur;
    hauteurImageAttente_ = hauteur;
    repartitLien(lien, true, x, y);
    x_ = (x + largeur) * k_;
    y_ = (y + hauteur) * k_;
}

void daROZ::ecritImages()
{
    for (int i = 0; i < images_.size(); ++i) {
        const ImageJpeg& image = images_[i];
        const int n = commenceObjet();
        ligne("<</Type /XObject");
        ligne("/Subtype /Image");
        // DCTDecode is the PDF filter for JPEG data, which lets the file's bytes be stored without
        // decoding them here.
        ligne("/Filter [/DCTDecode ]");
        ligne("/Width " + EntierPdf(image.largeur));
        ligne("/Height " + EntierPdf(image.hauteur));
        ligne("/ColorSpace /" + image.espaceCouleur.toLatin1());
        ligne("/BitsPerComponent " + EntierPdf(image.bitsParComposante));
        // The length counts the picture's bytes alone, not the line end that follows them before
        // "endstream".
        ligne("/Length " + EntierPdf(image.donnees.size()));
        ligne("/Name /ImgJPEG" + EntierPdf(i + 1) + ">>");
        ligne("stream");
        ligne(image.donnees);  // the file's bytes as they are, then the line end before "endstream"
        ligne("endstream");
        termineObjet(n);
    }
}
