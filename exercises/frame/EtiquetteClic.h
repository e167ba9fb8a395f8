#pragma once
// A label that answers a click and the keys alike: it takes the focus, Space presses it as a click
// does (Enter too, where the window leaves it the key: an exercise window keeps Enter for its
// check), and while it has the focus it shows a dotted frame. Words placed by clicks, cards
// turned over and pieces dragged onto a board are such labels. A button whose face hides the
// style's focus mark (a picture, colours of its own) shows the same frame.
#include <QLabel>
#include <QPushButton>

class QKeyEvent;

// A label that tells when it is clicked (its cursor and colours are the window's).
class EtiquetteClic : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetteClic(QWidget* parent = nullptr);
signals:
    void clique();
protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
};

// A push button that shows the dotted frame while it has the focus.
class BoutonCadre : public QPushButton {
    Q_OBJECT
public:
    explicit BoutonCadre(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// Enter, the keypad's Enter or Space: the keys that press a control.
bool TouchePresse(const QKeyEvent* evenement);

// Draws the dotted frame of the control that has the focus, over what the control painted.
void CadreFocus(QWidget* controle);
