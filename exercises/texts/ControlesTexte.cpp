/*
 * Provides two click controls: a line edit that reports presses and, once read-only, acts like a
 * button, and a check box painted from pictures. Both paint their own focus frame last, over the
 * rest of the control. The text box switches its keyboard behaviour on its read-only state alone.
 */
#include "exercises/texts/ControlesTexte.h"

#include "core/Accessibilite.h"
#include "core/Clavier.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SaisieClic::SaisieClic(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAcceptDrops(false);
    setDragEnabled(false);
}

int HauteurSaisie(const QFont& police)
{
    // The constructor removes the frame, so the hint matches the frameless boxes placed later.
    SaisieClic mesure;
    mesure.setFont(police);
    return mesure.sizeHint().height();
}

// QLineEdit::setReadOnly is not virtual: a call through a QLineEdit pointer would skip the second
// step.
void SaisieClic::setReadOnly(bool lectureSeule)
{
    QLineEdit::setReadOnly(lectureSeule);
    DonneEntreePropre(this, lectureSeule);
}

void SaisieClic::mousePressEvent(QMouseEvent* evenement)
{
    // The base class goes first, so the cursor is already placed when the slots of clique run.
    QLineEdit::mousePressEvent(evenement);
    if (evenement->button() == Qt::LeftButton)
        emit clique();
}

void SaisieClic::keyPressEvent(QKeyEvent* evenement)
{
    // A writable box must receive Space as text, so only a read-only one turns the key into a
    // click; that key then never reaches QLineEdit.
    if (!isReadOnly() || !TouchePresse(evenement)) {
        QLineEdit::keyPressEvent(evenement);
        return;
    }
    emit clique();
}

void SaisieClic::paintEvent(QPaintEvent* evenement)
{
    QLineEdit::paintEvent(evenement);
    if (hasFocus() && isReadOnly())
        CadreFocus(this);
}

CocheImage::CocheImage(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CocheImage::FixeImages(const QImage& decochee, const QImage& cochee, const QImage& desactivee)
{
    decochee_ = decochee;
    cochee_ = cochee;
    desactivee_ = desactivee;
    update();
}

QSize CocheImage::sizeHint() const
{
    return {29, 25};
}

void CocheImage::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().color(QPalette::Button));
    // Disabled wins over ticked, so a disabled box looks the same in both states. A null picture
    // falls back to the plain box for that state only.
    const QImage& image = !isEnabled() ? desactivee_ : isChecked() ? cochee_ : decochee_;
    if (!image.isNull()) {
        const QImage vue = image.scaled(size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        peintre.drawImage((width() - vue.width()) / 2, (height() - vue.height()) / 2, vue);
    } else {
        // At the hinted 29 x 25, the side is 25 - 8 = 17 and the box starts at (6, 4).
        const int cote = std::min(width(), height()) - 8;
        const QRect boite((width() - cote) / 2, (height() - cote) / 2, cote, cote);
        peintre.setPen(isEnabled() ? Qt::black : Qt::gray);
        peintre.setBrush(Qt::white);
        peintre.drawRect(boite);
        if (isChecked()) {
            peintre.setPen(QPen(Qt::black, 2));
            peintre.drawLine(boite.left() + 2, boite.center().y(), boite.center().x(), boite.bottom() - 2);
            peintre.drawLine(boite.center().x(), boite.bottom() - 2, boite.right() - 2, boite.top() + 2);
        }
    }
    if (hasFocus()) {
        peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The plain box leaves a white brush, which would fill the frame and cover the drawing.
        peintre.setBrush(Qt::NoBrush);
        // A one-pixel outline extends one pixel past the rectangle's width and height, hence the
        // -1 to keep it inside the widget.
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
