#pragma once
// A picture box that keeps its drawing.
//
// The drawing lives in an image measured in logical pixels (96 dots per inch, so that a 12-point
// font is 16 logical pixels high): the box repaints from it, text is written into it at a
// current position, and pixels are read back from it. Positions are in logical pixels. A box of
// text keeps its image at the screen's device pixel ratio, so that its text is as sharp as the
// window's own; a box whose pixels are painted one by one (a picture to colour) keeps one image
// pixel a logical pixel.
//
// Screen readers read the box as static text holding what DessineRTF last drew into it
// (core/Accessibilite.h); a box that holds a drawing is given its role by its owner.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

class BoiteImage : public QWidget {
    Q_OBJECT
public:
    enum class Definition {
        Ecran,             // the screen's device pixels
        PixelsLogiques,    // one image pixel a logical pixel, whatever the screen
    };
    explicit BoiteImage(QWidget* parent = nullptr, Definition definition = Definition::Ecran);

    // Fills the drawing with the back colour and puts the current position at (0, 0); the text
    // read is emptied.
    void Efface();
    // Sets the back colour and clears the drawing with it.
    void FixeCouleurFond(const QColor& couleur);
    QColor CouleurFond() const { return fond_; }
    void FixeCouleurTexte(const QColor& couleur) { texte_ = couleur; }
    QColor CouleurTexte() const { return texte_; }

    void FixePolice(const QString& nom) { police_.setFamily(nom); }
    // The size in points; a size that is not above 0 changes nothing.
    void FixeTaille(double points);
    void FixeGras(bool actif) { police_.setBold(actif); }
    void FixeItalique(bool actif) { police_.setItalic(actif); }
    void FixeSouligne(bool actif) { police_.setUnderline(actif); }
    void FixeBarre(bool actif) { police_.setStrikeOut(actif); }
    const QFont& Police() const { return police_; }

    qreal PositionX() const { return x_; }
    qreal PositionY() const { return y_; }
    void FixePosition(qreal x, qreal y);

    // Writes the text in the current font and colour, its top at the current position, which
    // moves to the text's end.
    void Ecrit(const QString& texte);
    // Moves the current position to the start of the next line of the current font.
    void ALaLigne();
    // The width of the text in the current font.
    qreal LargeurTexte(const QString& texte) const;
    // The height of a line of the current font.
    qreal HauteurLigne() const;

    // The colour of the drawing at a point (logical pixels); an invalid colour outside it.
    QColor Pixel(int x, int y) const;
    // The drawing itself, for routines that paint on it (call update() afterwards). A painter
    // works on it in logical pixels; its own pixels are the device's in a box of the screen's
    // definition.
    QImage& Dessin();
    const QImage& Dessin() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    // Gives the drawing the box's size, keeping what it holds where it still fits (a box that
    // is not shown receives no resize event).
    void Ajuste() const;

    // The image pixels a logical pixel has.
    qreal Ratio() const;

    Definition definition_;
    mutable QImage image_;
    QColor fond_;
    QColor texte_ = Qt::black;
    QFont police_;
    qreal x_ = 0;
    qreal y_ = 0;
};
