// The road of a word-copying and a dictation run from the demo school's lesson, offscreen: the
// main window, the lesson, the chooser, the exercise written right or with mistakes, the result
// line in the pupil's file.
#include "core/ModuleMultimedia.h"
#include "core/Script.h"
#include "exercises/frame/Inscription.h"
#include "exercises/words/ExoCopieMots.h"
#include "exercises/words/ExoDicteeMots.h"
#include "exercises/words/InscriptionMots.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"
#include "route/RouteEleve.h"
#include "support/LecteurBloquant.h"
#include "support/MoteurMediaFactice.h"
#include "support/Modales.h"
#include "support/Soutien.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// The key that shows the text, letter case ignored.
int ToucheDe(const ClavierLettres& c, const QString& texte)
{
    const QStringList touches = c.Modele().Touches();
    for (int k = 0; k < touches.size(); ++k)
        if (touches[k].compare(texte, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

void Tape(ClavierLettres& c, const QString& texte)
{
    if (texte == QLatin1String(" "))
        c.Btn_Espace_Click();
    else
        c.Btn_clavier_Click(ToucheDe(c, texte));
}

// Fills the slots still to find from the cursor on; with a mistake, the first one takes another key.
void Ecrit(ClavierLettres& c, bool erreur)
{
    const QList<CaseLettre> cases = c.Modele().Cases();
    for (int i = 0; i < cases.size(); ++i) {
        if (cases[i].etat != EtatCase::ATrouver || !c.Modele().Cases()[i].vide)
            continue;
        if (erreur && cases[i].attendu != QLatin1String(" ")) {
            const QStringList touches = c.Modele().Touches();
            const QString autre = touches[(ToucheDe(c, cases[i].attendu) + 1) % touches.size()];
            Tape(c, autre);
            erreur = false;
        } else {
            Tape(c, cases[i].attendu);
        }
    }
}

// Works every page of a letter-slot exercise at level "Moyen", with a mistake on its first page.
void Travaille(ExoLettres* exo, bool erreurs)
{
    auto boutons = [exo](const char* nom) { return exo->findChildren<QPushButton*>(QString::fromUtf8(nom)); };
    boutons("Btn_Niveau")[1]->click();
    QPushButton* verifier = boutons("Btn_Vérifier").first();
    QPushButton* suite = boutons("Btn_Suite").first();
    QPushButton* commencer = boutons("Btn_Commencer").first();
    bool premiere = true;
    for (int tour = 0; exo->isVisible() && tour < 40; ++tour) {
        if (commencer->isVisible())
            commencer->click();
        if (!suite->isVisible()) {
            Ecrit(*exo->Clavier(), erreurs && premiere);
            if (verifier->isVisible())
                verifier->click();
            if (!suite->isVisible()) {  // a retry after a mistake
                Ecrit(*exo->Clavier(), false);
                verifier->click();
            }
            premiere = false;
        }
        suite->click();
    }
}

// The road from the main window: the lesson of word exercises, its exercise of that row.
QString Route(const QString& ecole, int exercice, bool erreurs)
{
    const FinRoute fin = FaitExercice(ecole, {TravailExercice([erreurs](ExoCommun* exo) {
                                          Travaille(dynamic_cast<ExoLettres*>(exo), erreurs);
                                      })},
                                      exercice, T("Écrire des mots"));
    EXPECT_EQ(fin.etapes, 4);
    return fin.ajout;
}

} // namespace

TEST(RouteMots, CopyingAndDictationAreRecordedFromTheDemoLesson)
{
    MoteurMediaFactice media;
    // Every sound ends soon after it starts.
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&media] {
        for (auto it = media.modes.begin(); it != media.modes.end(); ++it)
            it.value() = QStringLiteral("stopped");
    });
    fin.start(20);
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    InscritExercicesMots();

    struct Cas {
        const char* nom;
        int exercice;
        bool erreurs;
        const char* fichier;
        const char* score;
    };
    const Cas cas[] = {
        {"copying right", 0, false, "copie_mots.zip", "100"},
        // one word of three with a mistake: 67 for the first page, 100 for the second
        {"copying with a mistake", 0, true, "copie_mots.zip", "084"},
        {"dictation right", 1, false, "dictee_mots.zip", "100"},
        // one wrong slot of 13 on the first of four pages
        {"dictation with a mistake", 1, true, "dictee_mots.zip", "098"},
    };
    for (const Cas& c : cas) {
        const QString ligne = Route(d.chemin(), c.exercice, c.erreurs);
        EXPECT_TRUE(ligne.contains(T("[FC]") + T(c.fichier) + T("|"))) << c.nom << " " << ligne.toStdString();
        EXPECT_TRUE(ligne.endsWith(T("|[SC]") + T(c.score) + T("\r\n"))) << c.nom << " " << ligne.toStdString();
    }
}

// The media player never answers, stuck in its open or in its play: the window is never held,
// every sound counts as silent for its length, and the run's line is written as ever.
TEST(RouteMots, ADictationIsRecordedWhenTheMediaPlayerNeverAnswers)
{
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    // Short feedback sounds: played in silence, each still takes its length.
    const QString ressources = d.fichier(QStringLiteral("prog/Ressources/"));
    for (const QString& nom : QDir(ressources).entryList({QStringLiteral("*.wav")}, QDir::Files))
        d.ecrit(QStringLiteral("prog/Ressources/") + nom, SonWav(30));
    InscritExercicesCadre();
    InscritExercicesMots();

    for (const auto blocage : {LecteurBloquant::Blocage::Ouverture, LecteurBloquant::Blocage::Lecture}) {
        const char* nom = blocage == LecteurBloquant::Blocage::Ouverture ? "open" : "play";
        auto retenue = std::make_shared<Retenue>();
        const JournalMedia journal;
        {
            MoteurMediaQt media(nullptr, LecteurBloquant::Fabrique(blocage, retenue), DelaisMedia{.reponseMs = 300, .margeMs = 300});
            RemplaceMoteurMedia(&media);
            const QString ligne = Route(d.chemin(), 1, false);
            RemplaceMoteurMedia(nullptr);
            EXPECT_TRUE(ligne.endsWith(T("|[SC]100\r\n"))) << nom << " " << ligne.toStdString();
            // The player is held until the test lets it go: the dictation that got here never
            // waited on it.
            EXPECT_GT(retenue->retenus, 0) << nom;
            EXPECT_FALSE(journal.Lignes().isEmpty()) << nom;
            retenue->Libere();
        }
    }
}
