#pragma once
// What the window tests of the text exercises share: a package of pages made on the fly, the
// folders of a run in a temporary folder, and answering the message window.
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

class QWidget;

QString T(const char* s);

// One "Ecran" element: its keys as XML, type "Exercice" and counted unless told otherwise.
QByteArray Ecran(const QByteArray& cles, bool comptee = true);
// The page description with the run-wide switches given as XML.
QByteArray Description(const QList<QByteArray>& ecrans, const QByteArray& parametres = "<Flag.PasserEcran>1</Flag.PasserEcran>");
// A text escaped for XML.
QByteArray Xml(const char* texte);

// Presses a button ("Btn_Gauche", "Btn_Droit") of each message window as it shows, and keeps
// the text of each request in demandes.
class RepondeurDialogue {
public:
    explicit RepondeurDialogue(const char* bouton = "Btn_Droit");
    ~RepondeurDialogue();
    QStringList demandes;
    QByteArray bouton;
};

// The folders of a run in a temporary folder; they are put back afterwards.
class TexteTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the package and puts its request into TexteEchange.
    void Demande(const QByteArray& description, const QList<QPair<QByteArray, QByteArray>>& fichiers = {});
    // The key of the record left in TexteEchange.
    static QString Bilan(const char* cle);

    DossierTest d;
    MoteurMediaFactice moteur;
    QStringList anciens_;
};
