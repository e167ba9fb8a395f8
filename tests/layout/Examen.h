#pragma once
// What the layout tests share: one look at a window as it stands, and the modal windows that a
// window opens on its own (messages, the expression window) looked at and answered as they come.
#include "support/Disposition.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class DossierTest;
class MoteurMediaFactice;
class QPushButton;
class QTimer;
class QWidget;

// The demo school's program folder copied into the folder ("prog/"), every family of exercises
// registered, and every sound ending at once: the exercise pages as a pupil meets them.
void PrepareEcoleDemo(const DossierTest& dossier, MoteurMediaFactice& media);

// The packages of the demo method, by file name.
std::vector<std::string> PaquetsDemo();
// The exercise type the catalogue gives the package.
QString TypeDuPaquet(const QString& paquet);
// A test name made of the package's name.
std::string NomDuPaquet(const std::string& paquet);

// The window's button of that name, and whether it can be pressed (shown and enabled).
QPushButton* Bouton(QWidget* fenetre, const char* nom);
bool Pressable(QPushButton* bouton);
// The page number the window shows.
QString NumeroPage(QWidget* fenetre);
// Lets the page's timers run (flashes, pairs shown for a while) until it waits for the pupil.
void LaissePasser(QWidget* fenetre, int ms);

// Looks at the window: whether it stands inside its screen, its layout faults and its accessible
// names, each line prefixed by what is being looked at ("ExoTrous trous_matin, page 2, après
// vérification"), are added to the list.
// A picture of the window is kept when LUMESTRA_CAPTURES names a folder.
void Examine(QWidget* fenetre, const QString& contexte, QStringList& defauts);

// Adds one fault found in the window looked at.
void AjouteDefaut(const QString& contexte, const QString& defaut, QStringList& defauts);

// While it lives, every modal window that comes up above the window being walked is looked at
// once, then answered: the message window by its left button when it shows one ("Oui" to the
// give-up), else by its right one; the expression window by "Langue au chat", looked at again
// with its answer shown, then "Suite"; any other window is closed.
class Repondeur : public QObject {
public:
    Repondeur(const QString& contexte, QStringList& defauts);
    void fixeContexte(const QString& contexte) { contexte_ = contexte; }

private:
    void regarde();
    QString contexte_;
    QStringList& defauts_;
    QTimer* minuterie_;
    QPointer<QWidget> vue_;
    bool reponseVue_ = false;
};
