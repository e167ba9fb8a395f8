#include "core/Accessibilite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(QList<ElementLu>)

namespace {

const char* const kRole = "lecteurRole";
const char* const kTexte = "lecteurTexte";
const char* const kElements = "lecteurElements";
const char* const kCache = "lecteurCache";
const char* const kFocus = "lecteurFocus";

AvisLecteur& Avis()
{
    static AvisLecteur avis;
    return avis;
}

void Avise(QAccessibleEvent* evenement)
{
    if (Avis())
        Avis()(evenement);
    else
        QAccessible::updateAccessibility(evenement);
}

// A painted item of a drawing area: it reads its name and place from the area each time, so that
// a change of the items needs no new interface while their number stays.
class InterfaceElement : public QAccessibleInterface {
public:
    InterfaceElement(QWidget* zone, int index) : zone_(zone), index_(index) {}

    bool isValid() const override { return zone_ && index_ < ElementsLus(zone_).size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QAccessibleInterface* parent = this->parent();
        return parent ? parent->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return zone_ ? QAccessible::queryAccessibleInterface(zone_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Element().nom : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!zone_)
            return {};
        const QRect place = Element().place;
        return QRect(zone_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return Element().role; }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.invisible = !zone_ || !zone_->isVisible();
        etat.disabled = zone_ && !zone_->isEnabled();
        return etat;
    }

private:
    ElementLu Element() const { return zone_ ? ElementsLus(zone_).value(index_) : ElementLu(); }

    QPointer<QWidget> zone_;
    int index_;
};

// A control registered with this module: its role, its drawn text, its painted items as
// children after its widget children, and its hiding under another control.
class InterfaceLue : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit InterfaceLue(QWidget* controle) : QAccessibleWidget(controle) {}
    ~InterfaceLue() override
    {
        for (const QAccessible::Id id : enfants_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override
    {
        return static_cast<QAccessible::Role>(widget()->property(kRole).toInt());
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            // A list keeps its label's name; what it shows is its value.
            if (const auto* liste = qobject_cast<const QComboBox*>(widget()); liste && !widget()->property(kTexte).isValid())
                return liste->currentText();
            return TexteLu(widget());
        }
        QString texte = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && texte.isEmpty()) {
            if (const auto* etiquette = qobject_cast<const QLabel*>(widget()))
                texte = etiquette->text();
            else if (const auto* bouton = qobject_cast<const QAbstractButton*>(widget()))
                texte = QString(bouton->text()).remove(QLatin1Char('&'));
        }
        return texte;
    }

    QAccessible::State state() const override
    {
        QAccessible::State etat = QAccessibleWidget::state();
        if (EstCacheAuLecteur(widget())) {
            etat.invisible = true;
            etat.focusable = false;
        }
        if (role() == QAccessible::StaticText)
            etat.readOnly = true;
        return etat;
    }

    QStringList actionNames() const override
    {
        QStringList noms = QAccessibleWidget::actionNames();
        if (qobject_cast<const QComboBox*>(widget()) && widget()->isEnabled())
            noms.prepend(showMenuAction());
        return noms;
    }

    void doAction(const QString& action) override
    {
        if (auto* liste = qobject_cast<QComboBox*>(widget()); liste && action == showMenuAction()) {
            liste->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(ElementsLus(widget()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        index -= widgets;
        if (index < 0 || index >= ElementsLus(widget()).size())
            return nullptr;
        while (enfants_.size() <= std::size_t(index))
            enfants_.push_back(QAccessible::registerAccessibleInterface(
                new InterfaceElement(widget(), int(enfants_.size()))));
        return QAccessible::accessibleInterface(enfants_[index]);
    }

    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        const int index = QAccessibleWidget::indexOfChild(enfant);
        if (index >= 0)
            return index;
        for (std::size_t i = 0; i < enfants_.size(); ++i)
            if (QAccessible::accessibleInterface(enfants_[i]) == enfant)
                return QAccessibleWidget::childCount() + int(i);
        return -1;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && widget()->property(kTexte).isValid())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Fewer items than before: the interfaces of those gone are deleted.
    void RetireEnfantsAuDela(int nombre)
    {
        while (enfants_.size() > std::size_t(std::max(0, nombre))) {
            QAccessible::deleteAccessibleInterface(enfants_.back());
            enfants_.pop_back();
        }
    }

    // The text interface: the drawn text, which takes neither a cursor nor a selection.
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int debut, int fin) const override
    {
        const QString texte = TexteLu(widget());
        debut = std::clamp(debut, 0, int(texte.size()));
        fin = std::clamp(fin, debut, int(texte.size()));
        return texte.mid(debut, fin - debut);
    }
    int characterCount() const override { return int(TexteLu(widget()).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* debut, int* fin) const override
    {
        *debut = 0;
        *fin = characterCount();
        return {};
    }

private:
    mutable std::vector<QAccessible::Id> enfants_;
};

// A drop-down list registered here: read by its own name, its value the entry it shows (as
// InterfaceLue reads it), and its entries as the toolkit gives them: the rows of its list, its
// only child, whose interface names the list as its parent.
class InterfaceListe : public InterfaceLue {
public:
    explicit InterfaceListe(QComboBox* liste) : InterfaceLue(liste) {}

    int childCount() const override { return Vue() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Vue() : nullptr; }
    int indexOfChild(const QAccessibleInterface* enfant) const override { return enfant && enfant == Vue() ? 0 : -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QAccessibleInterface* Vue() const
    {
        QAbstractItemView* vue = static_cast<const QComboBox*>(widget())->view();
        return vue ? QAccessible::queryAccessibleInterface(vue) : nullptr;
    }
};

QAccessibleInterface* Fabrique(const QString&, QObject* objet)
{
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle || !controle->property(kRole).isValid())
        return nullptr;
    if (auto* liste = qobject_cast<QComboBox*>(controle))
        return new InterfaceListe(liste);
    return new InterfaceLue(controle);
}

InterfaceLue* InterfaceDe(QWidget* controle)
{
    return dynamic_cast<InterfaceLue*>(QAccessible::queryAccessibleInterface(controle));
}

} // namespace

void LuParLecteur(QWidget* controle, QAccessible::Role role)
{
    // Installed once the application exists: the factory installed last is asked first, before
    // the toolkit's own.
    static const bool installee = [] {
        QAccessible::installFactory(Fabrique);
        return true;
    }();
    Q_UNUSED(installee);
    const bool nouveau = !controle->property(kRole).isValid();
    controle->setProperty(kRole, int(role));
    if (!nouveau)
        return;
    // The toolkit may have made its own interface already (a label tells of its text as it is
    // set, and that makes one): it gives way to this module's.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(controle);
    if (interface && !dynamic_cast<InterfaceLue*>(interface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interface));
}

void FixeTexteLu(QWidget* controle, const QString& texte)
{
    if (!controle->property(kRole).isValid())
        LuParLecteur(controle, QAccessible::StaticText);
    const QString ancien = TexteLu(controle);
    const bool premier = !controle->property(kTexte).isValid();
    controle->setProperty(kTexte, texte);
    if (ancien == texte && !premier)
        return;
    QAccessibleTextUpdateEvent mise(controle, 0, ancien, texte);
    Avise(&mise);
    QAccessibleValueChangeEvent valeur(controle, texte);
    Avise(&valeur);
}

QString TexteLu(const QWidget* controle)
{
    return controle->property(kTexte).toString();
}

void FixeElementsLus(QWidget* zone, const QList<ElementLu>& elements)
{
    if (!zone->property(kRole).isValid())
        LuParLecteur(zone, QAccessible::Canvas);
    const QList<ElementLu> anciens = ElementsLus(zone);
    if (anciens == elements)
        return;
    zone->setProperty(kElements, QVariant::fromValue(elements));
    if (anciens.size() > elements.size()) {
        if (InterfaceLue* interface = InterfaceDe(zone))
            interface->RetireEnfantsAuDela(int(elements.size()));
    }
    QAccessibleEvent evenement(zone, QAccessible::ObjectReorder);
    Avise(&evenement);
}

QList<ElementLu> ElementsLus(const QWidget* zone)
{
    return zone->property(kElements).value<QList<ElementLu>>();
}

void CacheAuLecteur(QWidget* controle, bool cache)
{
    if (cache == EstCacheAuLecteur(controle))
        return;
    if (!controle->property(kRole).isValid())
        LuParLecteur(controle, qobject_cast<QLabel*>(controle) ? QAccessible::StaticText : QAccessible::Client);
    if (cache) {
        controle->setProperty(kFocus, int(controle->focusPolicy()));
        controle->setFocusPolicy(Qt::NoFocus);
    } else {
        controle->setFocusPolicy(static_cast<Qt::FocusPolicy>(controle->property(kFocus).toInt()));
    }
    controle->setProperty(kCache, cache);
    QAccessible::State change;
    change.invisible = true;
    change.focusable = true;
    QAccessibleStateChangeEvent evenement(controle, change);
    Avise(&evenement);
}

bool EstCacheAuLecteur(const QWidget* controle)
{
    return controle->property(kCache).toBool();
}

void CacheRecouverts(const QList<QWidget*>& controles)
{
    for (QWidget* controle : controles) {
        bool recouvert = false;
        const QWidget* parent = controle->parentWidget();
        if (parent && controle->isVisibleTo(parent)) {
            // The parent's children stand in their stacking order, the last on top.
            const QObjectList& pile = parent->children();
            const qsizetype place = pile.indexOf(controle);
            for (const QWidget* autre : controles)
                if (autre != controle && autre->parentWidget() == parent && autre->isVisibleTo(parent)
                    && pile.indexOf(autre) > place && autre->geometry().contains(controle->geometry())) {
                    recouvert = true;
                    break;
                }
        }
        CacheAuLecteur(controle, recouvert);
    }
}

QList<QList<int>> RangeesLecture(const QList<QRect>& places)
{
    QList<int> parHaut(places.size());
    for (int i = 0; i < places.size(); ++i)
        parHaut[i] = i;
    std::stable_sort(parHaut.begin(), parHaut.end(), [&places](int a, int b) { return places[a].top() < places[b].top(); });
    QList<QList<int>> rangees;
    for (qsizetype debut = 0; debut < parHaut.size();) {
        const QRect& premiere = places[parHaut[debut]];
        qsizetype fin = debut + 1;
        while (fin < parHaut.size()) {
            const QRect& r = places[parHaut[fin]];
            const int commun = std::min(premiere.bottom(), r.bottom()) - std::max(premiere.top(), r.top());
            if (commun < std::min(premiere.height(), r.height()) / 2)
                break;
            ++fin;
        }
        QList<int> rangee = parHaut.mid(debut, fin - debut);
        std::stable_sort(rangee.begin(), rangee.end(), [&places](int a, int b) { return places[a].left() < places[b].left(); });
        rangees.append(rangee);
        debut = fin;
    }
    return rangees;
}

QList<int> OrdreLecture(const QList<QRect>& places)
{
    QList<int> ordre;
    for (const QList<int>& rangee : RangeesLecture(places))
        ordre += rangee;
    return ordre;
}

void NommeSelonPlace(const QList<QWidget*>& controles, const QString& modele)
{
    QList<QRect> places;
    for (const QWidget* controle : controles)
        places.append(QRect(controle->mapTo(controle->window(), QPoint(0, 0)), controle->size()));
    const QList<int> ordre = OrdreLecture(places);
    for (int k = 0; k < ordre.size(); ++k)
        controles[ordre[k]]->setAccessibleName(modele.arg(k + 1));
}

void RemplaceAvisLecteur(AvisLecteur avis)
{
    Avis() = std::move(avis);
}
