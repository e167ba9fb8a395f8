#pragma once
// daROZ writes one PDF 1.5 document: pages drawn with the standard Type 1 fonts (texts and
// wrapped cells), lines, shapes, colours and JPEG pictures, with link annotations and bookmarks.
//
// Positions are in a user unit (point, millimetre or centimetre) from the top-left corner of the
// page; page sizes are in points. Text is written as Windows-1252 bytes, numbers with "." as the
// decimal point whatever the locale.
//
// Calling order, one document per instance:
//   1. document information (PDFTitle ... PDFProducer) and PDFFileName;
//   2. PDFLoadAfm with a folder of ".afm" files, page format, orientation and unit;
//   3. PDFBeginDoc, then drawing; before each further page PDFEndPage and PDFNewPage;
//   4. PDFEndDoc, which writes the rest and puts the file in place.
//
// A bad argument of a setter is reported in a message box (critical icon, title ending
// "daROZ 4.0") and replaced by the default that the message names. A failure of the document
// itself (file not created or not written, a font missing from the font table, an empty font
// table) puts the writer in a failed state with a French reason: from then on it writes nothing,
// PDFEndDoc leaves any earlier file of that name whole, and callers ask PDFEchec() before
// announcing success. The file is written under a temporary name and replaces the target only
// at PDFEndDoc.
#include "results/pdf/LecteurJpeg.h"
#include "results/pdf/MetriquesAfm.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QSaveFile;

class daROZ {
public:
    daROZ();
    ~daROZ();
    daROZ(const daROZ&) = delete;
    daROZ& operator=(const daROZ&) = delete;

    // Settings and document information.
    void PDFInit();
    void PDFPathConfiguration(const QString& dossier);
    void PDFLoadAfm(const QString& dossier);
    void PDFSetZoomMode(int mode);
    std::optional<int> PDFGetZoomMode() const { return zoom_; }
    void PDFUseThumbs(bool oui) { vignettes_ = oui; }
    void PDFUseOutlines(bool oui) { signets_ = oui; }
    void PDFSetLayoutMode(int mode);
    std::optional<int> PDFGetLayoutMode() const { return disposition_; }
    void PDFSetUnit(int code);
    QString PDFGetUnit() const;
    void PDFProducer(const QString& texte) { producteur_ = texte; }
    void PDFSubject(const QString& texte) { sujet_ = texte; }
    void PDFKeywords(const QString& texte) { motsCles_ = texte; }
    void PDFCreator(const QString& texte) { createur_ = texte; }
    void PDFAuthor(const QString& texte) { auteur_ = texte; }
    void PDFTitle(const QString& texte) { titre_ = texte; }
    void PDFFileName(const QString& chemin);
    QString PDFGetFileName() const { return nomFichier_; }
    void PDFConfirm(bool oui) { confirme_ = oui; }
    void PDFView(bool oui) { affiche_ = oui; }

    // Page sizes (points) of the current size entry, margins and position.
    void PDFOrientation(int code);
    void PDFFormatPage(int code);
    void PDFFormatPage(double largeur, double hauteur);
    void PDFPageHeight(double points) { format().hauteur = points; }
    double PDFGetPageHeight() const { return format().hauteur; }
    void PDFPageWidth(double points) { format().largeur = points; }
    double PDFGetPageWidth() const { return format().largeur; }
    void PDFSetLeftMargin(double valeur);
    double PDFGetLeftMargin() const { return margeGauche_; }
    void PDFSetRightMargin(double valeur);
    double PDFGetRightMargin() const { return margeDroite_; }
    void PDFSetTopMargin(double valeur);
    double PDFGetTopMargin() const { return margeHaut_; }
    void PDFSetBottomMargin(double valeur);
    double PDFGetBottomMargin() const { return margeBas_; }
    void PDFSetCellMargin(double valeur);
    double PDFGetCellMargin() const { return margeCellule_; }
    void PDFSetMargins(int gauche, int haut, int droite = -1, int bas = -1);
    int PDFGetX() const;
    int PDFGetY() const;
    int PDFPageNumber() const { return numeroPage_; }
    int PDFNbPage() const;

    // Document and pages.
    void PDFBeginDoc();
    void PDFEndPage();
    void PDFNewPage();
    void PDFEndDoc();

    // Fonts, texts, cells, links and bookmarks.
    double PDFGetStringWidth(const QString& texte, QString& police, int taille);
    double PDFGetStringWidth(const QString& texte, const QString& police, int taille);
    // Font codes 0 Helvetica, 1 Courier, 2 Times, 3 Symbol, 4 ZapfDingbats; style digits 1 italic,
    // 2 bold, 3 underline (the next text or cell only).
    void PDFSetFont(int police, int taille, int style);
    // An x or y of 0 stands for the current position; the left margin is added to x.
    void PDFTextOut(const QString& texte, double x = 0, double y = 0);
    void PDFSetRotation(double degres) { rotation_ = -degres; }
    double PDFTextHeight() const { return tailleFonte_ * k_; }
    void PDFSetAlignement(int code);  // 0 centre, 1 left, 2 right, 3 justified
    QString PDFGetAlignement() const;
    void PDFSetBorder(int code);  // 0 none, 1 frame, 2 top, 3 bottom, 4 left, 5 right, or digits
    void PDFSetFill(bool oui) { remplissage_ = oui; }
    // Wraps the text into lines of the cell's height, each drawn one cell margin left of x. Cells
    // carry no link: the argument is accepted and not used.
    void PDFCell(const QString& texte, double x, double y, double largeur, double hauteur,
                 const QString& lien = QString());
    // Draws the text underlined with a link over it, or marks the link of the picture, rectangle
    // or ellipse just drawn; an empty URL links to the text itself.
    void PDFLink(double x, double y, const QString& texte, const QString& url);
    // Level 0 is the top; a y of -1 stands for the current y. Written when PDFUseOutlines is set.
    void PDFSetBookmark(const QString& titre, int niveau = 0, double y = -1);

    // Colours: a number &HBBGGRR, a text "#RRGGBB" or red, green and blue.
    void PDFSetTextColor(double nombre);
    void PDFSetTextColor(const QString& texte);
    void PDFSetTextColor(const std::array<int, 3>& rvb);
    QString PDFGetTextColor() const { return QString::fromLatin1(couleurTexte_); }
    void PDFSetLineColor(double nombre);
    void PDFSetLineColor(const QString& texte);
    void PDFSetLineColor(const std::array<int, 3>& rvb);
    QString PDFGetLineColor() const { return QString::fromLatin1(couleurTrait_); }
    void PDFSetDrawColor(double nombre);
    void PDFSetDrawColor(const QString& texte);
    void PDFSetDrawColor(const std::array<int, 3>& rvb);
    QString PDFGetDrawColor() const { return QString::fromLatin1(couleurFond_); }

    // Lines, shapes and pictures.
    void PDFSetLineStyle(int code);  // 0 solid, 1 dashes, 2 dash-dot, 3 dash-dot-dot
    void PDFSetLineWidth(double largeur) { epaisseur_ = largeur; }
    void PDFSetDrawMode(int code);  // 0 stroke, 1 fill, 2 both
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawLineHor(double x, double y, double longueur);
    void PDFDrawLineVer(double x, double y, double longueur);
    void PDFDrawRectangle(double x, double y, double largeur, double hauteur, const QString& lien = QString());
    void PDFDrawPolygon(const QList<double>& coordonnees);
    void PDFDrawEllipse(double x, double y, double largeur, double hauteur = 0, const QString& lien = QString());
    // Pixel sizes of a JPEG picture; 0 after a message.
    double PDFImageWidth(const QString& fichier);
    double PDFImageHeight(const QString& fichier);
    // A JPEG picture, embedded as it is; a width or height of 0 keeps the proportions, both 0
    // draw one pixel to the point.
    void PDFImage(const QString& fichier, double x, double y, double largeur = 0, double hauteur = 0,
                  const QString& lien = QString());

    // The failed state: true once the document can no longer be written whole.
    bool PDFEchec() const { return !motifEchec_.isEmpty(); }
    QString PDFMotifEchec() const { return motifEchec_; }

private:
    struct Format {
        double largeur = 595.28;
        double hauteur = 841.89;
        QChar orientation = QLatin1Char('p');
    };
    struct Lien {
        double x, y, largeur, hauteur;
        QString url;
    };
    struct Signet {
        QString titre;
        int niveau = 0;
        double y = 0;
        int page = 1;
        int parent = -1;  // -1: the outline root
        int precedent = -1, suivant = -1, premier = -1, dernier = -1;
    };
    enum class Attente { Aucune, Rectangle, Ellipse };

    // Document (daROZ.cpp).
    Format& format() { return formats_[formatCourant_]; }
    const Format& format() const { return formats_[formatCourant_]; }
    const Format& formatPage(int page) const;
    double hauteurPage() const { return format().hauteur; }
    void echoue(const QString& motif);
    void ligne(const QByteArray& texte);
    int commenceObjet();
    void termineObjet(int numero);
    void ecritBloc(int numero);
    void ecritOctets(const QByteArray& octets);
    void echoueEcriture();
    void ouvreFlux();
    void fermeFlux();
    void ecritPages();
    void ecritRessources();
    void ecritPageObjets();
    void ecritCatalogue();
    void ecritXref();

    // Fonts, texts and cells (daROZTexte.cpp).
    void trace(const QByteArray& texte);  // one line of the page content
    const LargeursPolice* largeurs(const QString& police);
    QString policeEnUsage() const;
    double largeurTexte(const QString& texte);
    double largeurCaractere(QChar c);
    int ressourcePolice();
    QByteArray soulignement(const QString& texte, double x, double y, bool modeCellule);
    void ligneCellule(const QString& texte, double x, double y, double largeur, double hauteur, const QString& bord);
    void ecritPolices();
    QByteArray annotations(int page) const;
    void ecritSignets();
    void repartitLien(const QString& url, bool image, double x, double y);

    // Drawing (daROZDessin.cpp).
    void ecritImages();
    void traceCouleursForme();
    QByteArray point(double x, double y) const;
    QByteArray epaisseurTrait() const;
    void segment(const char* marqueur, double x1, double y1, double x2, double y2);
    void suitCouleurTrait();
    bool lisImage(const QString& fichier, ImageJpeg& image);

    // Settings.
    double k_ = 0;
    QList<Format> formats_;
    int formatCourant_ = 0;
    int margeGauche_ = 1, margeHaut_ = 1, margeDroite_ = 1, margeBas_ = 1;
    int margeCellule_ = 3;
    double x_ = 1, y_ = 1;
    std::optional<int> zoom_, disposition_;
    bool vignettes_ = false, signets_ = false;
    QString titre_, auteur_, sujet_, motsCles_, createur_, producteur_;
    bool confirme_ = false, affiche_ = false;
    QString nomFichier_;
    QString dossierPolices_;
    QStringList tablePolices_;
    QHash<QString, std::optional<LargeursPolice>> metriques_;
    QByteArray couleurTexte_ = "0 g", couleurTrait_ = "0 G", couleurFond_ = "0 g";
    double epaisseur_ = 0.567;
    QByteArray styleTrait_;
    QByteArray modeTrace_;
    QString police_;
    int tailleFonte_ = 0;
    bool italique_ = false, gras_ = false, souligne_ = false;
    double rotation_ = 0;
    double espacementMots_ = 0;
    QString alignement_;
    QString bordure_;
    bool remplissage_ = false;

    // Pending link object, left by the last picture, rectangle or ellipse for PDFLink.
    Attente attente_ = Attente::Aucune;
    QString texteAttente_;
    double largeurAttente_ = 0;
    bool imageAttente_ = false;
    double largeurImageAttente_ = 0, hauteurImageAttente_ = 0;

    // Document bookkeeping.
    enum class Etat { Configure, Ouvert, Termine };
    Etat etat_ = Etat::Configure;
    std::unique_ptr<QSaveFile> fichier_;
    QString motifEchec_;
    int numeroPage_ = 0;
    int objets_ = 0;
    int flux_ = 0;  // the content stream object of the page being drawn
    qint64 total_ = 0;
    QList<qint64> decalages_;  // entry n: the offset of object n; entry 0 unused
    QByteArray objet_;
    QByteArray contenu_;
    int objetPages_ = 0, objetRessources_ = 0, objetCatalogue_ = 0, racineSignets_ = 0;
    QList<int> objetsPolices_;
    QList<ImageJpeg> images_;
    QList<int> objetsImages_;
    QList<int> objetsPagesEcrits_;
    QList<QList<Lien>> liens_;  // per page, from page 1 at index 0
    QList<Signet> listeSignets_;
};
