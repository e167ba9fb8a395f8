#pragma once
// The picture canvas of the picture exercises: the page picture at its natural size, items
// (child widgets) placed over it, and lines and shapes painted between the two.
//
// It lives with the exercise frame so that the frame's picture loader can show a page picture
// in it and every family of exercises can use it.
//
// Units: the model keeps positions and sizes in twips of this screen as double (a logical pixel
// is 15 twips). Positions written in packages are scaled by EchelleEcran only through Echelle and
// SansEchelle. Widget geometry always follows the model, rounded to whole pixels; nothing reads a
// position back from widget pixels.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ElementDessin;
class QPainter;

class Dessin : public QWidget {
    Q_OBJECT
public:
    explicit Dessin(QWidget* parent = nullptr);

    // The picture at natural size (one picture pixel a logical pixel); the canvas takes its size.
    // ChargeImage reads Windows metafiles too; false when the file is missing or unreadable, and
    // then the picture is emptied.
    bool ChargeImage(const QString& chemin);
    void FixeImage(const QImage& image);
    // No picture; the canvas keeps its size (FixeTailleTwips changes it).
    void VideImage();
    bool AImage() const;
    // The picture as loaded, RGB32, transparent pixels laid over white, colours as in the file.
    const QImage& Image() const;
    void FixeTailleTwips(double largeur, double hauteur);
    double LargeurTwips() const { return largeur_; }
    double HauteurTwips() const { return hauteur_; }
    // The colour of the picture at a point in twips of this screen, read from the picture itself,
    // never from the screen; nothing outside the picture or without one.
    std::optional<QRgb> CouleurEn(QPointF twips) const;

    // The one place for the screen scale and the unit.
    static double Echelle(double twipsAuteur);  // * EchelleEcran / 100
    static double SansEchelle(double twips);    // / (EchelleEcran / 100)
    static QPointF EnTwips(QPointF pixels);     // logical pixels -> twips
    static QPointF EnPixels(QPointF twips);     // twips -> logical pixels (not rounded)

    // Items: child widgets, created and owned by the canvas, listed in creation order. They stack
    // in creation order (the last on top) until Monte/Descend change it. Each has the object
    // name it was given, and is read by nomAccessible (by that name when none is given).
    ElementDessin* AjouteElement(const QString& nom, const QString& nomAccessible = QString());
    void RetireElement(ElementDessin* element);
    void VideElements();
    const std::vector<ElementDessin*>& Elements() const { return elements_; }

    // Lines and shapes painted over the picture and under every item, in the order they were
    // added. Positions in twips. An id stays valid until its drawing is removed.
    int AjouteTrait(QPointF de, QPointF a, QColor couleur, int epaisseurPixels = 1,
                    Qt::PenStyle style = Qt::SolidLine);
    // Many lines at once, as AjouteTrait would add them one after the other; their ids in order.
    struct Trait {
        QPointF de, a;
        QColor couleur;
        int epaisseurPixels = 1;
        Qt::PenStyle style = Qt::SolidLine;
    };
    std::vector<int> AjouteTraits(const std::vector<Trait>& traits);
    void DeplaceTrait(int id, QPointF de, QPointF a);
    void StyleTrait(int id, QColor couleur, int epaisseurPixels, Qt::PenStyle style);
    enum class Forme { Rectangle, RectangleArrondi, Ellipse };
    // An invalid fill colour leaves the shape empty.
    int AjouteForme(Forme forme, QRectF twips, QColor bord, int epaisseurPixels, QColor remplissage);
    void DeplaceForme(int id, QRectF twips);
    void RetireDessinVectoriel(int id);  // a line or a shape
    // Many at once, in one pass however many there are.
    void RetireDessinsVectoriels(const std::vector<int>& ids);
    void VideDessinsVectoriels();
    // Whether the id names a line or a shape still drawn.
    bool ADessinVectoriel(int id) const;
    // The lines' end points in the order they are painted, and their ids in the same order.
    std::vector<QLineF> Traits() const;
    std::vector<int> IdsTraits() const;
    // Anything else painted over the picture and under the items (hands of a clock, marks);
    // the painter works in logical pixels. Call update() after changing what it paints.
    std::function<void(QPainter&)> PeintureSupplementaire;

signals:
    // A press / click on the picture itself, or on an item that is disabled or hidden (the
    // click passes through to the canvas). Position in twips of this screen.
    void Presse(QPointF twips, Qt::MouseButton bouton);
    void Clique(QPointF twips, Qt::MouseButton bouton);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    struct Vectoriel {
        int id;
        bool trait;  // a line from de to a, else a shape in cadre
        QPointF de, a;
        QRectF cadre;
        Forme forme;
        QColor couleur;
        int epaisseur;
        Qt::PenStyle style;
        QColor remplissage;
    };
    Vectoriel* Trouve(int id);
    void SuitTaille();

    QImage image_;
    double largeur_ = 0;
    double hauteur_ = 0;
    std::vector<ElementDessin*> elements_;
    std::vector<Vectoriel> vectoriels_;
    int prochainId_ = 1;
    Qt::MouseButton boutonPresse_ = Qt::NoButton;
};

class ElementDessin : public QWidget {
    Q_OBJECT
public:
    explicit ElementDessin(Dessin* dessin);

    // Model, twips of this screen (double). Geometry follows at once.
    QRectF Rectangle() const { return rectangle_; }
    QPointF Position() const { return rectangle_.topLeft(); }
    void Place(QPointF gaucheHaut);
    void Dimensionne(QSizeF twips);
    // Shown at its natural size from the top left corner; the item takes the picture's size
    // unless Dimensionne sized it. A null pixmap shows nothing.
    void FixeImage(const QPixmap& image);
    // A caption, always plain text (package texts are never read as markup). An invalid back
    // colour leaves the item transparent; bordure draws a one-pixel black frame.
    void FixeTexte(const QString& texte, const QFont& police, QColor texteCouleur, QColor fond, bool bordure,
                   Qt::Alignment alignement);
    QString Texte() const { return texte_; }
    // Sizes the item to its caption (its frame included).
    void AjusteAuTexte();
    // A frame drawn inside the item (e.g. around a selected item); an invalid colour or a width
    // of 0 removes it.
    void FixeBordure(QColor couleur, int epaisseurPixels);
    // A disabled item lets presses and clicks through to the canvas, as a hidden one does.
    void Active(bool actif);
    bool EstActif() const { return isEnabled(); }
    void Monte();
    void Descend();
    // The type's own descriptor, if it wants one.
    QVariant donnee;
    void FixeCurseur(const QCursor& curseur) { setCursor(curseur); }

signals:
    // Positions in twips of the canvas.
    void Presse(QPointF twipsDansDessin, Qt::MouseButton bouton);
    void Deplace(QPointF twipsDansDessin, Qt::MouseButtons boutons);  // while a button is held
    void Relache(QPointF twipsDansDessin, Qt::MouseButton bouton);
    void Clique(Qt::MouseButton bouton);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    QPointF DansDessin(const QMouseEvent* evenement) const;
    void SuitRectangle();

    QRectF rectangle_;
    bool dimensionne_ = false;
    QPixmap image_;
    QString texte_;
    QFont police_;
    QColor texteCouleur_;
    QColor fond_;
    bool bordureTexte_ = false;
    Qt::Alignment alignement_ = Qt::AlignLeft | Qt::AlignTop;
    QColor bordure_;
    int epaisseurBordure_ = 0;
};
