#pragma once
// Helpers shared by the tests: a temporary folder, message recording, file bytes.
#include "core/Messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Prints QString values in failure messages.
void PrintTo(const QString& texte, std::ostream* flux);

// Records every message shown while it lives and answers with the given reply.
// Without one, a message shown during a test fails that test.
class EnregistreurMessages {
public:
    explicit EnregistreurMessages(ReponseMessage reponse = ReponseMessage::Ok);
    ~EnregistreurMessages();
    QList<MessageDemande> messages;
    ReponseMessage reponse;
};

// A temporary folder removed at the end of the test; chemin() ends with "/".
class DossierTest {
public:
    DossierTest();
    QString chemin() const;
    QString fichier(const QString& nom) const { return chemin() + nom; }
    // Writes raw bytes, creating the folders of the name.
    void ecrit(const QString& nom, const QByteArray& octets) const;
private:
    QTemporaryDir dossier_;
};

QByteArray LitOctets(const QString& chemin);

class QWidget;
// Types the text into the widget one character at a time, as a keyboard of any layout does: each
// key event carries its character (a character beyond 16 bits as its two units), with no key code.
void TapeCaracteres(QWidget* cible, const QString& texte);
