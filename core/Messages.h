#pragma once
// French message boxes. Every message of the program goes through AfficheMessage, so that tests
// replace the box by a recorder and no test ever waits on a modal box.
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

enum class IconeMessage { Aucune, Information, Exclamation, Critique, Question };
enum class BoutonsMessage { Ok, OkAnnuler, OuiNon, OuiNonAnnuler };
enum class ReponseMessage { Ok, Annuler, Oui, Non };

struct MessageDemande {
    QString texte;
    QString titre;
    IconeMessage icone = IconeMessage::Aucune;
    BoutonsMessage boutons = BoutonsMessage::Ok;
};

// Shows the message and returns the button pressed.
ReponseMessage AfficheMessage(const QString& texte, IconeMessage icone, const QString& titre,
                              BoutonsMessage boutons = BoutonsMessage::Ok, QWidget* parent = nullptr);

// The message box AfficheMessage shows, built but not shown.
std::unique_ptr<QMessageBox> BoiteMessage(const QString& texte, IconeMessage icone, const QString& titre,
                                          BoutonsMessage boutons, QWidget* parent);

// Replaces how messages are shown (tests); an empty function restores the message box.
using GestionnaireMessages = std::function<ReponseMessage(const MessageDemande&)>;
void RemplaceGestionnaireMessages(GestionnaireMessages gestionnaire);
