/*
 * Keeps keyboard flags on controls as dynamic properties and walks a window's controls in reading
 * order, for Enter and Tab. ActiveClavier puts one filter per window on the application; the
 * filter reorders Tab when the window shows and turns Enter on the focused button into a click
 * through AppuieBouton. The order comes from gathering the focusable descendants, mapping their
 * rectangles into the window's coordinates and passing them to OrdreLecture. SuivantParEntree,
 * PremierControleDeTravail and OrdonneTabulation all walk that one list.
 */
#include "core/Clavier.h"

#include "core/Accessibilite.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>


namespace {

const char* const kEntreePropre = "entreePropre";
const char* const kFlechesPropres = "flechesPropres";
const char* const kEntreeAuSuivant = "entreeAuSuivant";
const QString kNomFiltre = QStringLiteral("FiltreClavier");

// Sees the keys of one window before its controls do.
class FiltreClavier : public QObject {
public:
    explicit FiltreClavier(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) { setObjectName(kNomFiltre); }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // The filter is deleted as a child of the window, so application events can still reach it
        // while the window is being destroyed, when the QPointer is already null.
        if (!fenetre_)
            return false;
        if (objet == fenetre_ && evenement->type() == QEvent::Show) {
            OrdonneTabulation(fenetre_);
            return false;
        }
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if ((touche != Qt::Key_Return && touche != Qt::Key_Enter) || EntreePropre(fenetre_))
            return false;
        // Only the first delivery, to the focused control of this window.
        auto* controle = qobject_cast<QWidget*>(objet);
        // Qt sends the key to the QWindow first, which is no QWidget, then to the focused control,
        // then to its parents for as long as it is ignored. Without these tests one press could
        // act more than once.
        if (!controle || controle != QApplication::focusWidget() || controle->window() != fenetre_)
            return false;
        // True consumes the key, so that a dialog's default button is not pressed as well.
        return AppuieBouton(controle);
    }

private:
    QPointer<QWidget> fenetre_;
};

// A control whose children are its own parts: they are not put in order one by one.
bool Compose(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w);
}

// Gathers depth first, in the order of children(); positions decide the order later. Child windows
// are skipped with all they contain. An object named "qt_..." is left out, but its own children
// are still searched.
void Focalisables(QWidget* parent, QList<QWidget*>& liste)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (w->focusPolicy() != Qt::NoFocus && !w->objectName().startsWith(QLatin1String("qt_")))
            liste.append(w);
        if (!Compose(w))
            Focalisables(w, liste);
    }
}

} // namespace

bool AppuieBouton(QWidget* controle)
{
    // Check boxes and radio buttons are QAbstractButton too, but are refused here: Enter does not
    // toggle them.
    if (!qobject_cast<QPushButton*>(controle) && !qobject_cast<QToolButton*>(controle))
        return false;
    auto* bouton = static_cast<QAbstractButton*>(controle);
    if (!bouton->isEnabled() || !bouton->isVisible())
        return false;
    bouton->click();
    return true;
}

void DonneEntreePropre(QWidget* controle, bool propre)
{
    controle->setProperty(kEntreePropre, propre);
}

bool EntreePropre(const QWidget* controle)
{
    return controle && controle->property(kEntreePropre).toBool();
}

void DonneEntreeAuSuivant(QWidget* controle, bool suivant)
{
    controle->setProperty(kEntreeAuSuivant, suivant);
}

bool EntreeAuSuivant(const QWidget* controle)
{
    return controle && controle->property(kEntreeAuSuivant).toBool();
}

QWidget* SuivantParEntree(QWidget* controle)
{
    const QList<QWidget*> ordre = ControlesEnOrdreDeLecture(controle->window());
    // indexOf gives -1 for a control that is not in the list; i then starts at 0 and the loop ends
    // at once. From index 2 of 5 the search tries 3 and 4, without wrapping round.
    for (qsizetype i = ordre.indexOf(controle) + 1; i > 0 && i < ordre.size(); ++i)
        if (EntreeAuSuivant(ordre[i]) && ControleDeTravail(ordre[i]))
            return ordre[i];
    return nullptr;
}

void DonneFlechesPropres(QWidget* controle, bool propres)
{
    controle->setProperty(kFlechesPropres, propres);
}

bool FlechesPropres(const QWidget* controle)
{
    return controle && controle->property(kFlechesPropres).toBool();
}

bool ControleDeTravail(const QWidget* controle)
{
    // isVisibleTo asks whether the control would show if its window did, so the answer already
    // holds before the window's first showing.
    if (!controle || !(controle->focusPolicy() & Qt::TabFocus) || !controle->isEnabled()
        || !controle->isVisibleTo(controle->window()))
        return false;
    bool lectureSeule = false;
    if (const auto* ligne = qobject_cast<const QLineEdit*>(controle))
        lectureSeule = ligne->isReadOnly();
    else if (const auto* texte = qobject_cast<const QTextEdit*>(controle))
        lectureSeule = texte->isReadOnly();
    else if (const auto* brut = qobject_cast<const QPlainTextEdit*>(controle))
        lectureSeule = brut->isReadOnly();
    else if (const auto* nombre = qobject_cast<const QAbstractSpinBox*>(controle))
        lectureSeule = nombre->isReadOnly();
    return !lectureSeule || EntreePropre(controle);
}

QWidget* PremierControleDeTravail(QWidget* fenetre, const std::function<bool(const QWidget*)>& retenu)
{
    for (QWidget* w : ControlesEnOrdreDeLecture(fenetre))
        if (ControleDeTravail(w) && retenu(w))
            return w;
    return nullptr;
}

void ActiveClavier(QWidget* fenetre)
{
    // The filter's object name is the mark that this window already has one.
    if (fenetre->findChild<QObject*>(kNomFiltre, Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new FiltreClavier(fenetre));
}

QList<QWidget*> ControlesEnOrdreDeLecture(QWidget* fenetre)
{
    QList<QWidget*> controles;
    Focalisables(fenetre, controles);
    QList<QRect> places;
    for (QWidget* w : controles)
        places.append(QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()));
    QList<QWidget*> ordre;
    // OrdreLecture returns indices into places, so places and controles must stay parallel.
    for (const int i : OrdreLecture(places))
        ordre.append(controles[i]);
    return ordre;
}

void OrdonneTabulation(QWidget* fenetre)
{
    const QList<QWidget*> ordre = ControlesEnOrdreDeLecture(fenetre);
    // Chains neighbours: A, B, C gives (A, B) then (B, C). setTabOrder puts the second control
    // after the first, so the pairs must go from front to back.
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i], ordre[i + 1]);
}
