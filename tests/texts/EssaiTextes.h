#pragma once
// What the window tests of the text exercises share: a package of pages made on the fly and
// the folders of a run in a temporary folder.
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// One "Ecran" element: its keys as XML, type "Exercice" and counted unless told otherwise.
QByteArray Ecran(const QByteArray& cles, bool comptee = true);
// The page description with the run-wide switches given as XML.
QByteArray Description(const QList<QByteArray>& ecrans, const QByteArray& parametres = "<Flag.PasserEcran>1</Flag.PasserEcran>");
// A text escaped for XML.
QByteArray Xml(const char* texte);

// The folders of a run in a temporary folder, with the pictures of the message window.
class TexteTest : public ::testing::Test {
protected:
    TexteTest();
    // Writes the package and puts its request into TexteEchange.
    void Demande(const QByteArray& description);
    // The key of the record left in TexteEchange.
    static QString Bilan(const char* cle);

    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    MoteurMediaFactice moteur;
};
