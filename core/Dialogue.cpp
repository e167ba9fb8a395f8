/*
 * Turns a message request, held as keyed lines in TexteEchange, into a laid-out window and puts
 * the chosen answer back in the same variable. DemandeDialogue writes the keys that the
 * constructor reads back with LitCle, so the two must agree on every key. The request has to be in
 * TexteEchange before the window is constructed, because the constructor does all the reading,
 * measuring and placing. It measures in pixels, converts to twips and hands the measures to
 * PlaceDialogue, which computes positions without touching a widget. Repond then overwrites the
 * request with the answer.
 */
#include "core/Dialogue.h"

#include "core/DansEcran.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/MesureTexte.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Sizes of the window and its controls, in twips.
constexpr double LargeurFenetre = 4545;
constexpr double LargeurEtiquette = 4215;
// Serves both as the longest line kept whole and as the outer width of a window that wraps. A text
// 10000 wide gives a window of 10400, while one of 10001 wraps in a window of 10000.
constexpr double LargeurMaximale = 10000;
// The constructor measures the wrapped height at this width and PlaceDialogue gives the label the
// same width; if they differed, the height would not match the lines shown.
constexpr double LargeurEnveloppee = 9600;
constexpr double LargeurBouton = 1995;
constexpr double HauteurBouton = 435;
constexpr double EcartBoutons = 105;
// The frame that a logo fills at most, and the room kept for a logo that cannot be read.
constexpr double HautCadreImage = 120;
constexpr double LargeurCadreImage = 2415;
constexpr double HauteurCadreImage = 1815;
constexpr double HautPlaceLogo = 200;
constexpr double LargeurPlaceLogo = 2400;
constexpr double HauteurPlaceLogo = 1800;

// The height of the label's text wrapped to that width. The screen draws it at its pixel ratio,
// each line a whole number of device pixels: at 150 % the lines take more room than their
// logical measure, and the label keeps the larger of the two.
int HauteurEnveloppee(const QLabel* etiquette, int largeur)
{
    const int logique = etiquette->heightForWidth(largeur);
    const qreal ratio = etiquette->devicePixelRatioF();
    if (ratio == 1.0)
        return logique;
    QFont police = etiquette->font();
    // Needs a font sized in points: for one sized in pixels, pointSizeF() returns -1.
    police.setPointSizeF(police.pointSizeF() * ratio);
    // The height of 1 << 20 is only a bound too large to limit the text. At a ratio of 1.5, a
    // width of 640 is measured as 960 device pixels.
    const QRect ecran = QFontMetrics(police).boundingRect(QRect(0, 0, int(largeur * ratio), 1 << 20),
                                                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                          etiquette->text());
    // Rounded up so that the last line is not cut: 100 device pixels at 1.5 give 67 logical ones,
    // not 66.
    return std::max(logique, int(std::ceil(ecran.height() / ratio)));
}

} // namespace

QString ImageRessource(const QString& nom)
{
    return DossierRessources + nom;
}

QString DemandeDialogue(const MessageDialogue& m)
{
    // The message keeps its own line breaks; each line between them is made safe.
    QString texte = m.texte;
    // The pair goes first; otherwise its CR and its LF would each become a break and leave an
    // empty line.
    texte.replace(QStringLiteral("\r\n"), QString(CarSautValeur));
    texte.replace(QLatin1Char('\r'), CarSautValeur).replace(QLatin1Char('\n'), CarSautValeur);
    QString sur;
    qsizetype debut = 0;
    // Runs one step past the end so that the last piece, which no separator closes, is added too.
    // "a|b" yields "a" at index 1 and "b" at index 3, with the "|" copied between them.
    for (qsizetype i = 0; i <= texte.size(); ++i)
        if (i == texte.size() || texte[i] == QLatin1Char('|') || texte[i] == CarSautValeur) {
            sur += ValeurSure(texte.mid(debut, i - debut));
            if (i < texte.size())
                sur += texte[i];
            debut = i + 1;
        }
    const QString fin = QStringLiteral("\r\n");
    return QStringLiteral("[TITRE] - ") + ValeurSure(m.titre) + fin
        + QStringLiteral("[TEXTE]") + sur + fin
        + QStringLiteral("[ALIGNEMENT]") + ValeurSure(m.alignement) + fin
        + QStringLiteral("[CHFICHIER_IMAGE_BOUTON_GAUCHE]") + CheminSur(m.boutonGauche) + fin
        + QStringLiteral("[CHFICHIER_IMAGE_BOUTON_DROIT]") + CheminSur(m.boutonDroit) + fin
        + QStringLiteral("[CHFICHIER_LOGO]") + CheminSur(m.logo) + fin;
}

PlacementDialogue PlaceDialogue(const MesuresDialogue& m)
{
    PlacementDialogue p;
    double largeurTexte = LargeurEtiquette;
    double hauteurTexte = m.hauteurTexte;
    // The window's width comes from the text alone: up to 4215 it keeps its standard width, and a
    // text of 5000 gives a window of 5400 with a label of 5000.
    if (m.largeurTexte <= LargeurEtiquette) {
        p.largeur = LargeurFenetre;
    } else if (m.largeurTexte <= LargeurMaximale) {
        p.largeur = m.largeurTexte + 400;
        largeurTexte = m.largeurTexte;
    } else {
        p.largeur = LargeurMaximale;
        largeurTexte = LargeurEnveloppee;
        // The caller must have filled this height whenever the text is wider than LargeurMaximale;
        // it is not read in the other cases.
        hauteurTexte = m.hauteurEnveloppee;
        p.enveloppe = true;
    }
    // Controls stand in the window's inner area, where they are centred.
    const double interieur = p.largeur - LargeurCadreFenetre;

    double hautTexte = 200;
    // The height the window needs besides its text. Without a logo, a text 500 high gives a window
    // of 1800: the text ends at 700 and the buttons start at 865.
    double base = 1300;
    if (m.logo != MesuresDialogue::Logo::Aucun) {
        // These values stand for a logo that cannot be read: its room stays blank and p.logo stays
        // empty.
        double haut = HautPlaceLogo;
        double largeur = LargeurPlaceLogo;
        double hauteur = HauteurPlaceLogo;
        if (m.logo == MesuresDialogue::Logo::Image) {
            largeur = m.largeurLogo;
            hauteur = m.hauteurLogo;
            // The proportion of the picture in whole pixels; a logo wider than the frame stands
            // lower, by half the height it would leave free if it filled the frame's width.
            const double proportion = double(Arrondi(largeur / TwipsParPixel)) / Arrondi(hauteur / TwipsParPixel);
            haut = HautCadreImage;
            // The frame's proportion is about 1.33. A picture twice as wide as high would be 1207
            // high at the frame's width, so it is lowered by 304 and starts at 424.
            if (proportion > LargeurCadreImage / HauteurCadreImage)
                haut += (HauteurCadreImage - std::floor(LargeurCadreImage / proportion)) / 2;
            p.logo = QRectF((interieur - largeur) / 2, haut, largeur, hauteur);
        }
        hautTexte = haut + hauteur + 100;
        base = Arrondi(hauteur + 1600);
    }
    p.texte = QRectF((interieur - largeurTexte) / 2, hautTexte, largeurTexte, hauteurTexte);
    p.hauteur = Arrondi(base + hauteurTexte);

    // Counted up from the outer height although the controls stand in the inner area, so the 500
    // also covers the title bar and borders.
    const double hautBoutons = p.hauteur - HauteurBouton - 500;
    if (m.boutonGauche) {
        // The pair is centred as one block of 4095, gap included; the right button starts 2100
        // after the left one.
        const double gauche = (interieur - 2 * LargeurBouton - EcartBoutons) / 2;
        p.gauche = QPointF(gauche, hautBoutons);
        p.droit = QPointF(gauche + LargeurBouton + EcartBoutons, hautBoutons);
    } else {
        p.droit = QPointF((interieur - LargeurBouton) / 2, hautBoutons);
    }
    return p;
}

QPoint PlaceHorsZone(const QRect& fenetre, const QSize& message, const QRect& zone, const QRect& ecran)
{
    constexpr int marge = 8;
    const auto dansEcran = [&](int x, int y) { return DansZone(QRect(QPoint(x, y), message), ecran); };
    const QPoint centre = fenetre.center() - QPoint(message.width() / 2, message.height() / 2);
    // The position is tested after it has been brought onto the screen, since that move can itself
    // push the message over the zone.
    const QPoint auCentre = dansEcran(centre.x(), centre.y());
    if (!QRect(auCentre, message).intersects(zone))
        return auCentre;
    // QRect::bottom() is the last row inside the rectangle, hence the 1. A zone at 100 with a
    // height of 50 puts the message at 158.
    const int dessous = zone.bottom() + 1 + marge;
    if (dessous + message.height() <= ecran.bottom() + 1)
        return dansEcran(centre.x(), dessous);
    const int dessus = zone.top() - marge - message.height();
    if (dessus >= ecran.top())
        return dansEcran(centre.x(), dessus);
    // With no room below or above, the message stays centred and covers part of the zone.
    return auCentre;
}

QString LegendeDialogue(const QString& demande, const QString& programme)
{
    QString titre = LitCle(QStringLiteral("[TITRE]"), demande);
    if (titre.startsWith(QLatin1Char('-')))
        titre = titre.mid(1).trimmed();
    // Every string starts with an empty one, so without the first test any title would become the
    // caption when the program has none.
    return !programme.isEmpty() && titre.startsWith(programme) ? titre : QString();
}

QString TexteDialogue(const QString& texte)
{
    QString t = texte;
    // Done before the end is tested, so that a text ending with "|" does not receive a second
    // break. An empty text becomes a single line break.
    t.replace(QLatin1Char('|'), CarSautValeur);
    if (!t.endsWith(CarSautValeur))
        t += CarSautValeur;
    t.replace(CarSautValeur, QLatin1Char('\n'));
    return t;
}

Dialogue::Dialogue(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Dialogue"));
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(9.75);
    setFont(police);

    aperçu = new QLabel(this);
    aperçu->setObjectName(QStringLiteral("aperçu"));
    aperçu->hide();
    etiq_texte = new QLabel(this);
    etiq_texte->setObjectName(QStringLiteral("etiq_texte"));
    etiq_texte->setTextFormat(Qt::PlainText);
    // A hidden label used only for measuring: it never wraps, so its size hint gives the natural
    // size even when etiq_texte wraps.
    Gabarit_Texte = new QLabel(this);
    Gabarit_Texte->setObjectName(QStringLiteral("Gabarit_Texte"));
    Gabarit_Texte->setTextFormat(Qt::PlainText);
    Gabarit_Texte->setFrameShape(QFrame::Box);
    Gabarit_Texte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Gabarit_Texte->hide();
    for (QPushButton** bouton : {&Btn_Gauche, &Btn_Droit}) {
        *bouton = new QPushButton(this);
        (*bouton)->setObjectName(bouton == &Btn_Gauche ? QStringLiteral("Btn_Gauche") : QStringLiteral("Btn_Droit"));
        (*bouton)->setAutoDefault(true);
    }
    setTabOrder(Btn_Droit, Btn_Gauche);
    connect(Btn_Gauche, &QPushButton::clicked, this, [this] { Repond(QStringLiteral("gauche")); });
    connect(Btn_Droit, &QPushButton::clicked, this, [this] { Repond(QStringLiteral("droit")); });

    HabilleFeuille(this);

    const QString demande = TexteEchange;
    // The window's title at this point is taken as the program's caption.
    const QString legende = LegendeDialogue(demande, windowTitle());
    if (!legende.isEmpty())
        setWindowTitle(legende);
    MesuresDialogue mesures;

    const QString texte = TexteDialogue(LitCle(QStringLiteral("[TEXTE]"), demande));
    Gabarit_Texte->setText(texte);
    const QSize naturelle = Gabarit_Texte->sizeHint();
    // Each line kept whole as the screen draws it, within the template's frame.
    double plusLongue = 0;
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        plusLongue = std::max(plusLongue, LargeurDessinee(Gabarit_Texte->font(), ligne));
    const int dessinee = int(std::ceil(plusLongue)) + 2 * Gabarit_Texte->frameWidth();
    mesures.largeurTexte = PixelsVersTwips(std::max(naturelle.width(), dessinee));
    mesures.hauteurTexte = PixelsVersTwips(naturelle.height());
    etiq_texte->setText(texte);
    // The same test as in PlaceDialogue, which reads the wrapped height in just this case; change
    // both together.
    if (mesures.largeurTexte > LargeurMaximale) {
        etiq_texte->setWordWrap(true);
        // The label must already hold its text and wrap its lines here, as its height is asked for
        // at a given width.
        mesures.hauteurEnveloppee = PixelsVersTwips(HauteurEnveloppee(etiq_texte, TwipsVersPixels(LargeurEnveloppee)));
    }
    const QString alignement = LitCle(QStringLiteral("[ALIGNEMENT]"), demande);
    const Qt::Alignment horizontal = alignement == QLatin1String("Gauche") ? Qt::AlignLeft
        : alignement == QLatin1String("Droit")                             ? Qt::AlignRight
                                                                           : Qt::AlignHCenter;
    etiq_texte->setAlignment(horizontal | Qt::AlignTop);

    const QString cheminLogo = LitCle(QStringLiteral("[CHFICHIER_LOGO]"), demande);
    if (!cheminLogo.isEmpty()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const QImage logo = ChargeImage(cheminLogo);
        QGuiApplication::restoreOverrideCursor();
        if (logo.isNull()) {
            mesures.logo = MesuresDialogue::Logo::Illisible;
        } else {
            mesures.logo = MesuresDialogue::Logo::Image;
            mesures.largeurLogo = PixelsVersTwips(logo.width());
            mesures.hauteurLogo = PixelsVersTwips(logo.height());
            aperçu->setPixmap(QPixmap::fromImage(logo));
        }
    }

    const QString cheminDroit = LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON_DROIT]"), demande);
    const QString cheminGauche = LitCle(QStringLiteral("[CHFICHIER_IMAGE_BOUTON_GAUCHE]"), demande);
    DonneImageBouton(Btn_Droit, ChargeImage(cheminDroit));
    const QImage imageGauche = ChargeImage(cheminGauche);
    // The picture decides, not the path: a path whose file cannot be read hides the button just as
    // an empty path does.
    mesures.boutonGauche = !imageGauche.isNull();
    DonneImageBouton(Btn_Gauche, imageGauche);
    // Each button is named by the word its picture shows; the right one without a picture
    // closes the message.
    const QString motDroit = MotImageBouton(cheminDroit);
    Btn_Droit->setAccessibleName(motDroit.isEmpty() ? QStringLiteral("Fermer") : motDroit);
    Btn_Gauche->setAccessibleName(MotImageBouton(cheminGauche));

    const PlacementDialogue p = PlaceDialogue(mesures);
    FixeTailleExterieure(this, p.largeur, p.hauteur);
    PlaceTwips(etiq_texte, p.texte.x(), p.texte.y(), p.texte.width(), p.texte.height());
    if (mesures.logo == MesuresDialogue::Logo::Image) {
        PlaceTwips(aperçu, p.logo.x(), p.logo.y(), p.logo.width(), p.logo.height());
        // Needed because a child hidden explicitly does not appear when its parent is shown.
        aperçu->show();
    }
    PlaceTwips(Btn_Droit, p.droit.x(), p.droit.y(), LargeurBouton, HauteurBouton);
    PlaceTwips(Btn_Gauche, p.gauche.x(), p.gauche.y(), LargeurBouton, HauteurBouton);
    Btn_Gauche->setVisible(mesures.boutonGauche);
    // Return then presses the right button, so it gives the same answer as Esc.
    Btn_Droit->setFocus();
}

void Dialogue::Echap()
{
    // Goes through the button's click, so that Esc answers "droit" instead of closing the window
    // with the request still in TexteEchange.
    Btn_Droit->click();
}

void Dialogue::Repond(const QString& reponse)
{
    // Written before accept(), which ends the modal loop. Both buttons accept, so the caller tells
    // them apart by this text and not by the dialog's result code.
    TexteEchange = reponse;
    accept();
}
