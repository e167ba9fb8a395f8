/*
 * Dresses windows by walking through their child controls and choosing tint and picture from each
 * one's object name and tag. HabilleFeuille leads the work and reads names, tags, captions and
 * tooltips as they stand at that moment, so a window must have built its controls before the call.
 * The builders further down prepare controls in the form it expects. Layer declarations and font
 * fitting keep their state in dynamic properties of the widgets themselves, so it lasts as long as
 * they do.
 */
#include "core/HabilleFeuille.h"

#include <QLabel>
#include <QPushButton>

#include "core/Accessibilite.h"
#include "core/Clavier.h"
#include "core/Couleurs.h"
#include "core/DansEcran.h"
#include "core/FenetrePrincipale.h"
#include "core/Globals.h"
#include "core/Images.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "core/Twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace {

// The colour of "[R]", "[V]" and "[B]" of a keyed text, when one of them is not 0.
std::optional<QColor> CouleurCles(const QString& texte)
{
    const auto composante = [&](const char* cle) {
        return ValeurEntiere(LitCle(QString::fromLatin1(cle), texte));
    };
    const int r = composante("[R]"), v = composante("[V]"), b = composante("[B]");
    // Black cannot be asked for: 0, 0, 0 counts as no colour and sends the caller to its next
    // source.
    if (r == 0 && v == 0 && b == 0)
        return std::nullopt;
    return QColor(std::clamp(r, 0, 255), std::clamp(v, 0, 255), std::clamp(b, 0, 255));
}

void Colore(QWidget* controle, QPalette::ColorRole role, const QColor& couleur)
{
    QPalette palette = controle->palette();
    palette.setColor(role, couleur);
    controle->setPalette(palette);
    // A child widget shows its parent's background unless it fills its own, so the Window colour
    // would stay invisible without this.
    if (role == QPalette::Window)
        controle->setAutoFillBackground(true);
}

// The Fusion style, on which colours take effect on every control, with the program's own
// password character.
class StyleLumestra : public QProxyStyle {
public:
    // The object name is the mark by which StyleFusion knows that the style is already in place.
    StyleLumestra() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { setObjectName(QStringLiteral("Lumestra")); }

    int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* controle,
                  QStyleHintReturn* retour) const override
    {
        // Password boxes show "*" for each character typed.
        if (indice == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(indice, option, controle, retour);
    }
};

// Called for each window dressed, but installs the style only when the current one lacks the mark,
// as a change of style goes through every widget of the program. The application takes ownership
// of the new style.
void StyleFusion()
{
    if (QApplication::style()->objectName() != QLatin1String("Lumestra"))
        QApplication::setStyle(new StyleLumestra);
}

} // namespace

QColor CouleurFondFeuilles()
{
    // The exchange text goes first, so a caller can give one window its own colour; a text without
    // a usable colour falls through to the school's settings.
    if (!TexteEchange.isEmpty()) {
        if (const auto couleur = CouleurCles(TexteEchange))
            return *couleur;
    }
    if (!DossierEtablissement.isEmpty()) {
        if (const auto couleur = CouleurCles(ChargeFichierTexte(DossierEtablissement + QStringLiteral("param.txt"))))
            return *couleur;
    }
    return QColor(247, 247, 231);
}

std::optional<QColor> TeinteControle(const QString& nom, const QColor& fond)
{
    if (nom.startsWith(QLatin1String("Btn_")))
        return AssombritCouleur(fond, 16);
    if (nom.startsWith(QLatin1String("Support_")))
        return AssombritCouleur(fond, 8);
    if (nom.startsWith(QLatin1String("Coche_")))
        return AssombritCouleur(fond, -8);
    if (nom.startsWith(QLatin1String("Option_")))
        return fond;
    // No tint is not the same as the window's own colour: HabilleFeuille leaves such a control
    // wholly alone, picture included.
    return std::nullopt;
}

// Tag "BtnT_Oui" on a control named "Btn_Fin" gives DossierRessources + "BtnT_Oui.gif". Nothing
// here checks that the file exists; HabilleFeuille learns it when it loads the picture.
QString FichierImageTag(const QString& nom, const QString& tag)
{
    if (!nom.startsWith(QLatin1String("Btn_")))
        return QString();
    if (!tag.startsWith(QLatin1String("B_")) && !tag.startsWith(QLatin1String("Btn_"))
        && !tag.startsWith(QLatin1String("BtnT_")))
        return QString();
    return DossierRessources + tag + QStringLiteral(".gif");
}

void HabilleFeuille(QWidget* fenetre)
{
    StyleFusion();
    if (QWidget* principale = FenetrePrincipale()) {
        fenetre->setWindowIcon(principale->windowIcon());
        fenetre->setWindowTitle(principale->windowTitle());
    }

    const QColor fond = CouleurFondFeuilles();
    Colore(fenetre, QPalette::Window, fond);

    // The toolkit reads a list box by the entry it shows: one given a name keeps it.
    for (QComboBox* liste : fenetre->findChildren<QComboBox*>())
        if (!liste->accessibleName().isEmpty())
            LuParLecteur(liste, QAccessible::ComboBox);

    // The search goes down through all levels, so controls inside frames are dressed too.
    for (QWidget* controle : fenetre->findChildren<QWidget*>()) {
        const QString nom = controle->objectName();
        const auto teinte = TeinteControle(nom, fond);
        if (!teinte)
            continue;
        auto* bouton = qobject_cast<QAbstractButton*>(controle);
        // A button paints its face with the Button role, other controls their back with Window. A
        // "Btn_" control that is not a button therefore takes its tint through Window.
        Colore(controle, bouton && nom.startsWith(QLatin1String("Btn_")) ? QPalette::Button : QPalette::Window, *teinte);

        // A button that shows its caption is read by its caption, not by its tooltip.
        if (bouton && !bouton->text().isEmpty() && bouton->accessibleName() == bouton->toolTip().trimmed())
            bouton->setAccessibleName(QString());
        const QString fichier = FichierImageTag(nom, TagDe(controle));
        if (!bouton || fichier.isEmpty())
            continue;
        // A picture that cannot be loaded leaves the button with its tint and its caption.
        const QImage image = ChargeImage(fichier);
        if (image.isNull())
            continue;
        // Disabled, the button shows its own picture greyed.
        DonneImageBouton(bouton, image);
    }
    ActiveClavier(fenetre);
    GardeDansEcran(fenetre);
}

namespace {
// The property holds a list of sibling object names; "*" in that list stands for any sibling.
const char* const kCalqueSur = "calqueSur";
const QString kTousLesVoisins = QStringLiteral("*");
} // namespace

void NommePar(QWidget* controle, const QLabel* etiquette)
{
    // "&Nom * :" loses its "&" and "*", becomes "Nom :" once its spaces are reduced, then "Nom".
    // The loop also takes off several final colons. The text is copied now: a label changed later
    // does not rename the control.
    QString nom = etiquette->text();
    nom.remove(QLatin1Char('&')).remove(QLatin1Char('*'));
    nom = nom.simplified();
    while (nom.endsWith(QLatin1Char(':')))
        nom = nom.chopped(1).trimmed();
    controle->setAccessibleName(nom);
    // The toolkit reads a list box by the entry it shows: it keeps its label's name.
    if (qobject_cast<QComboBox*>(controle))
        LuParLecteur(controle, QAccessible::ComboBox);
}

// Siblings are kept by name and not by pointer, so one may be destroyed without leaving a dangling
// reference. The sibling must have its object name before this call. Repeated calls add to the
// list, without duplicates.
void DeclareCalque(QWidget* dessus, const QWidget* dessous)
{
    QStringList voisins = dessus->property(kCalqueSur).toStringList();
    voisins.append(dessous ? dessous->objectName() : kTousLesVoisins);
    voisins.removeDuplicates();
    dessus->setProperty(kCalqueSur, voisins);
}

bool EstCalqueSur(const QWidget* dessus, const QWidget* dessous)
{
    const QStringList voisins = dessus->property(kCalqueSur).toStringList();
    // A sibling without a name matches only through "*", since an empty name would stand for all
    // unnamed controls at once.
    return voisins.contains(kTousLesVoisins) || (!dessous->objectName().isEmpty() && voisins.contains(dessous->objectName()));
}

void PremierPlan(QWidget* fenetre, int drapeau)
{
    if (drapeau != -1 && drapeau != 0)
        return;
    // The attribute is borrowed for the one show() below, then put back as the window had it.
    const bool sansActivation = fenetre->testAttribute(Qt::WA_ShowWithoutActivating);
    // Changing a window flag hides the window in Qt, which is why show() must follow.
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, drapeau == -1);
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->show();
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, sansActivation);
}

QPushButton* BoutonTag(QWidget* parent, const QString& nom, const QString& tag, const QString& bulle)
{
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(nom);
    // The name is exactly the trimmed tooltip: HabilleFeuille compares the two to recognise a name
    // that came from here, and clears it when the button has a caption.
    if (!bulle.trimmed().isEmpty())
        bouton->setAccessibleName(bulle.trimmed());
    bouton->setToolTip(bulle);
    bouton->setAutoDefault(false);
    FixeTag(bouton, tag);
    return bouton;
}

QLabel* EtiquetteNommee(QWidget* parent, const QString& nom)
{
    auto* etiquette = new QLabel(parent);
    etiquette->setObjectName(nom);
    // Plain text shows "<" and "&" from a lesson as written; automatic detection could take them
    // for markup.
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->hide();
    return etiquette;
}

QLabel* EtiquetteConsigne(QWidget* parent, double gauche, double haut, double largeur, double hauteur)
{
    QLabel* etiquette = EtiquetteNommee(parent, QStringLiteral("EtiqConsigne"));
    etiquette->setWordWrap(true);
    PlaceTwips(etiquette, gauche, haut, largeur, hauteur);
    etiquette->show();
    return etiquette;
}

QFrame* TraitNomme(QWidget* parent, const QString& nom, double gauche, double y, double longueur)
{
    auto* trait = new QFrame(parent);
    trait->setObjectName(nom);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Plain);
    trait->setLineWidth(1);
    // A plain frame line is drawn in the WindowText colour, so the palette's Dark shade is copied
    // into that role.
    QPalette couleurs = trait->palette();
    couleurs.setColor(QPalette::WindowText, couleurs.color(QPalette::Dark));
    trait->setPalette(couleurs);
    // One pixel on the row y: what stands above ends on it, what stands below starts under it.
    PlaceTwips(trait, gauche, y, longueur, 15);
    return trait;
}

// Works down from the wanted size until the text fits, and remembers both the wanted and the
// reached size on the label for the next call.
bool AjusteTexteAuCadre(QLabel* etiquette)
{
    static const char* const kTailleVoulue = "tailleVoulue";
    static const char* const kTailleAjustee = "tailleAjustee";
    QFont police = etiquette->font();
    // A font sized in pixels reports -1 points: it is left as it is, unmeasured, and the answer is
    // true.
    if (police.pointSizeF() <= 0)
        return true;
    // A font made smaller for an earlier text goes back to the size the label was given.
    const QVariant ajustee = etiquette->property(kTailleAjustee);
    // Say 12 points were cut to 10. If the label still has 10, the next call starts again from 12;
    // if it was given 14 meanwhile, 14 becomes the wanted size.
    if (ajustee.isValid() && qFuzzyCompare(police.pointSizeF(), ajustee.toDouble()))
        police.setPointSizeF(etiquette->property(kTailleVoulue).toDouble());
    etiquette->setProperty(kTailleVoulue, police.pointSizeF());
    const QRect place = etiquette->contentsRect().adjusted(etiquette->margin(), etiquette->margin(), -etiquette->margin(),
                                                           -etiquette->margin());
    const auto tient = [&](const QFont& f) {
        const QFontMetrics mesure(f);
        const int drapeaux = etiquette->wordWrap() ? Qt::TextWordWrap : 0;
        // The huge height lets the text run down freely, so only the width makes it wrap and the
        // height needed can be compared with the real one. The width is kept at 1 or more for a
        // label with no room.
        const QRect besoin = mesure.boundingRect(QRect(0, 0, std::max(1, place.width()), 1 << 20), drapeaux, etiquette->text());
        return besoin.width() <= place.width() && besoin.height() <= place.height();
    };
    // From 7.2 the next step would be 6.7, so it is held at 7 and the loop ends. A font already
    // below 7 points is not changed.
    while (!tient(police) && police.pointSizeF() > 7)
        police.setPointSizeF(std::max(7.0, police.pointSizeF() - 0.5));
    etiquette->setFont(police);
    etiquette->setProperty(kTailleAjustee, police.pointSizeF());
    return tient(police);
}

QFont PolicePoints(const QString& famille, double points, QFont::Weight graisse)
{
    QFont police(famille);
    police.setPointSizeF(points);
    police.setWeight(graisse);
    return police;
}

void StyleCommentaire(QLabel* etiquette)
{
    etiquette->setFont(PolicePoints(QStringLiteral("Liberation Sans"), 13.5));
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, QColor(128, 128, 255));
    etiquette->setPalette(p);
}
