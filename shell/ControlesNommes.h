#pragma once
// Controls of the teacher's windows, each named after its role: the object's name, found by
// tests and by the window look. People read their texts; a box or a list is named by the label
// that stands for it (NommePar).
#include "core/HabilleFeuille.h"
#include "core/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

template <class Controle>
Controle* Nomme(Controle* controle, const QString& nom)
{
    controle->setObjectName(nom);
    return controle;
}

// A label showing its text as plain text, placed in twips.
inline QLabel* EtiquetteNommee(QWidget* parent, const QString& nom, const QString& texte, double gauche, double haut,
                               double largeur, double hauteur)
{
    auto* etiquette = Nomme(new QLabel(texte, parent), nom);
    etiquette->setTextFormat(Qt::PlainText);
    PlaceTwips(etiquette, gauche, haut, largeur, hauteur);
    return etiquette;
}

// A button placed in twips. Enter presses it while it has the focus (the window's keys,
// core/Clavier.h); it never becomes the window's default button by taking the focus.
inline QPushButton* BoutonNomme(QWidget* parent, const QString& nom, const QString& texte, double gauche, double haut,
                                double largeur, double hauteur, const QString& bulle = QString())
{
    auto* bouton = Nomme(new QPushButton(texte, parent), nom);
    bouton->setAutoDefault(false);
    bouton->setToolTip(bulle);
    PlaceTwips(bouton, gauche, haut, largeur, hauteur);
    return bouton;
}

inline QCheckBox* CocheNommee(QWidget* parent, const QString& nom, const QString& texte, double gauche, double haut,
                              double largeur, double hauteur)
{
    auto* coche = Nomme(new QCheckBox(texte, parent), nom);
    PlaceTwips(coche, gauche, haut, largeur, hauteur);
    return coche;
}

// The common window look on a white window, and the caption followed by the window's suffix.
inline void HabilleFeuilleBlanche(QWidget* fenetre, const QString& suffixe)
{
    HabilleFeuille(fenetre);
    QPalette blanc = fenetre->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    fenetre->setPalette(blanc);
    fenetre->setWindowTitle(fenetre->windowTitle() + suffixe);
}
