// The document side of the PDF writer: settings, page sizes and units, the output file, the
// beginning and end of the document and its pages, and the objects that hold them together.
#include "daROZ.h"

#include "FormatsPdf.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "platform/Bureau.h"
#include "platform/Chemins.h"

#include <QDateTime>
#include <QSaveFile>

#include <algorithm>

namespace {

// Points per unit, with 72 points to the inch. k_ is always set from these same constants, which
// is why PDFGetUnit can compare it with == and still find the unit.
constexpr double kCentimetre = 72 / 2.54;
constexpr double kMillimetre = 72 / 25.4;
// Two bytes, and the cross-reference table counts on it: each of its entries must be exactly 20
// bytes long.
const QByteArray kFinLigne = QByteArrayLiteral("\r\n");

// With the default point, "Layout incorrect : " and "7" give "Layout incorrect : 7." on the first
// line and the second sentence below it.
QString Phrases(const QString& premiere, const QString& valeur, const QString& seconde, bool point = true)
{
    return premiere + valeur + (point ? QStringLiteral(".") : QString()) + QStringLiteral("\r\n") + seconde;
}

} // namespace

daROZ::daROZ()
{
    PDFInit();
}

daROZ::~daROZ() = default;

// The order matters here: the unit is set before the margins computed from it, and the drawing
// position after the margins it starts from.
void daROZ::PDFInit()
{
    if (dossierPolices_.isEmpty())
        dossierPolices_ = DossierAppli;
    if (!dossierPolices_.isEmpty())
        PDFLoadAfm(dossierPolices_);
    liens_.clear();
    souligne_ = gras_ = italique_ = false;
    k_ = kCentimetre;
    // 28.346 / 28.35 is just under 1 and rounds to 1, so all four margins start at 1. The cell
    // margin is 28.346 x 0.1 = 2.83, rounded to 3.
    const int margeDefaut = Arrondi(k_ / 28.35);
    PDFSetMargins(margeDefaut, margeDefaut, -1, -1);
    margeCellule_ = Arrondi(k_ * (margeDefaut / 10.0));
    epaisseur_ = 0.567;
    x_ = margeGauche_;
    y_ = margeHaut_;
    objet_.clear();
    contenu_.clear();
    couleurTrait_ = "0 G";
    couleurFond_ = "0 g";
    couleurTexte_ = "0 g";
    // One entry is needed from the start: PDFEndPage copies the last one, and formatPage limits
    // its index to the entries present.
    formats_ = {Format{}};
    formatCourant_ = 0;
    producteur_.clear();
    auteur_.clear();
    createur_.clear();
    motsCles_.clear();
    sujet_.clear();
}

void daROZ::echoue(const QString& motif)
{
    // The first reason is kept, because later failures are usually consequences of it.
    if (motifEchec_.isEmpty())
        motifEchec_ = motif;
}

// ---- settings ---------------------------------------------------------------------------------

void daROZ::PDFSetZoomMode(int mode)
{
    zoom_ = mode;
}

void daROZ::PDFSetLayoutMode(int mode)
{
    // Mode 3 is accepted, but ecritCatalogue writes no layout entry for it, which leaves the
    // choice to the reader program.
    if (mode < 0 || mode > 3) {
        SignaleErreurPdf(QStringLiteral("Layout Mode - "),
                         Phrases(QStringLiteral("Layout incorrect : "), QString::number(mode),
                                 QStringLiteral("Le Layout utilisé sera le layout simple.")));
        mode = 0;
    }
    disposition_ = mode;
}

void daROZ::PDFSetUnit(int code)
{
    switch (code) {
    case 0: k_ = 1; break;
    case 1: k_ = kMillimetre; break;
    case 2: k_ = kCentimetre; break;
    default:
        SignaleErreurPdf(QStringLiteral("Code Unité de Mesure - "),
                         Phrases(QStringLiteral("Code unité de mesure incorrect : "), QString::number(code),
                                 QStringLiteral("L'Unité de Mesure utilisée sera le centimètre.")));
        k_ = kCentimetre;
    }
}

QString daROZ::PDFGetUnit() const
{
    if (k_ == 1)
        return QStringLiteral("pt");
    if (k_ == kMillimetre)
        return QStringLiteral("mm");
    if (k_ == kCentimetre)
        return QStringLiteral("cm");
    return {};
}

void daROZ::PDFFileName(const QString& chemin)
{
    nomFichier_ = chemin;
    // Dropping a QSaveFile that was not committed discards its temporary file, so naming another
    // target abandons the first. With an empty path no file is open, and the first write records
    // the failure.
    fichier_.reset();
    if (chemin.isEmpty())
        return;
    // The document is written beside the target and renamed over it by PDFEndDoc, so a failed
    // export leaves the previous file whole.
    fichier_ = std::make_unique<QSaveFile>(CheminNatif(chemin));
    if (!fichier_->open(QIODevice::WriteOnly)) {
        // The error text belongs to the file object, so it is read before the object is released.
        echoue(QStringLiteral("Le fichier PDF %1 ne peut pas être créé : %2.").arg(chemin, fichier_->errorString()));
        fichier_.reset();
    }
}

// ---- page sizes, margins, position -------------------------------------------------------------

const daROZ::Format& daROZ::formatPage(int page) const
{
    // A page drawn without its own size entry takes the last one.
    return formats_[std::clamp(page - 1, 0, static_cast<int>(formats_.size()) - 1)];
}

void daROZ::PDFFormatPage(int code)
{
    static const double tailles[5][2] = {
        {595.28, 841.89}, {841.89, 1190.55}, {420.94, 595.28}, {612, 792}, {612, 1008}};
    if (code < 0 || code > 4) {
        SignaleErreurPdf(QStringLiteral("Format de Page - "),
                         Phrases(QStringLiteral("Code format de page incorrect : "), QString::number(code),
                                 QStringLiteral("Le Format de page utilisé sera le format A4.")));
        code = 0;
    }
    // Sizes are in points, portrait, whatever unit PDFSetUnit has chosen.
    PDFFormatPage(tailles[code][0], tailles[code][1]);
}

void daROZ::PDFFormatPage(double largeur, double hauteur)
{
    format().largeur = largeur;
    format().hauteur = hauteur;
}

void daROZ::PDFOrientation(int code)
{
    if (code != 0 && code != 1) {
        SignaleErreurPdf(QStringLiteral("Type d'Orientation de Page - "),
                         Phrases(QStringLiteral("Code orientation de page incorrect : "), QString::number(code),
                                 QStringLiteral("L'Orientation de la page sera le mode portrait.")));
        code = 1;
    }
    Format& f = format();
    // Both sides are rounded to whole points: 595.28 x 841.89 becomes 595 x 842, and landscape
    // stores 842 x 595. Landscape swaps whatever size is set, so the page size has to be chosen
    // first and in portrait.
    const int largeur = Arrondi(f.largeur);
    const int hauteur = Arrondi(f.hauteur);
    if (code == 1) {
        f.largeur = largeur;
        f.hauteur = hauteur;
        f.orientation = QLatin1Char('p');
    }
    else {
        f.largeur = hauteur;
        f.hauteur = largeur;
        f.orientation = QLatin1Char('l');
    }
}

void daROZ::PDFSetLeftMargin(double valeur) { margeGauche_ = Arrondi(valeur); }
void daROZ::PDFSetRightMargin(double valeur) { margeDroite_ = Arrondi(valeur); }
void daROZ::PDFSetTopMargin(double valeur) { margeHaut_ = Arrondi(valeur); }
void daROZ::PDFSetBottomMargin(double valeur) { margeBas_ = Arrondi(valeur); }
void daROZ::PDFSetCellMargin(double valeur) { margeCellule_ = Arrondi(valeur); }

// -1 asks for symmetry: margins of 2, 3, -1 and -1 give 2 on the right and 3 at the bottom.
void daROZ::PDFSetMargins(int gauche, int haut, int droite, int bas)
{
    margeGauche_ = gauche;
    margeHaut_ = haut;
    margeDroite_ = droite == -1 ? gauche : droite;
    margeBas_ = bas == -1 ? haut : bas;
}

int daROZ::PDFGetX() const { return Arrondi(x_); }
int daROZ::PDFGetY() const { return Arrondi(y_); }

int daROZ::PDFNbPage() const
{
    // The real number of pages is given only once the document is finished; while it is open the
    // answer is 1, whichever page is being drawn.
    switch (etat_) {
    case Etat::Configure: return -1;
    case Etat::Ouvert: return 1;
    case Etat::Termine: break;
    }
    return numeroPage_;
}

// ---- writing objects ---------------------------------------------------------------------------

void daROZ::ligne(const QByteArray& texte)
{
    // objet_ collects the PDF object being written, while contenu_ collects the drawing of the
    // current page. The two meet only in fermeFlux.
    objet_ += texte;
    objet_ += kFinLigne;
}

int daROZ::commenceObjet()
{
    // Objects are numbered from 1 in the order they are begun, and other methods compute numbers
    // ahead from that order.
    ++objets_;
    // A "%" starts a comment in a content stream, so these marks have no effect on the page they
    // end up in.
    contenu_ += "%DEBUT_OBJ/%\r\n";
    // Assigned, not appended: a block still waiting in objet_ would be lost, so each object must
    // be finished before the next is begun.
    objet_ = EntierPdf(objets_) + " 0 obj\r\n";
    return objets_;
}

void daROZ::termineObjet(int numero)
{
    ligne("endobj");
    contenu_ += "%FIN_OBJ/%\r\n";
    ecritBloc(numero);
}

void daROZ::ecritBloc(int numero)
{
    // Every block is followed by an empty line; offsets count the bytes exactly as written.
    objet_ += kFinLigne;
    // 0 marks the blocks that are not objects, the file header and the cross-reference table,
    // which need no offset.
    if (numero > 0) {
        if (decalages_.size() <= numero)
            decalages_.resize(numero + 1);
        // Recorded before total_ grows, so it is the position of the object's first byte. The
        // header "%PDF-1.5" with two line ends takes 12 bytes, which puts object 1 at offset 12.
        decalages_[numero] = total_;
    }
    total_ += objet_.size();
    ecritOctets(objet_);
    objet_.clear();
}

void daROZ::ecritOctets(const QByteArray& octets)
{
    // After the first failure nothing more is written; the document can still be built to its end,
    // and PDFEndDoc then drops the file.
    if (PDFEchec())
        return;
    if (!fichier_)
        echoue(nomFichier_.isEmpty() ? QStringLiteral("Aucun nom n'a été donné au fichier PDF.")
                                     : QStringLiteral("Le fichier PDF %1 n'a pas été créé.").arg(nomFichier_));
    else if (fichier_->write(octets) != octets.size())
        echoueEcriture();
}

void daROZ::echoueEcriture()
{
    // Reads the error from the open file, so it may be called only while fichier_ exists.
    echoue(QStringLiteral("Le fichier PDF %1 ne peut pas être écrit : %2.").arg(nomFichier_, fichier_->errorString()));
}

// ---- document and pages ------------------------------------------------------------------------

void daROZ::PDFBeginDoc()
{
    // A document is begun once: neither this method nor PDFEndDoc sets the state back to
    // Configure.
    if (etat_ != Etat::Configure)
        return;
    etat_ = Etat::Ouvert;
    numeroPage_ = 1;
    objets_ = 0;
    total_ = 0;
    decalages_.clear();
    objet_.clear();
    contenu_.clear();
    images_.clear();
    objetsPolices_.clear();
    objetsPagesEcrits_.clear();
    // One list of links for each page, with page 1 at index 0; PDFNewPage adds the next.
    liens_ = {QList<Lien>()};

    ligne("%PDF-1.5");
    ecritBloc(0);

    // This has to be the first object, because the trailer names it as "1 0 R". The properties are
    // written at once, so setting an author or a title after this point has no effect on the file.
    const int info = commenceObjet();
    ligne("<<");
    ligne("/Producer (" + ChaineInfoPdf(producteur_) + ")");
    ligne("/Author (" + ChaineInfoPdf(auteur_) + ")");
    ligne("/CreationDate (D:" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ")");
    ligne("/Creator (" + ChaineInfoPdf(createur_) + ")");
    ligne("/Keywords (" + ChaineInfoPdf(motsCles_) + ")");
    ligne("/Subject (" + ChaineInfoPdf(sujet_) + ")");
    ligne("/Title (" + ChaineInfoPdf(titre_) + ")");
    ligne("/ModDate ()");
    ligne(">>");
    termineObjet(info);

    ouvreFlux();
    contenu_.clear();  // page 1's stream holds only its drawing
}

void daROZ::ouvreFlux()
{
    // Page n's stream is object 2n and its length is 2n + 1: 2 and 3 for page 1, 4 and 5 for page
    // 2. ecritPageObjets relies on this, so no other object may be created while pages are being
    // drawn.
    flux_ = commenceObjet();
    // The length is not known until the drawing ends, so it is given as a reference to the object
    // that will follow.
    ligne("<< /Length " + EntierPdf(flux_ + 1) + " 0 R");
    ligne(" >>");
    ligne("stream");
}

void daROZ::fermeFlux()
{
    // The stream data is the page content exactly, its last CR LF included: its length is the
    // number of bytes between the line end of "stream" and "endstream".
    const qsizetype longueur = contenu_.size();
    objet_ += contenu_;
    contenu_.clear();
    ligne("endstream");
    termineObjet(flux_);
    // Must come directly after the stream, whose "/Length" already names this number.
    const int objetLongueur = commenceObjet();
    ligne(EntierPdf(longueur));
    termineObjet(objetLongueur);
}

void daROZ::PDFEndPage()
{
    // The next page starts with the size of the one just ended, and a size set from here on
    // changes only the copy. After the last page the extra entry is simply not used.
    formats_.append(formats_.last());
    formatCourant_ = static_cast<int>(formats_.size()) - 1;
}

void daROZ::PDFNewPage()
{
    // Page 1 is opened by PDFBeginDoc, so this serves from page 2 on. Closing the stream writes
    // the finished page out and empties contenu_ for the next.
    if (etat_ != Etat::Ouvert)
        return;
    x_ = margeGauche_;
    y_ = margeHaut_;
    ++numeroPage_;
    liens_.append(QList<Lien>());
    fermeFlux();
    ouvreFlux();
}

void daROZ::PDFEndDoc()
{
    if (etat_ != Etat::Ouvert)
        return;
    fermeFlux();
    etat_ = Etat::Termine;
    // The order is fixed. Fonts come before the resources that list their numbers, and Pages,
    // resources, pictures and page objects follow each other without a gap because ecritPages
    // computes their numbers in advance.
    ecritPolices();
    ecritPages();
    ecritRessources();
    ecritImages();
    ecritPageObjets();
    if (signets_ && !listeSignets_.isEmpty())
        ecritSignets();
    else
        racineSignets_ = 0;
    ecritCatalogue();
    ecritXref();
    ecritOctets("%%EOF\r\n");  // its own line end, with no empty line after it

    // The finished file replaces the target now; a failed one is dropped and the target kept.
    if (fichier_) {
        // cancelWriting makes commit discard the temporary file and return false. PDFEchec is
        // tested again after it so that this expected false is not reported as a new write error.
        if (PDFEchec())
            fichier_->cancelWriting();
        if (!fichier_->commit() && !PDFEchec())
            echoueEcriture();
        fichier_.reset();
    }
    if (PDFEchec())
        return;
    if (confirme_)
        AfficheMessage(QStringLiteral("Fichier PDF généré."), IconeMessage::Aucune,
                       QStringLiteral("Génération du Fichier PDF - daROZ 4.0"));
    if (affiche_)
        OuvreAvecProgrammeAssocie(CheminNatif(nomFichier_));
}

// ---- the objects written at the end ------------------------------------------------------------

void daROZ::ecritPages()
{
    const int pages = numeroPage_;
    objetPages_ = commenceObjet();
    // Pages, Resources, the pictures, then the page objects.
    const int premierePage = objetPages_ + 1 + static_cast<int>(images_.size()) + 1;
    ligne("<< /Type /Pages");
    ligne("/Kids [");
    for (int i = 0; i < pages; ++i)
        ligne(EntierPdf(premierePage + i) + " 0 R");
    ligne("]");
    ligne("/Count " + EntierPdf(pages));
    ligne(">>");
    termineObjet(objetPages_);
}

void daROZ::ecritRessources()
{
    objetRessources_ = commenceObjet();
    // The pictures are written right after this object, in list order, so their numbers are known
    // now.
    const int premiereImage = objetRessources_ + 1;
    ligne("<< /ProcSet [ /PDF /Text /ImageC]");
    ligne("/XObject << ");
    // The names count from 1: the first picture is "/ImgJPEG1" and the first font "/F1". Page
    // content has to use the same names.
    for (int i = 0; i < images_.size(); ++i)
        ligne("/ImgJPEG" + EntierPdf(i + 1) + " " + EntierPdf(premiereImage + i) + " 0 R");
    ligne(">>");
    ligne("/Font << ");
    for (int i = 0; i < objetsPolices_.size(); ++i)
        ligne("/F" + EntierPdf(i + 1) + " " + EntierPdf(objetsPolices_[i]) + " 0 R ");
    ligne(">>");
    ligne(">>");
    termineObjet(objetRessources_);
}

void daROZ::ecritPageObjets()
{
    for (int page = 1; page <= numeroPage_; ++page) {
        const int n = commenceObjet();
        // Kept for the catalogue, which opens the document on the first of them.
        objetsPagesEcrits_.append(n);
        const Format& f = formatPage(page);
        ligne("<< /Type /Page");
        ligne("/Parent " + EntierPdf(objetPages_) + " 0 R");
        ligne("/MediaBox [ 0 0 " + NombreCourtPdf(f.largeur) + " " + NombreCourtPdf(f.hauteur) + "]");
        ligne("/Resources " + EntierPdf(objetRessources_) + " 0 R");
        const QByteArray annots = annotations(page);
        if (!annots.isEmpty())
            ligne(annots);
        // Page 3 points to object 6: one information object comes first, then two objects for each
        // page.
        ligne("/Contents " + EntierPdf(2 * page) + " 0 R");
        ligne(">>");
        termineObjet(n);
    }
}

void daROZ::ecritCatalogue()
{
    objetCatalogue_ = commenceObjet();
    const QByteArray page1 = EntierPdf(objetsPagesEcrits_.value(0));
    ligne("<<");
    ligne("/Type /Catalog");
    ligne("/Pages " + EntierPdf(objetPages_) + " 0 R");
    // 0 fits the page, 1 fits its width and 2 shows actual size; a larger value is a percentage,
    // so 150 is written as the factor "1.50". Without a setting the page is fitted.
    const int zoom = zoom_.value_or(0);
    if (zoom == 0)
        ligne("/OpenAction [" + page1 + " 0 R /Fit]");
    else if (zoom == 1)
        ligne("/OpenAction [" + page1 + " 0 R /FitH null]");
    else if (zoom == 2)
        ligne("/OpenAction [" + page1 + " 0 R /XYZ null null 1]");
    else
        ligne("/OpenAction [" + page1 + " 0 R /XYZ null null " + NombrePdf(zoom / 100.0, 2) + "]");
    switch (disposition_.value_or(0)) {
    case 0: ligne("/PageLayout /SinglePage"); break;
    case 1: ligne("/PageLayout /OneColumn"); break;
    case 2: ligne("/PageLayout /TwoColumnLeft"); break;
    default: break;
    }
    // One page mode only: the outlines, when there are any, win over the thumbnails.
    if (racineSignets_ > 0) {
        ligne("/Outlines " + EntierPdf(racineSignets_) + " 0 R");
        ligne("/PageMode /UseOutlines");
    }
    else if (vignettes_)
        ligne("/PageMode /UseThumbs");
    ligne(">>");
    termineObjet(objetCatalogue_);
}

void daROZ::ecritXref()
{
    // Taken before the table is written, so it is the offset of the word "xref", which "startxref"
    // must give.
    const qint64 debut = total_;
    const int n = objets_;
    ligne("xref");
    // The table has one entry more than there are objects, because entry 0 is the required head of
    // the free list.
    ligne("0 " + EntierPdf(n + 1));
    ligne("0000000000 65535 f");
    // Ten digits, " 00000 n" and CR LF make the required 20 bytes: offset 12 is written
    // "0000000012 00000 n". Readers find an entry by multiplying, so the width may not vary.
    for (int i = 1; i <= n; ++i)
        ligne(QByteArray::number(decalages_.value(i)).rightJustified(10, '0') + " 00000 n");
    ligne("trailer");
    ligne("<< /Size " + EntierPdf(n + 1));
    ligne("/Root " + EntierPdf(objetCatalogue_) + " 0 R");
    ligne("/Info 1 0 R");
    ligne(">>");
    ligne("startxref");
    ligne(EntierPdf(debut));
    ecritBloc(0);
}
