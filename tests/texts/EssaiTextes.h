#pragma once
// What the window tests of the text exercises share: a package of pages made on the fly and
// the folders of a run in a temporary folder.
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QByteArray>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

// One "Ecran" element: its keys as XML, type "Exercice" and counted unless told otherwise.
QByteArray Ecran(const QByteArray& cles, bool comptee = true);
// The page description with the run-wide switches given as XML.
QByteArray Description(const QList<QByteArray>& ecrans, const QByteArray& parametres = "<Flag.PasserEcran>1</Flag.PasserEcran>");
// A text escaped for XML.
QByteArray Xml(const char* texte);

class ExoDesordreParag;
// Moves the paragraph in that place up and waits for the exchange to end.
void MonteParagraphe(ExoDesordreParag& exo, int place);
// Puts the paragraphs in order with the arrows.
void RangeParagraphes(ExoDesordreParag& exo);

// The folders of a run in a temporary folder, with the pictures of the message window.
class TexteTest : public ::testing::Test {
protected:
    TexteTest();
    // Writes the package and puts its request into TexteEchange.
    void Demande(const QByteArray& description);
    // The key of the record left in TexteEchange.
    static QString Bilan(const char* cle);
    // Writes the package, builds the window of the type, loads and shows it.
    template <class Exo>
    std::unique_ptr<Exo> LanceExo(const QList<QByteArray>& ecrans,
                                  const QByteArray& parametres = "<Flag.PasserEcran>1</Flag.PasserEcran>")
    {
        Demande(Description(ecrans, parametres));
        auto exo = std::make_unique<Exo>();
        exo->Charge();
        exo->show();
        return exo;
    }
    static QPushButton* Bouton(QWidget* exo, const char* nom) { return exo->findChild<QPushButton*>(QString::fromUtf8(nom)); }
    static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }

    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    MoteurMediaFactice moteur;
};
