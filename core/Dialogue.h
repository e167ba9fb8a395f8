#pragma once
// The message window: a text, an optional logo and one or two picture buttons.
//
// The caller puts a message request built by DemandeDialogue in TexteEchange ("[TEXTE]",
// "[CHFICHIER_LOGO]", "[CHFICHIER_IMAGE_BOUTON_GAUCHE]", "[CHFICHIER_IMAGE_BOUTON_DROIT]",
// "[ALIGNEMENT]"), shows the window modally and finds "gauche" or "droit" there once it has
// closed. Closed from its title bar, the window answers nothing and the request stays. Its
// caption is the program's, or the title of the request when that is the caption of the window
// that asks ("Lumestra 3 - Surlignement - Commentaire").
#include "core/FenetreFixe.h"
#include <QRect>
#include <QRectF>

class QLabel;
class QPushButton;

// What the layout of the message window starts from, in twips.
struct MesuresDialogue {
    double largeurTexte = 0;       // the message's natural width and height
    double hauteurTexte = 0;
    double hauteurEnveloppee = 0;  // its height wrapped to the widest label
    enum class Logo { Aucun, Illisible, Image } logo = Logo::Aucun;
    double largeurLogo = 0;        // the logo's natural size
    double hauteurLogo = 0;
    bool boutonGauche = false;     // the left button's picture can be read
};

// Where everything goes, in twips: the window's outer size, the others within it.
struct PlacementDialogue {
    double largeur = 0;
    double hauteur = 0;
    QRectF texte;
    bool enveloppe = false;  // the message wraps its lines
    QRectF logo;             // empty without a logo
    QPointF gauche;          // the left button, when it is shown
    QPointF droit;
};

PlacementDialogue PlaceDialogue(const MesuresDialogue& mesures);

// Where a message window of that outer size stands (its outer top left) so that it leaves the
// zone uncovered, everything in screen coordinates: centred over the window that asks when that
// leaves the zone uncovered, else across that window just below the zone, or just above it when
// the screen has no room below; within the screen.
QPoint PlaceHorsZone(const QRect& fenetre, const QSize& message, const QRect& zone, const QRect& ecran);

// What a message request says. Buttons and logo are full paths (ImageRessource for the
// program's "BtnT_" pictures); an empty path leaves the left button hidden, the right button
// without picture, and no logo.
struct MessageDialogue {
    QString titre = {};         // the "[TITRE] - " line: a word ("Abandon"), not shown, or the asking
                                // window's caption and a word, which becomes the caption
    QString texte = {};         // "|" and "¬" break its lines; a CR LF, CR or LF becomes "¬"
    QString logo = {};          // a picture shown above the message
    QString boutonGauche = {};  // the affirmative choice ("BtnT_Oui.gif")
    QString boutonDroit = {};   // the negative or continuing one ("BtnT_Non.gif", "BtnT_Suite.gif")
    QString alignement = {};    // "Gauche" or "Droit"; any other value centres the lines
};

// The message request: "[TITRE] - " and the word, then one line for every key the window
// reads, always all of them, the paths last. Every value is made safe (ValeurSure, CheminSur;
// the message keeps its line breaks): text from a package cannot set another key.
QString DemandeDialogue(const MessageDialogue& message);

// A picture of the program's resources folder (DossierRessources) by its file name.
QString ImageRessource(const QString& nom);

// The caption a request gives the message window: its title when that begins with the program's
// caption (a window asking with its own caption), else "" (the program's caption stays).
QString LegendeDialogue(const QString& demande, const QString& programme);

// The shown message: "|" and "¬" break the lines, and the text always ends with a line break.
QString TexteDialogue(const QString& texte);

class Dialogue : public FenetreFixe {
    Q_OBJECT
public:
    explicit Dialogue(QWidget* parent = nullptr);

protected:
    // Esc presses the right button, the window's cancel button.
    void Echap() override;

private:
    void Repond(const QString& reponse);

    QPushButton* Btn_Gauche;
    QPushButton* Btn_Droit;
    QLabel* etiq_texte;
    QLabel* Gabarit_Texte;
    QLabel* aperçu;
};
