#pragma once
// Controls of the text exercise windows that answer a click: labels placed by clicks and holes
// that take a label when clicked, even read-only. Neither accepts a drag. The keyboard works
// them too: a label takes the focus and Space presses it; so do read-only holes (Enter is the
// exercise window's check). The control with the focus shows a dotted frame.
#include "exercises/frame/EtiquetteClic.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

// A one-line box without border that tells when it is clicked, read-only or not; read-only,
// Space presses it as a click does.
class SaisieClic : public QLineEdit {
    Q_OBJECT
public:
    explicit SaisieClic(QWidget* parent = nullptr);
    // Read-only, the box is pressed like a button; writable, it takes the keys typed.
    void setReadOnly(bool lectureSeule);
signals:
    void clique();
protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
};

// The height, in logical pixels, of such a box in that font: measured on a box made apart from
// any window, so that a page can be laid out before its boxes exist.
int HauteurSaisie(const QFont& police);

// A check box drawn with three pictures: unticked, ticked, disabled. Without a picture it draws
// a plain box.
class CocheImage : public QAbstractButton {
    Q_OBJECT
public:
    explicit CocheImage(QWidget* parent = nullptr);
    void FixeImages(const QImage& decochee, const QImage& cochee, const QImage& desactivee);
    QSize sizeHint() const override;
protected:
    void paintEvent(QPaintEvent* evenement) override;
private:
    QImage decochee_;
    QImage cochee_;
    QImage desactivee_;
};
