#include "core/Accessibilite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>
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

    const QWidget* Zone() const { return zone_; }
    int Index() const { return index_; }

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

// A child as a reader meets it: a child control, or a painted item of the control (its index
// among ElementsLus).
struct EnfantLu {
    QWidget* controle = nullptr;
    int element = -1;

    bool operator==(const EnfantLu&) const = default;
};

// The child controls a reader is shown, as the toolkit lists them: not the windows a control
// opens, nor the toolkit's own helpers.
bool EnfantExpose(const QWidget* controle)
{
    return !controle->isWindow() && !qobject_cast<const QFocusFrame*>(controle)
        && controle->objectName() != QLatin1String("qt_rubberband");
}

// The children of a control in the order a reader meets them: its child controls and its painted
// items, those shown in reading order of their places (OrdreLecture), then those hidden or of no
// size, in the order they were made. The order is kept with the index of each child in it, so
// that a reader walking a page of 10,000 items finds each one and its index at once; it is made
// again only when a child comes or goes, moves, is resized, shown or hidden, or when the painted
// items change. Once the events of the moment are handled, a reader that has read the children is
// told (ObjectReorder) when their order is no longer the one it could last read.
class OrdreEnfants : public QObject {
public:
    explicit OrdreEnfants(QWidget* parent) : parent_(parent)
    {
        parent->installEventFilter(this);
        for (QObject* enfant : parent->children())
            if (enfant->isWidgetType())
                enfant->installEventFilter(this);
    }

    int Nombre()
    {
        Actualise();
        return int(enfants_.size());
    }
    EnfantLu Enfant(int index)
    {
        Actualise();
        return index >= 0 && std::size_t(index) < enfants_.size() ? enfants_[index] : EnfantLu();
    }
    int IndexControle(const QObject* controle)
    {
        Actualise();
        return indexControles_.value(controle, -1);
    }
    int IndexElement(int element)
    {
        Actualise();
        return element >= 0 && std::size_t(element) < indexElements_.size() ? indexElements_[element] : -1;
    }

    // The children may stand in another order; annoncer: the reader is told of the change even
    // when the order stays (the painted items changed). A reader that has read nothing yet reads
    // the new order when it comes, and is told nothing.
    void Change(bool annoncer = false)
    {
        if (!perime_) {
            // What a reader could last read, to compare the new order with.
            std::swap(lus_, enfants_);
            perime_ = true;
        }
        annonceForcee_ = annonceForcee_ || annoncer;
        if (lu_ && !annonceDue_) {
            annonceDue_ = true;
            QMetaObject::invokeMethod(this, [this] { Annonce(); }, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (objet == parent_) {
                QObject* enfant = static_cast<QChildEvent*>(evenement)->child();
                if (evenement->type() == QEvent::ChildAdded && enfant->isWidgetType())
                    enfant->installEventFilter(this);
                Change();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (objet != parent_) {
                if (objet->parent() == parent_)
                    Change();
                else
                    objet->removeEventFilter(this);  // moved to another parent
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Actualise()
    {
        lu_ = true;
        if (!perime_ || !parent_)
            return;
        perime_ = false;
        std::vector<EnfantLu> montres;
        std::vector<EnfantLu> caches;
        QList<QRect> places;
        for (QObject* objet : parent_->children()) {
            auto* controle = qobject_cast<QWidget*>(objet);
            if (!controle || !EnfantExpose(controle))
                continue;
            if (controle->isHidden() || controle->geometry().isEmpty()) {
                caches.push_back({controle});
            } else {
                montres.push_back({controle});
                places.append(controle->geometry());
            }
        }
        const QList<ElementLu> elements = ElementsLus(parent_);
        for (int i = 0; i < elements.size(); ++i) {
            if (elements[i].place.isEmpty()) {
                caches.push_back({nullptr, i});
            } else {
                montres.push_back({nullptr, i});
                places.append(elements[i].place);
            }
        }
        enfants_.clear();
        enfants_.reserve(montres.size() + caches.size());
        for (const int i : OrdreLecture(places))
            enfants_.push_back(montres[i]);
        enfants_.insert(enfants_.end(), caches.begin(), caches.end());
        indexControles_.clear();
        indexControles_.reserve(qsizetype(enfants_.size()));
        indexElements_.assign(elements.size(), -1);
        for (std::size_t i = 0; i < enfants_.size(); ++i) {
            if (enfants_[i].controle)
                indexControles_.insert(enfants_[i].controle, int(i));
            else
                indexElements_[enfants_[i].element] = int(i);
        }
    }

    void Annonce()
    {
        annonceDue_ = false;
        if (!parent_)
            return;
        Actualise();
        const bool change = annonceForcee_ || enfants_ != lus_;
        annonceForcee_ = false;
        lus_.clear();
        if (change) {
            QAccessibleEvent evenement(parent_.data(), QAccessible::ObjectReorder);
            Avise(&evenement);
        }
    }

    QPointer<QWidget> parent_;
    std::vector<EnfantLu> enfants_;
    std::vector<EnfantLu> lus_;
    QHash<const QObject*, int> indexControles_;
    std::vector<int> indexElements_;
    bool perime_ = true;
    bool lu_ = false;  // a reader has asked for the children
    bool annonceDue_ = false;
    bool annonceForcee_ = false;
};

// A control whose children a reader meets in reading order (OrdreEnfants), its painted items
// among them; otherwise described as the toolkit describes a control of its class.
class InterfaceOrdonnee : public QAccessibleWidget {
public:
    InterfaceOrdonnee(QWidget* controle, QAccessible::Role role) : QAccessibleWidget(controle, role) {}
    ~InterfaceOrdonnee() override
    {
        for (const QAccessible::Id id : elements_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return widget() ? Ordre().Nombre() : 0; }

    QAccessibleInterface* child(int index) const override
    {
        if (!widget())
            return nullptr;
        const EnfantLu enfant = Ordre().Enfant(index);
        if (enfant.controle)
            return QAccessible::queryAccessibleInterface(enfant.controle);
        if (enfant.element < 0)
            return nullptr;
        while (elements_.size() <= std::size_t(enfant.element))
            elements_.push_back(QAccessible::registerAccessibleInterface(
                new InterfaceElement(widget(), int(elements_.size()))));
        return QAccessible::accessibleInterface(elements_[enfant.element]);
    }

    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        if (!enfant || !widget())
            return -1;
        if (const QObject* objet = enfant->object())
            return Ordre().IndexControle(objet);
        const auto* element = dynamic_cast<const InterfaceElement*>(enfant);
        return element && element->Zone() == widget() ? Ordre().IndexElement(element->Index()) : -1;
    }

    // The painted items changed, nombre of them now: the interfaces of those gone are deleted,
    // and a reader that has read them is told.
    void ElementsChanges(int nombre)
    {
        while (elements_.size() > std::size_t(std::max(0, nombre))) {
            QAccessible::deleteAccessibleInterface(elements_.back());
            elements_.pop_back();
        }
        if (ordre_)
            ordre_->Change(true);
    }

private:
    OrdreEnfants& Ordre() const
    {
        if (!ordre_)
            ordre_ = std::make_unique<OrdreEnfants>(widget());
        return *ordre_;
    }

    mutable std::unique_ptr<OrdreEnfants> ordre_;
    mutable std::vector<QAccessible::Id> elements_;
};

// A control registered with this module: its role, its drawn text, its painted items as
// children, and its hiding under another control.
class InterfaceLue : public InterfaceOrdonnee, public QAccessibleTextInterface {
public:
    explicit InterfaceLue(QWidget* controle) : InterfaceOrdonnee(controle, QAccessible::Client) {}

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

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && widget()->property(kTexte).isValid())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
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

};

// The role the toolkit gives a plain control that holds others (a window, a dialog, a frame, a
// page), whose children this module puts in reading order; none for a control of any other class
// (a button, a list, a scroll area), which keeps the toolkit's own description.
std::optional<QAccessible::Role> RoleConteneur(const QWidget* controle)
{
    for (const QMetaObject* classe = controle->metaObject(); classe; classe = classe->superClass()) {
        const QLatin1String nom(classe->className());
        if (nom == QLatin1String("QWidget"))
            return QAccessible::Client;
        if (nom == QLatin1String("QDialog"))
            return QAccessible::Dialog;
        if (nom == QLatin1String("QFrame"))
            return QAccessible::Border;
        if (nom == QLatin1String("QMessageBox"))
            return QAccessible::AlertMessage;
        // Another class of the toolkit: it has its own description.
        if (nom.startsWith(QLatin1Char('Q')))
            return std::nullopt;
    }
    return std::nullopt;
}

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
    if (!controle)
        return nullptr;
    if (controle->property(kRole).isValid()) {
        if (auto* liste = qobject_cast<QComboBox*>(controle))
            return new InterfaceListe(liste);
        return new InterfaceLue(controle);
    }
    if (const std::optional<QAccessible::Role> role = RoleConteneur(controle))
        return new InterfaceOrdonnee(controle, *role);
    return nullptr;
}

// The factory installed last is asked first: this module's is installed after the toolkit's,
// which the application installs at the end of its start, and before any control is described.
// It is put at the first event that a control receives (no control exists before the
// application has started).
class PoseFabrique : public QObject {
protected:
    bool eventFilter(QObject* objet, QEvent*) override
    {
        if (objet->isWidgetType()) {
            QAccessible::installFactory(Fabrique);
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void InstalleFabrique()
{
    QCoreApplication* application = QCoreApplication::instance();
    auto* pose = new PoseFabrique;
    pose->setParent(application);
    application->installEventFilter(pose);
}

InterfaceOrdonnee* InterfaceDe(QWidget* controle)
{
    return dynamic_cast<InterfaceOrdonnee*>(QAccessible::queryAccessibleInterface(controle));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstalleFabrique)

void LuParLecteur(QWidget* controle, QAccessible::Role role)
{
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
    if (InterfaceOrdonnee* interface = InterfaceDe(zone))
        interface->ElementsChanges(int(elements.size()));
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
    const auto memeRangee = [](const QRect& a, const QRect& b) {
        const int commun = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        return commun >= std::min(a.height(), b.height()) / 2;
    };
    QList<QList<int>> rangees;
    for (qsizetype debut = 0; debut < parHaut.size();) {
        qsizetype fin = debut + 1;
        while (fin < parHaut.size()
               && std::all_of(parHaut.begin() + debut, parHaut.begin() + fin,
                              [&](int i) { return memeRangee(places[i], places[parHaut[fin]]); }))
            ++fin;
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
