#pragma once
// The look that every window shares: the main window's caption and icon, the school's back
// colour, controls tinted by the prefix of their name, and buttons showing the picture that
// their tag names.
#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The back colour of the windows: "[R]", "[V]" and "[B]" of the exchange text when it is not
// empty, else of the school settings "param.txt", else 247, 247, 231. A source counts only
// when one of its components is not 0.
QColor CouleurFondFeuilles();

// The back colour of a control by the prefix of its name (letter case counts): "Btn_" 16
// darker than the window, "Support_" 8 darker, "Coche_" 8 lighter, "Option_" the window's
// own; nothing for any other name.
std::optional<QColor> TeinteControle(const QString& nom, const QColor& fond);

// The picture file a "Btn_" control shows for its tag ("B_", "Btn_" or "BtnT_" and a word),
// in the resources folder; "" for any other control or tag.
QString FichierImageTag(const QString& nom, const QString& tag);

// A button that shows the picture its tag names once its window takes the common look: its
// object name, tag and tooltip. Its accessible name is the tooltip, until the picture takes the
// place of a caption, whose words then name it. Enter presses it while it has the focus (the
// window's keys, core/Clavier.h); the focus never makes it the default button.
QPushButton* BoutonTag(QWidget* parent, const QString& nom, const QString& tag, const QString& bulle = QString());

// A label of plain text, hidden until its window shows it, named for the common look and for
// accessibility.
QLabel* EtiquetteNommee(QWidget* parent, const QString& nom);
// A horizontal line named for the common look, one pixel thick on the height y, from the left
// edge over the length (twips).
QFrame* TraitNomme(QWidget* parent, const QString& nom, double gauche, double y, double longueur);
// The instruction label of an exercise window, "EtiqConsigne": plain text that wraps, placed
// (twips) and shown.
QLabel* EtiquetteConsigne(QWidget* parent, double gauche, double haut, double largeur, double hauteur);
// Makes the label's text show whole in its rectangle: while the text, wrapped when the label
// wraps, is taller or wider than the label, its font is made half a point smaller, down to 7
// points. The font the label had before (or was given since) is the one it starts from. False
// when the text does not show whole even at 7 points.
bool AjusteTexteAuCadre(QLabel* etiquette);
// The look of the message label of the drawing exercises: 13.5 points, in RGB 128, 128, 255.
void StyleCommentaire(QLabel* etiquette);
// A font of the family at a size in points that keeps its fraction (9.75, 8.25), as the windows'
// designs give their sizes: QFont's constructor takes whole points and would cut them.
QFont PolicePoints(const QString& famille, double points, QFont::Weight graisse = QFont::Normal);

// Gives the window the common look, the keys every window shares (core/Clavier.h), and keeps it
// inside its screen (core/DansEcran.h). A drop-down list given a name is read by that name, with
// the entry it shows as its value and its entries as its items (core/Accessibilite.h).
void HabilleFeuille(QWidget* fenetre);

// Names a box, a list or a drop-down list by the text of the label that stands for it (without
// its access key and its final " :"), for people who cannot see the label; a drop-down list keeps
// that name whatever entry it shows.
void NommePar(QWidget* controle, const QLabel* etiquette);

// Declares the control a layer that lies over that sibling (over every sibling of that name, or
// over any sibling when none is given) by design: a frame shown over the page, a word over a
// picture, a line drawn across its band. A layout check takes their overlap as wanted.
void DeclareCalque(QWidget* dessus, const QWidget* dessous = nullptr);
// True when the control is declared a layer over that sibling.
bool EstCalqueSur(const QWidget* dessus, const QWidget* dessous);

// Keeps the window above all others (-1) or releases it (0), showing it where it is without
// activating it; any other flag does nothing.
void PremierPlan(QWidget* fenetre, int drapeau);
