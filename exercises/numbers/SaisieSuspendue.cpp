/*
 * Drops keys, mouse buttons and wheel turns across the whole application while a suspension lives,
 * through one event filter on the application object. The first instance built becomes that filter
 * and is kept in a file-wide pointer; instances nested inside it install nothing and their
 * callbacks don't run. An Esc or a refused close sets a flag on the outer instance, which its
 * destructor reads.
 */
#include "exercises/numbers/SaisieSuspendue.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The outermost suspension: the one that filters the input.
SaisieSuspendue* externe = nullptr;

} // namespace

SaisieSuspendue::SaisieSuspendue(std::function<void()> apresEchap)
    : apresEchap_(std::move(apresEchap))
{
    if (!externe) {
        externe = this;
        QCoreApplication::instance()->installEventFilter(this);
    }
}

SaisieSuspendue::~SaisieSuspendue()
{
    if (externe != this)
        return;
    // Input that waited behind a sound is dropped too.
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    // Cleared before the callback, so that EnCours() is already false when the window handles the
    // Esc.
    externe = nullptr;
    if (echap_ && apresEchap_)
        apresEchap_();
}

bool SaisieSuspendue::EnCours()
{
    return externe != nullptr;
}

bool SaisieSuspendue::DiffereFermeture(QCloseEvent* evenement)
{
    if (!externe)
        return false;
    externe->echap_ = true;
    evenement->ignore();
    return true;
}

bool SaisieSuspendue::eventFilter(QObject* objet, QEvent* evenement)
{
    Q_UNUSED(objet)
    switch (evenement->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape)
            echap_ = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
