// The road of a memory game, a flash reading and a text reconstitution from the demo school's
// lesson, offscreen: the main window, the lesson, the chooser, the exercise done right or with
// mistakes, the result line in the pupil's file.
#include "exercises/frame/Inscription.h"
#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ExoLectureFlash.h"
#include "exercises/words/ExoReconstitution.h"
#include "exercises/words/InscriptionMots.h"
#include "route/RouteEleve.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QPushButton* Bouton(ExoCommun* exo, const char* nom, int rang = 0)
{
    return exo->findChildren<QPushButton*>(QString::fromUtf8(nom)).value(rang);
}

void Clique(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// The memory game: at "Facile" (3 pairs) each pair at once; at "Difficile" (6 pairs) after six
// wasted clicks.
void JoueMemory(ExoCommun* exo, bool erreurs)
{
    auto* f = dynamic_cast<ExoAssemblage*>(exo);
    Bouton(exo, "Btn_Niveau", erreurs ? 2 : 0)->click();
    SauveCapture(exo, QStringLiteral("memory_debut_%1").arg(erreurs));
    if (erreurs)
        for (int i : {1, 2, 1, 2, 1, 2})
            Clique(f->Masque[i]);
    for (int i = 0; i < f->Masque.size(); ++i) {
        Clique(f->MasqueMot[i]);
        Clique(f->Masque[i]);
        if (i == 1)
            SauveCapture(exo, QStringLiteral("memory_%1").arg(erreurs));
        f->Minuterie->start(0);
        QTRY_VERIFY(!f->Minuterie->isActive());
    }
    Bouton(exo, "Btn_Suite")->click();
}

// The flash reading at "Facile": every matching picture of each page picked; with mistakes, one
// wrong picture picked too on the page of two matches.
void LitFlash(ExoCommun* exo, bool erreurs)
{
    auto* f = dynamic_cast<ExoLectureFlash*>(exo);
    Bouton(exo, "Btn_Niveau", 0)->click();
    for (int page = 0; page < 3; ++page) {
        const PageLectureFlash& p = f->PageFlash();
        bool fausse = erreurs && f->Choix().ATrouver() == 2;
        if (page == 0)
            SauveCapture(exo, QStringLiteral("flash_phrase_%1").arg(erreurs));
        for (int i = 0; i < kImagesFlash; ++i)
            if (p.images[i].nomme && (p.gagne[i] || std::exchange(fausse, false)))
                Clique(f->Aperçu[i]);
        Bouton(exo, "Btn_Vérifier")->click();
        if (f->Choix().ATrouver() == 2)
            SauveCapture(exo, QStringLiteral("flash_%1").arg(erreurs));
        Bouton(exo, "Btn_Suite")->click();
    }
}

// The text reconstitution at "Facile": every word of the text typed; with mistakes, two words of
// no text first.
void Reconstitue(ExoCommun* exo, bool erreurs)
{
    auto* f = dynamic_cast<ExoReconstitution*>(exo);
    Bouton(exo, "Btn_Niveau", 0)->click();
    QStringList mots;
    for (const MotTexte& m : f->Texte().mots)
        if (!m.tag.isEmpty() && !mots.contains(m.tag))
            mots << m.tag;
    if (erreurs)
        mots = QStringList({"chien", "{nuage}"}) + mots;
    for (int i = 0; i < mots.size(); ++i) {
        f->Saisie_Mot->setText(mots[i]);
        Bouton(exo, "Btn_Vérifier")->click();
        if (i == mots.size() / 2)
            SauveCapture(exo, QStringLiteral("texte_%1").arg(erreurs));
    }
    Bouton(exo, "Btn_Suite")->click();
}

class RouteMemoire : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&fin_, &QTimer::timeout, [this] {
            for (auto it = media_.modes.begin(); it != media_.modes.end(); ++it)
                it.value() = QStringLiteral("stopped");
        });
        fin_.start(20);
        CopieEcoleDemo(d_.fichier(QStringLiteral("prog/")));
        InscritExercicesCadre();
        InscritExercicesMots();
    }

    // The line that the run of exercise ligne of the lesson added to the pupil's file.
    QString Route(int ligne, const std::function<void(ExoCommun*)>& travail)
    {
        const FinRoute fin = FaitExercice(d_.chemin(), {TravailExercice(travail)}, ligne, T("L_009"));
        EXPECT_EQ(fin.etapes, 4);
        return fin.ajout;
    }

    MoteurMediaFactice media_;
    QTimer fin_;  // every sound ends soon after it starts
    DossierTest d_;
};

struct Cas {
    const char* nom;
    int ligne;
    std::function<void(ExoCommun*)> travail;
    const char* fichier;
    const char* score;
};

void Verifie(const QString& ajout, const Cas& c)
{
    EXPECT_TRUE(ajout.contains(T("[FC]") + T(c.fichier) + T("|"))) << c.nom << " " << ajout.toStdString();
    EXPECT_TRUE(ajout.endsWith(T("|[SC]") + T(c.score) + T("\r\n"))) << c.nom << " " << ajout.toStdString();
}

} // namespace

TEST_F(RouteMemoire, TheMemoryGameIsRecordedFromTheDemoLesson)
{
    const Cas cas[] = {
        {"right", 0, [](ExoCommun* e) { JoueMemory(e, false); }, "memory_fruits.zip", "100"},
        // 18 clicks for 6 pairs: 1 error, (6 - 1) / 6
        {"with mistakes", 0, [](ExoCommun* e) { JoueMemory(e, true); }, "memory_fruits.zip", "083"},
    };
    for (const Cas& c : cas)
        Verifie(Route(c.ligne, c.travail), c);
}

TEST_F(RouteMemoire, TheFlashReadingIsRecordedFromTheDemoLesson)
{
    const Cas cas[] = {
        {"right", 1, [](ExoCommun* e) { LitFlash(e, false); }, "lecture_flash.zip", "100"},
        // the page of two matches scores (2 - 1) / 2: (100 + 50 + 100) / 3
        {"with mistakes", 1, [](ExoCommun* e) { LitFlash(e, true); }, "lecture_flash.zip", "083"},
    };
    for (const Cas& c : cas)
        Verifie(Route(c.ligne, c.travail), c);
}

TEST_F(RouteMemoire, TheTextReconstitutionIsRecordedFromTheDemoLesson)
{
    const Cas cas[] = {
        {"right", 2, [](ExoCommun* e) { Reconstitue(e, false); }, "texte_cache.zip", "100"},
        // 26 words to find, 2 rejected: 24 / 26
        {"with mistakes", 2, [](ExoCommun* e) { Reconstitue(e, true); }, "texte_cache.zip", "092"},
    };
    for (const Cas& c : cas)
        Verifie(Route(c.ligne, c.travail), c);
}
