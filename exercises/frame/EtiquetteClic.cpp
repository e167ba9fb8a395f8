/*
 * Gives a label and a button a dotted focus frame, and lets the label report a left press or a
 * pressing key through the same signal.
 */
#include "exercises/frame/EtiquetteClic.h"

#include "core/Accessibilite.h"
#include "core/Clavier.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

bool TouchePresse(const QKeyEvent* evenement)
{
    return evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter || evenement->key() == Qt::Key_Space;
}

void CadreFocus(QWidget* controle)
{
    QPainter peintre(controle);
    peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
    peintre.setBrush(Qt::NoBrush);
    // Stays one pixel clear of the edges: on a control 100 pixels wide the dots run from column 1
    // to column 98.
    peintre.drawRect(controle->rect().adjusted(1, 1, -2, -2));
}

EtiquetteClic::EtiquetteClic(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
    DonneEntreePropre(this);
    // Read by its text; a label of a pile lying under another one is not read (CacheRecouverts).
    LuParLecteur(this, QAccessible::StaticText);
}

void EtiquetteClic::mousePressEvent(QMouseEvent* evenement)
{
    QLabel::mousePressEvent(evenement);
    if (evenement->button() == Qt::LeftButton)
        emit clique();
}

void EtiquetteClic::keyPressEvent(QKeyEvent* evenement)
{
    if (!TouchePresse(evenement)) {
        QLabel::keyPressEvent(evenement);
        return;
    }
    // The key is not passed to the base class, so it stays accepted and does not go on to the
    // parent.
    emit clique();
}

void EtiquetteClic::paintEvent(QPaintEvent* evenement)
{
    // The frame comes after the base painting, which would otherwise cover it.
    QLabel::paintEvent(evenement);
    if (hasFocus())
        CadreFocus(this);
}

BoutonCadre::BoutonCadre(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void BoutonCadre::paintEvent(QPaintEvent* evenement)
{
    QPushButton::paintEvent(evenement);
    if (hasFocus())
        CadreFocus(this);
}
