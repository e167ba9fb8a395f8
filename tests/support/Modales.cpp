/*
 * Answers modal windows from timers, which fire while the code that opened the window waits for
 * it. RepondDialogue handles one message window, Scenario works through its steps by polling, and
 * FermeMessages keeps pressing for as long as it lives.
 */
#include "Modales.h"

#include "core/Dialogue.h"
#include "core/Globals.h"

#include <QPushButton>

namespace {

// Notes the request of the message window and presses the button later, once the window waits.
void Appuie(Dialogue* question, const char* bouton, QString* demande)
{
    // Read before the press, since this global may change once the window is answered.
    if (demande)
        *demande = TexteEchange;
    QTimer::singleShot(0, question->findChild<QPushButton*>(QString::fromLatin1(bouton)), &QPushButton::click);
}

} // namespace

void RepondDialogue(const char* bouton, QString* demande)
{
    QuandModale<Dialogue>([bouton, demande](Dialogue* question) { Appuie(question, bouton, demande); });
}

void Scenario::ajouteDialogue(const char* bouton, QString* demande)
{
    ajoute([bouton, demande](QWidget* w) {
        auto* question = qobject_cast<Dialogue*>(w);
        if (question)
            Appuie(question, bouton, demande);
        // Another window gives false: the step stays current and is tried again 20 ms later.
        return question != nullptr;
    });
}

void Scenario::demarre()
{
    QTimer::singleShot(20, &garde_, [this] { suivant(); });
}

void Scenario::suivant()
{
    if (faites_ >= etapes_.size())
        return;
    if (QWidget* modale = QApplication::activeModalWidget(); modale && etapes_[faites_](modale))
        ++faites_;
    QTimer::singleShot(20, &garde_, [this] { suivant(); });
}

FermeMessages::FermeMessages()
{
    // The button is sought by name, so a modal window without a Btn_Droit is left alone.
    QObject::connect(&minuterie_, &QTimer::timeout, [] {
        if (QWidget* fenetre = QApplication::activeModalWidget())
            if (auto* droit = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Droit")))
                droit->click();
    });
    minuterie_.start(10);
}
