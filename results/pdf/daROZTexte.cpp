// The text side of the PDF writer: the font table and its metrics, texts, wrapped cells, link
// annotations, bookmarks and the outline tree.
#include "daROZ.h"

#include "FormatsPdf.h"
#include "core/Nombres.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QDir>

#include <cmath>

namespace {

const char* const kFamilles[] = {"Helvetica", "Courier", "Times", "Symbol", "ZapfDingbats"};

// The Windows-1252 code of a character as the file writes it ("?" when the code page lacks it).
int Code(QChar c)
{
    const int code = CodeWindows1252(c);
    return code < 0 ? '?' : code;
}

bool EstPoliceSymboles(const QString& police)
{
    return police.startsWith(QLatin1String("Symbol")) || police.startsWith(QLatin1String("ZapfDingbats"));
}

} // namespace

// The CRLF does more than lay out the stream: in PDF a "%" starts a comment that runs to the end
// of the line, so without the break the "%DEBUT_…" and "%FIN_…" markers would swallow the
// operators traced after them.
void daROZ::trace(const QByteArray& texte)
{
    contenu_ += texte;
    contenu_ += "\r\n";
}

// ---- font table and metrics --------------------------------------------------------------------

void daROZ::PDFPathConfiguration(const QString& dossier)
{
    // Widths are cached by font name alone, so a new folder has to empty the cache or the old
    // folder's figures would go on being used.
    dossierPolices_ = dossier;
    metriques_.clear();
}

// Fills the font table from the .afm names, dropping the four characters of the extension in
// either case: "Helvetica-Bold.AFM" gives "Helvetica-Bold". A folder without such files changes
// nothing: the former table, folder and widths stay in use. Texts already written refer to fonts
// by their rank in this table, so load it before the first text.
void daROZ::PDFLoadAfm(const QString& dossier)
{
    QStringList noms;
    const QStringList fichiers = QDir(CheminNatif(dossier)).entryList(QDir::Files, QDir::Name);
    for (const QString& fichier : fichiers)
        if (fichier.endsWith(QLatin1String(".afm"), Qt::CaseInsensitive))
            noms.append(fichier.chopped(4));
    if (noms.isEmpty())
        return;
    // By name, so that "/F" numbers do not depend on the listing order of the file system.
    noms.sort();
    tablePolices_ = noms;
    dossierPolices_ = dossier;
    metriques_.clear();
}

const LargeursPolice* daROZ::largeurs(const QString& police)
{
    // Each font file is read once; its widths are kept for the life of the writer.
    auto it = metriques_.find(police);
    if (it == metriques_.end()) {
        const QString chemin = ResoutSansCasse(AvecSeparateurFinal(CheminNatif(dossierPolices_)) + police + QStringLiteral(".afm"));
        // A failed read is stored too, as an empty optional, so the file is not tried again until
        // the cache is cleared. The pointer returned below leads into the cache: use it before
        // another call can insert or clear entries.
        it = metriques_.insert(police, LitMetriquesAfm(chemin));
    }
    return it->has_value() ? &**it : nullptr;
}

double daROZ::PDFGetStringWidth(const QString& texte, QString& police, int taille)
{
    if (police.isEmpty())
        police = police_;
    const LargeursPolice* l = largeurs(police);
    if (!l)
        return 0;
    qint64 somme = 0;
    for (QChar c : texte)
        somme += (*l)[Code(c)];
    return static_cast<double>(somme) * taille / 1000.0;
}

double daROZ::PDFGetStringWidth(const QString& texte, const QString& police, int taille)
{
    // The copy takes the name that the other overload may fill in, leaving the caller's untouched.
    QString nom = police;
    return PDFGetStringWidth(texte, nom, taille);
}

QString daROZ::policeEnUsage() const
{
    // Before any PDFSetFont texts are written with the first font of the table: they measure with it.
    return police_.isEmpty() ? tablePolices_.value(0) : police_;
}

double daROZ::largeurTexte(const QString& texte)
{
    return PDFGetStringWidth(texte, policeEnUsage(), tailleFonte_);
}

double daROZ::largeurCaractere(QChar c)
{
    // Goes straight to the cached widths instead of building a one-character string, as PDFCell
    // asks once for every character it measures.
    const LargeursPolice* l = largeurs(policeEnUsage());
    return l ? (*l)[Code(c)] * tailleFonte_ / 1000.0 : 0;
}

// Builds the font name that ressourcePolice later looks up in the table; nothing is checked
// against the table here. The style is read as a set of decimal digits, 1 for italic, 2 for bold
// and 3 for underline, in any order: style 12 with family 2 gives "Times-BoldItalic", and style 13
// with family 0 gives "Helvetica-Oblique", underlined.
void daROZ::PDFSetFont(int police, int taille, int style)
{
    if (police < 0 || police > 4) {
        SignaleErreurPdf(QStringLiteral("Nom de Font - "),
                         QStringLiteral("Nom de font incorrecte : %1.\r\nLa font utilisée sera Times New Roman non gras , non italique.")
                             .arg(police));
        italique_ = gras_ = false;
        police_ = QStringLiteral("Times-Roman");
        tailleFonte_ = taille;
        return;
    }
    const QString chiffres = QString::number(style);
    italique_ = chiffres.contains(QLatin1Char('1'));
    gras_ = chiffres.contains(QLatin1Char('2'));
    // Underlining is only switched on here. A style without the 3 leaves an earlier request
    // standing until a text, cell or link has been written and clears it.
    if (chiffres.contains(QLatin1Char('3')))
        souligne_ = true;
    const QString famille = QLatin1String(kFamilles[police]);
    // Times names its slanted faces Italic where the other families say Oblique, and its plain
    // face is "Times-Roman", not the bare family name.
    const bool times = police == 2;
    if (italique_ && gras_)
        police_ = famille + (times ? QStringLiteral("-BoldItalic") : QStringLiteral("-BoldOblique"));
    else if (italique_)
        police_ = famille + (times ? QStringLiteral("-Italic") : QStringLiteral("-Oblique"));
    else if (gras_)
        police_ = famille + QStringLiteral("-Bold");
    else
        police_ = times ? QStringLiteral("Times-Roman") : famille;
    tailleFonte_ = taille;
}

// Gives the number that follows "/F" in the content, the font's rank in the table counted from 1.
// It must agree with the names ecritPolices declares. 0 means the document has just been marked as
// failed, so callers test PDFEchec before tracing anything.
int daROZ::ressourcePolice()
{
    // A font the file does not declare would leave the text without a font: the document fails
    // rather than name a resource that does not exist.
    if (tablePolices_.isEmpty()) {
        echoue(QStringLiteral("Aucune police : le dossier %1 ne contient aucun fichier de métriques (.afm).")
                   .arg(dossierPolices_));
        return 0;
    }
    // The first font of the table, the same one policeEnUsage measures with, so that widths and
    // drawn text agree.
    if (police_.isEmpty())
        return 1;
    // indexOf gives -1 for an unknown font, which the + 1 turns into the 0 tested below.
    const int r = static_cast<int>(tablePolices_.indexOf(police_)) + 1;
    if (r == 0)
        echoue(QStringLiteral("La police %1 est absente de la table des polices.").arg(police_));
    return r;
}

// Writes one object per font, in table order, so that entry i of objetsPolices_ is the object of
// "/F" i + 1. The table must not have changed since the texts were traced, or their numbers would
// name other fonts.
void daROZ::ecritPolices()
{
    for (int i = 0; i < tablePolices_.size(); ++i) {
        const int n = commenceObjet();
        objetsPolices_.append(n);
        ligne("<< /Type /Font");
        ligne("/Subtype /Type1");
        ligne("/Name /F" + EntierPdf(i + 1));
        ligne("/BaseFont /" + tablePolices_[i].toLatin1());
        // Symbol and ZapfDingbats keep their own encoding: under WinAnsi their codes would name
        // glyphs they do not have.
        if (!EstPoliceSymboles(tablePolices_[i]))
            ligne("/Encoding /WinAnsiEncoding");
        ligne(">>");
        termineObjet(n);
    }
}

// ---- texts ---------------------------------------------------------------------------------------

QByteArray daROZ::soulignement(const QString& texte, double x, double y, bool modeCellule)
{
    const double haut = std::round(largeurTexte(QStringLiteral("up")));
    const int espaces = static_cast<int>(texte.count(QLatin1Char(' ')));
    // The text's width already holds its spaces; justified lines widen each space.
    double largeur = largeurTexte(texte) + espacementMots_ * espaces;
    if (espacementMots_ != 0)
        largeur -= (espaces + 1) * margeCellule_;
    // The thickness is 0.2 % of the length, and negative so that the rectangle grows downwards
    // from its y: a line of 200 points is 0.4 thick.
    const double epaisseur = -0.002 * largeur;
    double gauche, bas;
    if (modeCellule) {
        gauche = x;
        bas = y - 3;
        largeur -= margeCellule_;
    }
    else {
        gauche = Arrondi(x + margeGauche_ * k_);
        // At size 12, if "up" rounds to 13 points, the third term is 13 / 1000 * 12 = 0.156. With
        // y at 100 on a page 842 high the line then lies at about 740.16, just under the baseline
        // at 742.
        bas = hauteurPage() - y + haut / 1000 * tailleFonte_ - 2;
    }
    return NombrePdf(gauche, 2) + " " + NombrePdf(bas, 2) + " " + NombrePdf(largeur, 2) + " "
           + NombrePdf(epaisseur, 2) + " re f";
}

// Writes one line of text whose baseline is y below the top of the page. An x or y of 0 stands for
// the position left by the text or cell before, so it can't be used to ask for the edge itself.
// Rotation and underlining serve for one text and are then reset.
void daROZ::PDFTextOut(const QString& texte, double x, double y)
{
    // Comes before any tracing, so a document that has failed receives no half-written text.
    const int r = ressourcePolice();
    if (PDFEchec())
        return;
    if (x == 0)
        x = x_;
    if (y == 0)
        y = y_;
    // The default size is stored, not just used here: later texts, cells and measurements keep it.
    // It has to be set before the underline is measured.
    if (tailleFonte_ == 0)
        tailleFonte_ = 10;
    const double h = hauteurPage();
    // The q here and the Q at the end enclose the text colour, so that it does not leak into what
    // is drawn next.
    trace("q " + couleurTexte_ + " ");
    // Built before BT but traced after ET, because path operators are not allowed inside a text
    // object. It still comes before Q, so it is filled in the text colour.
    const QByteArray trait = souligne_ ? soulignement(texte, x * k_, y * k_, false) : QByteArray();
    trace("%DEBUT_TEXT/%");
    trace("BT");
    if (rotation_ != 0) {
        const double angle = rotation_ * 3.1416 / 180;
        const double c = std::cos(angle), s = std::sin(angle);
        // With this order of signs a positive angle turns the text clockwise: 90 degrees gives
        // roughly 0 -1 1 0, a text running down the page. The matrix takes x as it is, while the
        // unrotated branch adds the left margin.
        trace(NombrePdf(c, 5) + " " + NombrePdf(-s, 5) + " " + NombrePdf(s, 5) + " " + NombrePdf(c, 5) + " "
              + NombrePdf(x * k_, 2) + " " + NombrePdf(h - y * k_, 2) + " Tm");
        rotation_ = 0;
    }
    else
        trace(NombrePdf((x + margeGauche_) * k_, 2) + " " + NombrePdf(h - y * k_, 2) + " Td");
    trace("/F" + EntierPdf(r) + " " + NombrePdf(tailleFonte_, 2) + " Tf");
    trace("(" + ChainePdf(texte) + ") Tj");
    trace("ET");
    if (!trait.isEmpty())
        trace(trait);
    trace("Q");
    trace("%FIN_TEXT/%");
    souligne_ = false;
    x_ = x + largeurTexte(texte);
    y_ = y + tailleFonte_;
}

// ---- cells -------------------------------------------------------------------------------------

void daROZ::PDFSetAlignement(int code)
{
    switch (code) {
    case 0: alignement_ = QStringLiteral("C"); break;
    case 1: alignement_ = QStringLiteral("L"); break;
    case 2: alignement_ = QStringLiteral("R"); break;
    case 3: alignement_ = QStringLiteral("FJ"); break;
    default:
        SignaleErreurPdf(QStringLiteral("Code Alignement de Cellule - "),
                         QStringLiteral("Code alignement incorrect : %1.\r\nL'alignement utilisé sera l'alignement à gauche.")
                             .arg(code));
        alignement_ = QStringLiteral("L");
    }
}

// Justified text and an alignment not yet set both answer "Left".
QString daROZ::PDFGetAlignement() const
{
    if (alignement_ == QLatin1String("C"))
        return QStringLiteral("Center");
    if (alignement_ == QLatin1String("R"))
        return QStringLiteral("Right");
    return QStringLiteral("Left");
}

void daROZ::PDFSetBorder(int code)
{
    switch (code) {
    case 0: bordure_ = QStringLiteral("0"); return;
    case 1: bordure_ = QStringLiteral("1"); return;
    case 2: bordure_ = QStringLiteral("T"); return;
    case 3: bordure_ = QStringLiteral("B"); return;
    case 4: bordure_ = QStringLiteral("L"); return;
    case 5: bordure_ = QStringLiteral("R"); return;
    default: break;
    }
    // Other codes are read as a set of digits, each naming a side: 45 gives "LR" and 2345 gives
    // "LRTB". The letters follow the order of the table, not that of the digits. A code without
    // any digit from 2 to 5 leaves the border empty, which draws no side.
    const QString chiffres = QString::number(code);
    bordure_.clear();
    const char* const lettres[][2] = {{"4", "L"}, {"5", "R"}, {"2", "T"}, {"3", "B"}};
    for (const auto& l : lettres)
        if (chiffres.contains(QLatin1String(l[0])))
            bordure_ += QLatin1String(l[1]);
}

namespace {

// The border code of one line of a cell: the full frame and letter codes give the left and right
// sides to every line, the top to the first line and the bottom to the last; "0" draws nothing.
QString CodeLigneCellule(const QString& bord, bool premiere, bool derniere)
{
    if (bord == QLatin1String("0"))
        return derniere ? QStringLiteral("0") : QString();
    const QString lettres = bord == QLatin1String("1") ? QStringLiteral("LRTB") : bord.toUpper();
    QString code;
    if (lettres.contains(QLatin1Char('L')))
        code += QLatin1Char('L');
    if (lettres.contains(QLatin1Char('R')))
        code += QLatin1Char('R');
    if (premiere && lettres.contains(QLatin1Char('T')))
        code += QLatin1Char('T');
    if (derniere && lettres.contains(QLatin1Char('B')))
        code += QLatin1Char('B');
    return code;
}

} // namespace

// Breaks the text greedily into lines and lets ligneCellule draw each one. The height is that of
// one line, so three lines of 5 starting at 10 stand at 10, 15 and 20 and leave y_ at 25. An empty
// text still draws one line with its border.
void daROZ::PDFCell(const QString& texte, double x, double y, double largeur, double hauteur, const QString&)
{
    ressourcePolice();
    if (PDFEchec())
        return;
    if (tailleFonte_ == 0)
        tailleFonte_ = 10;
    // Taken before the first line is drawn, because ligneCellule sets bordure_ back to "0". The
    // border therefore holds for one cell and must be set again for the next.
    const QString bord = bordure_;
    // The cell margin is in points: a line stands one margin left of x, in any unit.
    const double marge = margeCellule_ / k_;
    // The width available to the text in points (the text starts two margins into the frame),
    // against which the widths of the characters, rounded at every character, are added up.
    const double seuil = largeur * k_ - 2 * margeCellule_;
    trace("%DEBUT_CELL/%");
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    qsizetype espace = -1;
    int cumul = 0;
    double yLigne = y;
    bool premiere = true;
    qsizetype i = 0;
    while (i < n) {
        if (texte[i] == QLatin1Char(' '))
            espace = i;
        cumul = Arrondi(cumul + largeurCaractere(texte[i]));
        if (cumul <= seuil) {
            ++i;
            continue;
        }
        qsizetype suite;
        // Without a space in the line the word itself is cut. With characters 5 points wide and 22
        // available, "abcdef" gives "abcd" and "ef", while "abc def" goes to the branch below and
        // gives "abc" and "def".
        if (espace < 0) {
            // A line holds at least one character; the one that overflowed starts the next line.
            const qsizetype coupure = i == debut ? i + 1 : i;
            ligneCellule(texte.mid(debut, coupure - debut), x, yLigne, largeur, hauteur,
                         CodeLigneCellule(bord, premiere, false));
            suite = coupure;
        }
        else {
            ligneCellule(texte.mid(debut, espace - debut), x - marge, yLigne, largeur, hauteur,
                         CodeLigneCellule(bord, premiere, false));
            // The space at the break is dropped. Characters read beyond it are measured again as
            // part of the next line.
            suite = espace + 1;
        }
        // ligneCellule has left y_ at the bottom of the line it drew.
        yLigne = y_;
        premiere = false;
        espace = -1;
        cumul = 0;
        debut = i = suite;
    }
    // What is left is the last line, the one that receives the bottom border.
    ligneCellule(texte.mid(debut), x - marge, yLigne, largeur, hauteur, CodeLigneCellule(bord, premiere, true));
    souligne_ = false;
    if (alignement_ == QLatin1String("FJ")) {
        // The word spacing was set outside the q and Q of the lines, so it would stretch later
        // texts unless put back. The member is cleared as well because soulignement reads it.
        trace("0 Tw");
        espacementMots_ = 0;
    }
    trace("%FIN_CELL/%");
}

// Draws one line of a cell: colours, background and borders first, then the text over them. The
// arguments are in the user's unit with y counted from the top; multiplying by k and subtracting
// from H gives PDF points from the bottom. On leaving, x_ and y_ hold the lower right corner, from
// which PDFCell places the next line.
void daROZ::ligneCellule(const QString& t, double x, double y, double w, double h, const QString& code)
{
    const double k = k_;
    const double H = hauteurPage();
    const int cm = margeCellule_;
    const int sz = tailleFonte_;
    const auto point = [](double px, double py) { return NombrePdf(px, 2) + " " + NombrePdf(py, 2); };

    // Two lines: joined, the two colour operators would form one unknown operator.
    trace(couleurTrait_);
    trace(couleurFond_);
    QByteArray cadre;
    if (remplissage_ || code == QLatin1String("1")) {
        // PDF painting operators: B fills and strokes, f only fills, S only strokes. With separate
        // side letters the background is filled alone and the sides are stroked one by one below.
        const char* peinture = remplissage_ ? (code == QLatin1String("1") ? "B" : "f") : "S";
        cadre = point(x * k, H - y * k) + " " + point(w * k, -h * k) + " re " + peinture + "\r";
    }
    if (code != QLatin1String("0") && code != QLatin1String("1")) {
        trace(NombrePdf(epaisseur_ * k, 2) + " w");
        const QString lettres = code.toUpper();
        if (lettres.contains(QLatin1Char('L')))
            cadre += point(x * k, H - y * k) + " m " + point(x * k, H - (y + h) * k) + " l S\r";
        if (lettres.contains(QLatin1Char('T')))
            cadre += point(x * k, H - y * k) + " m " + point((x + w) * k, H - y * k) + " l S \r";
        if (lettres.contains(QLatin1Char('R')))
            cadre += point((x + w) * k, H - y * k) + " m " + point((x + w) * k, H - (y + h) * k) + " l S \r";
        if (lettres.contains(QLatin1Char('B')))
            cadre += point(x * k, H - (y + h) * k) + " m " + point((x + w) * k, H - (y + h) * k) + " l S \r";
    }
    bordure_ = QStringLiteral("0");

    if (alignement_.isEmpty())
        alignement_ = QStringLiteral("L");
    const double largeurT = largeurTexte(t);
    double decalage = 2 * cm;
    if (alignement_ == QLatin1String("R"))
        decalage = Arrondi(w * k - cm - Arrondi(largeurT));
    else if (alignement_ == QLatin1String("C"))
        decalage = Arrondi((w * k - Arrondi(largeurT)) / 2);
    else if (alignement_ == QLatin1String("FJ")) {
        const int espaces = static_cast<int>(t.count(QLatin1Char(' ')));
        // Shares the room left among the spaces: 200 points wide, 4 spaces, a margin of 3 and a
        // text of 150 give (200 - 15 - 150) / 4 = 8.75 for each. Without a space the divisor is 1,
        // which avoids dividing by zero, and the spacing then has nothing to act on.
        espacementMots_ = (w * k - (espaces + 1) * cm - largeurT) / (espaces > 0 ? espaces : 1);
        trace(NombrePdf(espacementMots_, 3) + " Tw");  // already in points
    }
    if (!cadre.isEmpty())
        trace(cadre);
    const double xTexte = x * k + decalage;
    const double yTexte = H - (y * k + h * k / 2 + 0.3 * sz);
    trace("q " + couleurTexte_ + " ");
    if (souligne_)
        trace(soulignement(t, xTexte, yTexte, true));
    trace("BT");
    trace("/F" + EntierPdf(ressourcePolice()) + " " + EntierPdf(sz) + " Tf");
    trace(point(xTexte, yTexte) + " Td");
    trace("(" + ChainePdf(t) + ") Tj");
    trace("ET");
    trace("Q");
    x_ = x + w;
    y_ = y + h;
}

// ---- links -------------------------------------------------------------------------------------

void daROZ::PDFLink(double x, double y, const QString& texte, const QString& url)
{
    trace("%DEBUT_LINK/%");
    souligne_ = true;
    double largeur = 0;
    double hauteur = 0;
    if (imageAttente_ || attente_ != Attente::Aucune) {
        // The linked object is already drawn: an empty text marks the place of the link. The
        // text colour is given back afterwards so that later texts keep theirs.
        const QByteArray couleur = couleurTexte_;
        if (imageAttente_) {
            PDFSetTextColor(16711680.0);
            largeur = std::floor(largeurImageAttente_);
            hauteur = std::floor(hauteurImageAttente_);
        }
        else if (attente_ == Attente::Rectangle)
            largeur = Arrondi(largeurAttente_);
        else
            largeur = std::floor(largeurTexte(texteAttente_));
        PDFTextOut(QString(), x, y);
        couleurTexte_ = couleur;
        if (!imageAttente_)
            hauteur = tailleFonte_;
    }
    else {
        largeur = std::floor(largeurTexte(texte));
        PDFTextOut(texte, x, y);
        // Read after PDFTextOut, which replaces a size of 0 with its default.
        hauteur = tailleFonte_;
    }
    attente_ = Attente::Aucune;
    imageAttente_ = false;
    // PDFTextOut returns early on a failed document and would leave the underline requested.
    souligne_ = false;
    const QString cible = url.isEmpty() ? texte : url;
    // Without a page there is no list to hold the link, and it is dropped. The y stored is the top
    // edge in PDF coordinates, from which annotations subtracts the height.
    if (!liens_.isEmpty())
        liens_.last().append(Lien{x * k_, hauteurPage() - y * k_, largeur * k_, hauteur * k_, cible});
    trace("%FIN_LINK/%");
}

// Hands the url to PDFLink as the text, with no separate target. Unless image is true or attente_
// has been set beforehand, PDFLink would print the address on the page. An empty url adds no link
// but still forgets the waiting text and image.
void daROZ::repartitLien(const QString& url, bool image, double x, double y)
{
    imageAttente_ = image;
    if (!url.isEmpty())
        PDFLink(x, y, url, QString());
    texteAttente_.clear();
    imageAttente_ = false;
}

QByteArray daROZ::annotations(int page) const
{
    // Pages count from 1. value gives an empty list for a page without an entry, so the caller
    // gets no /Annots at all.
    const QList<Lien> liens = liens_.value(page - 1);
    if (liens.isEmpty())
        return {};
    QByteArray texte = "/Annots [";
    for (const Lien& l : liens)
        texte += "<</Type /Annot /Subtype /Link /Rect [" + NombreCourtPdf(l.x) + " " + NombreCourtPdf(l.y) + " "
                 + NombreCourtPdf(l.x + l.largeur) + " " + NombreCourtPdf(l.y - l.hauteur)
                 + "] /Border [0 0 0] /A <</S /URI /URI (" + ChainePdf(l.url) + ")>>>>\r\n";
    return texte + "]";
}

// ---- bookmarks ---------------------------------------------------------------------------------

void daROZ::PDFSetBookmark(const QString& titre, int niveau, double y)
{
    Signet s;
    s.titre = titre;
    s.niveau = niveau;
    // -1 stands for the current height on the page. A bookmark set before the first page is
    // attached to page 1.
    s.y = y == -1 ? y_ : y;
    s.page = std::max(numeroPage_, 1);
    listeSignets_.append(s);
}

// Runs in two passes because an item refers to objects that come after it: the first links the
// items by index, the second writes them. For levels 0, 1, 1, 0 the first item gets the next two
// as first and last child, those two become neighbours, and the fourth follows the first. It needs
// at least one bookmark, and pages already written.
void daROZ::ecritSignets()
{
    // Links the tree: each item's parent is the latest item of the level above it.
    QHash<int, int> dernierDuNiveau;
    int precedent = 0;
    for (int i = 0; i < listeSignets_.size(); ++i) {
        Signet& s = listeSignets_[i];
        const int l = std::max(s.niveau, 0);
        if (l > 0 && dernierDuNiveau.contains(l - 1)) {
            s.parent = dernierDuNiveau.value(l - 1);
            Signet& parent = listeSignets_[s.parent];
            parent.dernier = i;
            if (l > precedent)
                parent.premier = i;
        }
        // An item deeper than the one before it opens a new group and has no previous neighbour:
        // in levels 0, 1, 0, 1 the last item must not be chained to the second, which has another
        // parent.
        if (l <= precedent && i > 0 && dernierDuNiveau.contains(l)) {
            const int frere = dernierDuNiveau.value(l);
            listeSignets_[frere].suivant = i;
            s.precedent = frere;
        }
        dernierDuNiveau.insert(l, i);
        precedent = l;
    }
    // The numbers are worked out before the objects exist: after object 20, four bookmarks take 21
    // to 24 and the root 25. No other object may be opened until the root is written, or every
    // reference would be shifted.
    const int base = objets_ + 1;
    const int racine = base + static_cast<int>(listeSignets_.size());
    const auto ref = [&](int item) { return EntierPdf(base + item) + " 0 R"; };
    for (const Signet& s : listeSignets_) {
        const int n = commenceObjet();
        ligne("<</Title (" + ChainePdf(s.titre) + ")");
        ligne("/Parent " + (s.parent < 0 ? EntierPdf(racine) + " 0 R" : ref(s.parent)));
        if (s.precedent >= 0)
            ligne("/Prev " + ref(s.precedent));
        if (s.suivant >= 0)
            ligne("/Next " + ref(s.suivant));
        if (s.premier >= 0)
            ligne("/First " + ref(s.premier));
        if (s.dernier >= 0)
            ligne("/Last " + ref(s.dernier));
        const int page = std::clamp(s.page, 1, static_cast<int>(objetsPagesEcrits_.size()));
        // /XYZ takes the left edge, the top and a zoom, where null keeps the reader's current
        // zoom. The height is that of the bookmark's own page, as formats can differ from page to
        // page.
        ligne("/Dest [" + EntierPdf(objetsPagesEcrits_.value(page - 1)) + " 0 R /XYZ 0 "
              + NombrePdf(formatPage(page).hauteur - s.y * k_, 2) + " null]");
        ligne("/Count 0>>");
        termineObjet(n);
    }
    racineSignets_ = commenceObjet();
    ligne("<</Type /Outlines /First " + EntierPdf(base) + " 0 R");
    ligne("/Last " + ref(dernierDuNiveau.value(0, 0)) + ">>");
    termineObjet(racineSignets_);
}
