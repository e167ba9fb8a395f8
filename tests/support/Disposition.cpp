#include "support/Disposition.h"

#include "core/Accessibilite.h"
#include "core/DansEcran.h"
#include "core/HabilleFeuille.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

// Qt's own parts of a control ("qt_scrollarea_viewport"...) are not controls of the window.
bool PartieInterne(const QWidget* w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A control whose children are its own parts.
bool Compose(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

QList<QWidget*> EnfantsVisibles(QWidget* parent)
{
    QList<QWidget*> enfants;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisible() && !PartieInterne(w))
            enfants.append(w);
    }
    return enfants;
}

void Controles(QWidget* parent, QList<QWidget*>& liste)
{
    for (QWidget* w : EnfantsVisibles(parent)) {
        liste.append(w);
        if (!Compose(w))
            Controles(w, liste);
    }
}

QString Rectangle(const QRect& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Two places stand on one row when their heights overlap by half the lower one's.
bool MemeRangee(const QRect& a, const QRect& b)
{
    const int commun = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return commun >= std::min(a.height(), b.height()) / 2;
}

// Whether what is read after avant stands before it on screen: clearly above it, or to its left
// on its row.
bool AvantALEcran(const QRect& avant, const QRect& apres)
{
    return MemeRangee(avant, apres) ? apres.right() < avant.left() : apres.bottom() < avant.top();
}

QRect DansFenetre(const QWidget* w, const QWidget* fenetre)
{
    return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
}

QString Nom(const QWidget* w, const QWidget* fenetre)
{
    const QString nom = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return nom + QLatin1Char(' ') + Rectangle(DansFenetre(w, fenetre));
}

QString SansMnemonique(QString texte)
{
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texte;
}

// The text's lines, without the spaces that end them: they show nothing.
QString Lignes(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString& ligne : lignes)
        while (ligne.endsWith(QLatin1Char(' ')))
            ligne.chop(1);
    return lignes.join(QLatin1Char('\n'));
}

// A font's height holds the lowest descender and the highest accent: a glyph seldom reaches
// both, so one pixel less still shows it whole.
constexpr int kTolerance = 1;

// Text is measured as the screen draws it, in device pixels: the font at the screen's device
// pixel ratio, where each glyph is hinted to whole device pixels (at 1.5 a text may need more
// room than its logical measure says), and the room in device pixels too.
QFont PoliceEcran(const QWidget* w)
{
    QFont police = w->font();
    const qreal ratio = w->devicePixelRatioF();
    if (police.pointSizeF() > 0)
        police.setPointSizeF(police.pointSizeF() * ratio);
    else
        police.setPixelSize(qRound(police.pixelSize() * ratio));
    return police;
}

QRect Ecran(const QRect& r, qreal ratio)
{
    return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), int(r.width() * ratio), int(r.height() * ratio));
}

// A single line centred in a room lower than the font's line: what shows is the text's ink, and
// the text is whole when its ink stays inside (digits and signs reach no descender).
bool EncreTient(const QFontMetrics& fm, const QString& texte, int hauteur, int tolerance)
{
    if (texte.contains(QLatin1Char('\n')))
        return false;
    const QRect encre = fm.tightBoundingRect(texte);
    const int ligneDeBase = (hauteur - fm.height()) / 2 + fm.ascent();
    return ligneDeBase + encre.top() >= -tolerance && ligneDeBase + encre.bottom() < hauteur + tolerance;
}

// The size the label's text needs, and the room it has (device pixels).
bool TexteLabelTient(const QLabel* etiquette, QSize* besoin, QRect* place)
{
    const qreal ratio = etiquette->devicePixelRatioF();
    QRect r = etiquette->contentsRect();
    const int marge = etiquette->margin();
    r = Ecran(r.adjusted(marge, marge, -marge, -marge), ratio);
    const QFontMetrics fm(PoliceEcran(etiquette));
    const QString texte = Lignes(etiquette->text());
    if (etiquette->wordWrap()) {
        const QRect enveloppe = fm.boundingRect(QRect(0, 0, std::max(1, r.width()), 1 << 20),
                                                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texte);
        *besoin = enveloppe.size();
    } else {
        *besoin = fm.size(0, texte);
    }
    *place = r;
    const int tolerance = qRound(kTolerance * ratio);
    const bool centree = !etiquette->wordWrap() && (etiquette->alignment() & Qt::AlignVCenter);
    return besoin->width() <= r.width() + tolerance
        && (besoin->height() <= r.height() + tolerance || (centree && EncreTient(fm, texte, r.height(), tolerance)));
}

bool TexteBoutonTient(const QAbstractButton* bouton, QSize* besoin, QRect* place)
{
    const qreal ratio = bouton->devicePixelRatioF();
    const QFontMetrics fm(PoliceEcran(bouton));
    QSize texte = fm.size(Qt::TextShowMnemonic, Lignes(bouton->text()));
    QStyleOptionButton option;
    option.initFrom(bouton);
    option.text = bouton->text();
    option.icon = bouton->icon();
    option.iconSize = bouton->iconSize();
    if (const auto* outil = qobject_cast<const QToolButton*>(bouton);
        outil && outil->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !outil->icon().isNull()) {
        // The picture above the caption, both within the face's margins.
        *place = Ecran(bouton->rect().adjusted(3, 3, -3, -3), ratio);
        *besoin = QSize(std::max(texte.width(), qRound(outil->iconSize().width() * ratio)),
                        texte.height() + qRound((outil->iconSize().height() + 4) * ratio));
        return besoin->width() <= place->width() && besoin->height() <= place->height() + qRound(kTolerance * ratio);
    }
    QStyle::SubElement contenu = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(bouton))
        contenu = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(bouton))
        contenu = QStyle::SE_RadioButtonContents;
    else if (const auto* poussoir = qobject_cast<const QPushButton*>(bouton); poussoir && poussoir->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QRect r = bouton->style()->subElementRect(contenu, &option, bouton);
    if (contenu == QStyle::SE_PushButtonContents) {
        if (!bouton->icon().isNull())
            texte.rwidth() += qRound((bouton->iconSize().width() + 4) * ratio);
        // The face keeps a little room at each end, so that the text never touches its edges.
        r.adjust(2, 0, -2, 0);
    }
    *place = Ecran(r, ratio);
    *besoin = texte;
    const int tolerance = qRound(kTolerance * ratio);
    return texte.width() <= place->width()
        && (texte.height() <= place->height() + tolerance
            || EncreTient(fm, Lignes(bouton->text()), place->height(), tolerance));
}

// A horizontal or vertical rule drawn across the window.
bool EstTrait(const QWidget* w)
{
    const auto* forme = qobject_cast<const QFrame*>(w);
    return forme && (forme->frameShape() == QFrame::HLine || forme->frameShape() == QFrame::VLine);
}

// A box drawn around controls (a frame with no control of its own inside) holds them.
bool Entoure(const QWidget* cadre, const QWidget* controle)
{
    const auto* forme = qobject_cast<const QFrame*>(cadre);
    if (!forme || qstrcmp(cadre->metaObject()->className(), "QFrame") != 0 || !EnfantsVisibles(const_cast<QWidget*>(cadre)).isEmpty())
        return false;
    const QFrame::Shape f = forme->frameShape();
    return (f == QFrame::Box || f == QFrame::Panel || f == QFrame::StyledPanel || f == QFrame::WinPanel || f == QFrame::NoFrame)
        && cadre->geometry().contains(controle->geometry());
}

} // namespace

QStringList DefautsDisposition(QWidget* fenetre)
{
    QStringList defauts;
    QList<QWidget*> controles;
    Controles(fenetre, controles);
    // A window larger than its screen scrolls: its controls stand on its surface, which is the
    // window as laid out; the view and the scroll bars stand in the window.
    QWidget* surface = SurfaceFenetre(fenetre);
    const QRect zone = DansFenetre(surface, fenetre);

    for (QWidget* w : controles) {
        QSize besoin;
        QRect place;
        bool coupe = false;
        if (auto* etiquette = qobject_cast<QLabel*>(w)) {
            const bool image = !etiquette->pixmap().isNull();
            coupe = !image && !etiquette->text().isEmpty() && !TexteLabelTient(etiquette, &besoin, &place);
        } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
            coupe = !bouton->text().isEmpty() && !TexteBoutonTient(bouton, &besoin, &place);
        }
        if (coupe)
            defauts.append(QStringLiteral("texte coupé : %1 « %2 » demande %3 x %4 dans %5 x %6 pixels de l'écran")
                               .arg(Nom(w, fenetre),
                                    qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                             : qobject_cast<QAbstractButton*>(w)->text())
                               .arg(besoin.width())
                               .arg(besoin.height())
                               .arg(place.width())
                               .arg(place.height()));

        if (w == surface)
            continue;
        const QRect cadre = surface->isAncestorOf(w) ? zone : fenetre->rect();
        if (!cadre.contains(DansFenetre(w, fenetre)))
            defauts.append(QStringLiteral("hors fenêtre : ") + Nom(w, fenetre) + QStringLiteral(" dans ")
                           + Rectangle(cadre));
        else if (QWidget* parent = w->parentWidget(); parent != fenetre && !parent->rect().contains(w->geometry()))
            defauts.append(QStringLiteral("hors cadre : ") + Nom(w, fenetre) + QStringLiteral(" dans ") + Nom(parent, fenetre));
    }

    // Overlaps, among the visible controls of each parent.
    QList<QWidget*> parents{fenetre};
    for (QWidget* w : controles)
        if (!Compose(w))
            parents.append(w);
    for (QWidget* parent : parents) {
        const QList<QWidget*> enfants = EnfantsVisibles(parent);
        for (int i = 0; i < enfants.size(); ++i)
            for (int j = i + 1; j < enfants.size(); ++j) {
                QWidget* a = enfants[i];
                QWidget* b = enfants[j];
                if (a->geometry().isEmpty() || b->geometry().isEmpty() || !a->geometry().intersects(b->geometry()))
                    continue;
                // Rectangles placed in twips may share their edge pixel once rounded: no one sees
                // that as one control covering the other. A rule is thin: a box on one pixel of
                // it hides it.
                const QRect commun = a->geometry().intersected(b->geometry());
                if ((commun.width() <= 1 || commun.height() <= 1) && !EstTrait(a) && !EstTrait(b))
                    continue;
                if (EstCalqueSur(a, b) || EstCalqueSur(b, a) || Entoure(a, b) || Entoure(b, a))
                    continue;
                defauts.append(QStringLiteral("chevauche : ") + Nom(a, fenetre) + QStringLiteral(" / ") + Nom(b, fenetre));
            }
    }
    return defauts;
}

QStringList DefautsEcran(QWidget* fenetre)
{
    const QScreen* ecran = fenetre->screen();
    if (!ecran || !fenetre->isWindow())
        return {};
    const QRect dispo = ecran->availableGeometry();
    const QRect exterieur = fenetre->frameGeometry();
    if (dispo.contains(exterieur))
        return {};
    return {QStringLiteral("hors écran : %1 %2 dans %3")
                .arg(fenetre->objectName(), Rectangle(exterieur), Rectangle(dispo))};
}

namespace {

QString NomAccessible(QObject* objet)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objet);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Whether a reader announces the control: its interface is not said invisible.
bool Annonce(QObject* objet)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objet);
    return interface && !interface->state().invisible;
}

// The text a label or a button shows.
QString TexteMontre(const QWidget* w)
{
    if (const auto* etiquette = qobject_cast<const QLabel*>(w))
        return etiquette->text();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(w))
        return SansMnemonique(bouton->text());
    return {};
}

// A name a reader hears and where it stands in the window.
struct NomPlace {
    QString nom;
    QRect place;
    QString qui;
};

// A number in a name that the control does not show as its text is a rank the program gave:
// names sharing their words around it ("Case 2 de la ligne 1", what follows " : " set apart)
// must be numbered in reading order, else the rank is another order's (the solution's).
void DefautsRangs(const QList<NomPlace>& noms, QStringList& defauts)
{
    static const QRegularExpression numero(QStringLiteral("^(\\D*?)(\\d+)(.*)$"));
    QMap<QString, QList<std::pair<int, const NomPlace*>>> groupes;
    for (const NomPlace& n : noms) {
        const QString nom = n.nom.section(QStringLiteral(" : "), 0, 0);
        const QRegularExpressionMatch m = numero.match(nom);
        if (m.hasMatch())
            groupes[m.captured(1) + QLatin1Char('#') + m.captured(3)].append({m.captured(2).toInt(), &n});
    }
    for (auto& groupe : groupes) {
        std::sort(groupe.begin(), groupe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (qsizetype i = 0; i + 1 < groupe.size(); ++i) {
            if (AvantALEcran(groupe[i].second->place, groupe[i + 1].second->place))
                defauts.append(QStringLiteral("rang lu hors de l'ordre de lecture : « %1 » %2 avant « %3 » %4")
                                   .arg(groupe[i + 1].second->nom, groupe[i + 1].second->qui, groupe[i].second->nom,
                                        groupe[i].second->qui));
        }
    }
}

// The painted items of a control that a reader reads as its children (those that are not
// controls themselves), with their places in the window.
void ElementsPeints(QWidget* w, const QWidget* fenetre, QList<NomPlace>& noms)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    if (!interface)
        return;
    const QPoint origine = fenetre->mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < interface->childCount(); ++i) {
        QAccessibleInterface* enfant = interface->child(i);
        if (!enfant || enfant->object() || enfant->state().invisible)
            continue;
        noms.append({enfant->text(QAccessible::Name), enfant->rect().translated(-origine),
                     Nom(w, fenetre) + QStringLiteral(", élément ") + QString::number(i)});
    }
}

// The children a reader meets in the control, among those it announces and that stand somewhere,
// come in reading order of their places (OrdreLecture, as names and Tab are ordered): the first
// one read out of that order is told, with the one that comes there instead.
void DefautsOrdreLu(QWidget* w, const QWidget* fenetre, QStringList& defauts)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    if (!interface)
        return;
    const QPoint origine = fenetre->mapToGlobal(QPoint(0, 0));
    QStringList lus;
    QList<QRect> places;
    for (int i = 0; i < interface->childCount(); ++i) {
        QAccessibleInterface* enfant = interface->child(i);
        if (!enfant || enfant->state().invisible || enfant->rect().isEmpty())
            continue;
        const QRect place = enfant->rect().translated(-origine);
        auto* controle = qobject_cast<QWidget*>(enfant->object());
        lus.append(controle ? Nom(controle, fenetre)
                            : QStringLiteral("« %1 » %2").arg(enfant->text(QAccessible::Name), Rectangle(place)));
        places.append(place);
    }
    const QList<int> ordre = OrdreLecture(places);
    for (int k = 0; k < ordre.size(); ++k)
        if (ordre[k] != k) {
            defauts.append(QStringLiteral("lu hors de l'ordre vu : %1 lu à la place de %2 dans %3")
                               .arg(lus[k], lus[ordre[k]], Nom(w, fenetre)));
            return;
        }
}

// A control that hides what lies under it: one that fills its back, a picture, a button, or
// one the program draws itself; not a mark drawn over the others that lets clicks through.
bool Opaque(const QWidget* w)
{
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    const auto* etiquette = qobject_cast<const QLabel*>(w);
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) || (etiquette && !etiquette->pixmap().isNull())
        || qobject_cast<const QAbstractButton*>(w) || !QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1Char('Q'));
}

// A shown control stacked above the control, among its siblings, that covers it whole.
const QWidget* Recouvrant(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return nullptr;
    const QObjectList& pile = parent->children();
    for (qsizetype i = pile.indexOf(w) + 1; i < pile.size(); ++i) {
        const auto* autre = qobject_cast<const QWidget*>(pile[i]);
        if (autre && !autre->isWindow() && autre->isVisible() && !PartieInterne(autre) && Opaque(autre)
            && autre->geometry().contains(w->geometry()))
            return autre;
    }
    return nullptr;
}

// A label read by its text whose text a control beside it, on its row, is read by as well: a
// reader meets the same words twice.
const QWidget* LuAussiPar(const QWidget* w, const QString& nom, const QString& texte)
{
    if (!qobject_cast<const QLabel*>(w) || nom != texte || texte.count(QRegularExpression(QStringLiteral("[^\\W\\d_]"))) < 3)
        return nullptr;
    for (QObject* o : w->parentWidget()->children()) {
        auto* autre = qobject_cast<QWidget*>(o);
        if (!autre || autre == w || !autre->isVisible() || !Annonce(autre) || NomAccessible(autre).simplified() != nom.simplified())
            continue;
        if (MemeRangee(w->geometry(), autre->geometry()))
            return autre;
    }
    return nullptr;
}

// A control the program draws itself (no toolkit class) that a reader finds empty: no name, no
// text, no child.
bool Muet(QWidget* w)
{
    if (QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1Char('Q')))
        return false;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    return interface && interface->text(QAccessible::Name).trimmed().isEmpty()
        && interface->text(QAccessible::Value).trimmed().isEmpty() && interface->childCount() == 0;
}

// A control that a person works with: one that takes the focus or is pressed, typed into or
// chosen from.
bool Manipulable(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

} // namespace

QStringList DefautsNomsAccessibles(QWidget* fenetre)
{
    QStringList defauts;
    const QString nomFenetre = NomAccessible(fenetre);
    if (nomFenetre != fenetre->windowTitle())
        defauts.append(QStringLiteral("fenêtre nommée « %1 » au lieu de son titre « %2 »")
                           .arg(nomFenetre, fenetre->windowTitle()));
    QList<QWidget*> controles;
    Controles(fenetre, controles);
    QList<NomPlace> rangs;
    DefautsOrdreLu(fenetre, fenetre, defauts);
    for (QWidget* w : controles) {
        if (!Annonce(w)) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                defauts.append(QStringLiteral("atteint par Tab sans être lu : ") + Nom(w, fenetre));
            continue;
        }
        if (!Compose(w))
            DefautsOrdreLu(w, fenetre, defauts);
        const QString nom = NomAccessible(w);
        const QString texte = TexteMontre(w);
        if (nom != texte)
            rangs.append({nom, DansFenetre(w, fenetre), Nom(w, fenetre)});
        if (const QString description = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
            !description.isEmpty() && description != nom)
            rangs.append({description, DansFenetre(w, fenetre), Nom(w, fenetre) + QStringLiteral(", description")});
        ElementsPeints(w, fenetre, rangs);
        if (const QWidget* dessus = Recouvrant(w))
            defauts.append(QStringLiteral("lu sous %1 qui le couvre : ").arg(Nom(dessus, fenetre)) + Nom(w, fenetre));
        if (const QWidget* double_ = LuAussiPar(w, nom, texte))
            defauts.append(QStringLiteral("« %1 » lu deux fois : ").arg(nom) + Nom(w, fenetre) + QStringLiteral(" et ")
                           + Nom(double_, fenetre));
        if (Muet(w))
            defauts.append(QStringLiteral("zone dessinée muette : ") + Nom(w, fenetre));
        if (!w->objectName().isEmpty() && nom == w->objectName())
            defauts.append(QStringLiteral("nom de code lu : ") + Nom(w, fenetre));
        else if (nom.trimmed().isEmpty() && Manipulable(w))
            defauts.append(QStringLiteral("sans nom : ") + Nom(w, fenetre));
        else if (nom.contains(QLatin1Char('_')) && nom != texte)
            defauts.append(QStringLiteral("nom de code lu (« %1 ») : ").arg(nom) + Nom(w, fenetre));
        // A word shown must be read as shown; a sign or a letter ("+", "D") may be read as what it does.
        else if (texte.count(QRegularExpression(QStringLiteral("[^\\W\\d_]"))) >= 3
                 && !nom.simplified().contains(texte.simplified()))
            defauts.append(QStringLiteral("nommé « %1 » au lieu de son texte : ").arg(nom) + Nom(w, fenetre));
    }
    DefautsRangs(rangs, defauts);
    return defauts;
}

namespace {

bool DansComposite(const QWidget* w, const QWidget* fenetre)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (Compose(p))
            return true;
    return false;
}

} // namespace

QStringList DefautsTabulation(QWidget* fenetre)
{
    QList<QWidget*> chaine;
    for (QWidget* w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain()) {
        if (chaine.contains(w))
            break;
        if (w->window() == fenetre && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !PartieInterne(w) && !DansComposite(w, fenetre))
            chaine.append(w);
    }
    if (chaine.size() < 2)
        return {};
    const auto place = [fenetre](const QWidget* w) { return DansFenetre(w, fenetre); };
    // The cycle read from its control first in reading order (in a row, the leftmost, whichever
    // stands a pixel higher).
    qsizetype premier = 0;
    for (qsizetype i = 1; i < chaine.size(); ++i) {
        const QRect a = place(chaine[i]), b = place(chaine[premier]);
        if (MemeRangee(a, b) ? a.left() < b.left() : a.top() < b.top())
            premier = i;
    }
    std::rotate(chaine.begin(), chaine.begin() + premier, chaine.end());
    QStringList defauts;
    for (qsizetype i = 0; i + 1 < chaine.size(); ++i) {
        if (AvantALEcran(place(chaine[i]), place(chaine[i + 1])))
            defauts.append(QStringLiteral("Tab va de %1 à %2").arg(Nom(chaine[i], fenetre), Nom(chaine[i + 1], fenetre)));
    }
    return defauts;
}
