#include "core/ApresAffichage.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Waits for the window's first showing, then hands the action to the event loop and goes.
class AttenteAffichage : public QObject {
public:
    AttenteAffichage(QWidget* fenetre, std::function<void()> action)
        : QObject(fenetre), fenetre_(fenetre), action_(std::move(action))
    {
        fenetre_->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == fenetre_ && evenement->type() == QEvent::Show) {
            fenetre_->removeEventFilter(this);
            // show() is still at work, and exec() has not started its loop yet.
            QTimer::singleShot(0, fenetre_, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* fenetre_;
    std::function<void()> action_;
};

} // namespace

void ApresAffichage(QWidget* fenetre, std::function<void()> action)
{
    if (fenetre->isVisible())
        QTimer::singleShot(0, fenetre, std::move(action));
    else
        new AttenteAffichage(fenetre, std::move(action));
}
