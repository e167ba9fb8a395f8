#pragma once
// Helpers shared by the tests: UTF-8 text, a temporary folder, the program's folders put back,
// message recording, file bytes, pictures, the demo school; sounds and videos (FichiersMedia.h).
#include "core/Messages.h"
#include "support/FichiersMedia.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Prints QString values in failure messages.
void PrintTo(const QString& texte, std::ostream* flux);

// A text written in the test's source (UTF-8, accents included).
inline QString T(const char* s) { return QString::fromUtf8(s); }

// Records every message shown while it lives and answers with the given reply.
// Without one, a message shown during a test fails that test.
class EnregistreurMessages {
public:
    explicit EnregistreurMessages(ReponseMessage reponse = ReponseMessage::Ok);
    ~EnregistreurMessages();
    QList<MessageDemande> messages;
    ReponseMessage reponse;
    // Replies given first, in order, before reponse.
    QList<ReponseMessage> reponses;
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
// The bytes with a little-endian field of 16 or 32 bits set to v at that place: a file header
// that says something else.
QByteArray AvecChamp16(QByteArray octets, int position, quint16 v);
QByteArray AvecChamp32(QByteArray octets, int position, quint32 v);

// The program's folder set (DossierAppli, DossierRessources, DossierBases, DossierLecons,
// DossierEtablissement, DossierTampon, DossierDocuments) and TexteEchange, saved when it is
// made and put back when it ends, whatever the test or the program's start-up set meanwhile.
// Every test runs inside one (the test program's main sees to it), so no test leaves the set
// pointing at its deleted temporary folder; a test or a helper may hold its own as well.
class DossiersEssai {
public:
    DossiersEssai();
    // Saves the set, then points it into racine (ending with "/"): the program's folders under
    // "prog/" ("prog/Ressources/", "prog/Bases/", "prog/Lecons/"), the school data "ecole/",
    // the scratch folder "tampon/" (created) and the exports "docs/".
    explicit DossiersEssai(const QString& racine);
    ~DossiersEssai();
    DossiersEssai(const DossiersEssai&) = delete;
    DossiersEssai& operator=(const DossiersEssai&) = delete;

private:
    QList<QString> anciens_;
};

// PNG bytes of a picture of one colour.
QByteArray Png(QSize taille = QSize(20, 20), const QColor& couleur = Qt::green);
// JPEG bytes of a picture of one colour: one grey component when gris, else three.
QByteArray Jpeg(QSize taille, const QColor& couleur, bool gris = false);
// Writes such a picture into the folder and returns its full path (pictures are read by their
// content, so a ".gif" name is fine).
QString EcritImage(const DossierTest& dossier, const QString& nom, QSize taille, const QColor& couleur);


// Copies the program's resources (Ressources, Bases, Lecons: the demo school) into the folder,
// which ends with "/".
void CopieEcoleDemo(const QString& cible);

class QWidget;
// Types the text into the widget one character at a time, as a keyboard of any layout does: each
// key event carries its character (a character beyond 16 bits as its two units), with no key code.
void TapeCaracteres(QWidget* cible, const QString& texte);

// Presses the key on the control that has the focus, as a person does (nothing when no control has it).
void AppuieTouche(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
// Presses Tab until the control has the focus; false when it never comes (after essais presses).
bool TabuleJusqua(const QWidget* cible, int essais = 120);

// Saves a picture of the widget as "<nom>.png" in the folder named by the environment variable
// LUMESTRA_CAPTURES, when it is set (to look at a window a test has built); nothing otherwise.
void SauveCapture(QWidget* widget, const QString& nom);

// Drags the control with the left button, seized 2, 2 pixels inside it, to the point of its
// window, and releases it there: press, one move, release, each sent to the control as a mouse
// that it has seized receives them.
void GlisseSouris(QWidget* controle, QPoint versFenetre);

// What keeps the window's count message from being read on its status row, as lines
// "label/control" or "texte coupé": the label Etiq_Commentaire holding message, cut by its width,
// or its rectangle over the frame's controls of that row (the page counts and the buttons).
QStringList DefautsCommentaire(QWidget& fenetre, const QString& message);
