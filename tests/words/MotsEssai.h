#pragma once
// What the word exercise tests share: a page description maker, a folder set with a scratch and
// a resources folder, fake media with feedback sounds that end at once, and typing on the
// letter-slot keyboard.
#include "core/Globals.h"
#include "exercises/words/ExoLettres.h"
#include "support/FabriqueZip.h"
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// A page description: parameters and pages, each page given as its XML keys.
QByteArray DescriptionMots(const QStringList& ecrans, const char* parametres = "");
// An exercise page, counted, with further keys.
QString EcranExercice(const QString& cles, bool comptee = true);
// An assembly page of that type ("A" to "D") with its words, then further keys.
QString EcranAssemblage(const char* type, const QStringList& mots, const char* autres = "");

// Writes each character of the text with the key that shows it; ignores a missing key.
void Ecrit(ClavierLettres& clavier, const QString& texte);
// The key that shows the text, -1 when none.
int Touche(const ClavierLettres& clavier, const QString& texte);
// The number of feedback sounds of the prefix played so far.
int SonsJoues(const MoteurMediaFactice& moteur, const QString& prefixe);

// Presses Esc on the window as soon as the condition holds (a sound being played, say), once,
// while it lives; or, with fermeture, clicks its close box.
class EchapQuand {
public:
    EchapQuand(QWidget* fenetre, std::function<bool()> condition, bool fermeture = false);

private:
    QTimer guet_;
};

class MotsTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The launch request of a package made of the description and the further entries.
    QString Demande(const QByteArray& description, const QList<EntreeZip>& autres = {});
    // Puts feedback sounds into the resources: they then play, and end at once.
    void SonsRetour();
    // Clicks the button, then again while the feedback sound that the first click started still
    // plays, which then ends; true when it was playing at the second click.
    bool CliqueEncorePendantLeSon(QAbstractButton* bouton);

    template <class Type>
    std::unique_ptr<Type> Lance(const QByteArray& description, const QList<EntreeZip>& autres = {})
    {
        TexteEchange = Demande(description, autres);
        auto fenetre = std::make_unique<Type>(nullptr);
        fenetre->Charge();
        return fenetre;
    }

    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    MoteurMediaFactice moteur;
    std::unique_ptr<QTimer> finSons_;
};
