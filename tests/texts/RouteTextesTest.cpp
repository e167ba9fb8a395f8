// The road of a run of each text type, offscreen, on a copy of the demo school: the main window
// starts, the first pupil chooses the lesson of text exercises, the chooser launches the
// exercise, the first page is done wrong then right, the others are given up, the report is
// shown and the result line recorded.
#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoAssocie.h"
#include "exercises/texts/ExoDesordreParag.h"
#include "exercises/texts/ExoDesordrePhrase.h"
#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/ExoRelieTexte.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"
#include "exercises/texts/ExoTrous.h"
#include "exercises/texts/InscriptionTextes.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"
#include "EssaiTextes.h"
#include "route/RouteEleve.h"
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

QPushButton* Bouton(QWidget* w, const char* nom)
{
    return w->findChild<QPushButton*>(QString::fromUtf8(nom));
}

// Gives the page up: "Langue au chat", then "Oui".
void Abandonne(QWidget* exo)
{
    RepondDialogue("Btn_Gauche");
    Bouton(exo, "Btn_Passer")->click();
}

// The level button "Moyen".
QPushButton* Moyen(QWidget* exo)
{
    for (QPushButton* b : exo->findChildren<QPushButton*>(QStringLiteral("Btn_Niveau")))
        if (b->accessibleName() == QLatin1String("Moyen"))
            return b;
    return nullptr;
}

// Chooses the level "Moyen".
void ChoisitMoyen(QWidget* exo)
{
    ASSERT_NE(Moyen(exo), nullptr);
    QTest::mouseClick(Moyen(exo), Qt::LeftButton);
}

// The offscreen platform gives no window back its activation when a message window closes, as
// a window manager does.
void Reactive(QWidget* exo)
{
    if (QApplication::activeWindow() != exo) {
        exo->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(exo));
    }
}

// By the keys only: Tab until the control has the focus, then Space.
void Presse(QWidget* controle)
{
    ASSERT_TRUE(controle && controle->isVisible());
    Reactive(controle->window());
    ASSERT_TRUE(TabuleJusqua(controle)) << controle->objectName().toStdString();
    AppuieTouche(Qt::Key_Space);
}

// Gives the page up by the keys: "Langue au chat" reached by Tab, then "Oui".
void AbandonneParClavier(QWidget* exo)
{
    RepondDialogue("Btn_Gauche");
    Presse(Bouton(exo, "Btn_Passer"));
}

// Runs the lesson's exercise of that row of the chooser; the exercise window is handed to
// travail once it shows. Returns the line added to the pupil's file.
QString Route(int exercice, const std::function<void(QDialog*)>& travail,
              const QString& lecon = QStringLiteral("C Compléter et choisir "))
{
    MoteurMediaFactice media;
    media.finAussitot = true;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesTextes();

    const FinRoute fin = FaitExercice(d.chemin(), {TravailExercice([travail](ExoCommun* exo) { travail(exo); })},
                                      exercice, lecon);
    EXPECT_EQ(fin.etapes, 4);
    return fin.ajout;
}

// The result line expected, the duration and the words a minute left free.
QRegularExpression Ligne(const char* identifiant, const char* niveau, int items, int justes, int fautes, const char* score,
                         const char* lecon = "DEFAL_003")
{
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    return QRegularExpression(QStringLiteral("^\\[DT\\]%1\\|\\[FC\\]%2\\|\\[ID\\]%8\\|\\[N\\]%3\\|\\[M\\]%4\\|\\[J\\]%5\\|"
                                             "\\[F\\]%6\\|\\[TP\\] ?\\d+\\|\\[NM\\]\\|\\[SC\\]%7\\r\\n$")
                                  .arg(jour, QRegularExpression::escape(QLatin1String(identifiant)), QLatin1String(niveau))
                                  .arg(items)
                                  .arg(justes)
                                  .arg(fautes)
                                  .arg(QLatin1String(score), QLatin1String(lecon)));
}

} // namespace

TEST(RouteTextes, AGapFillRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(0, [](QDialog* fenetre) {
        auto* exo = qobject_cast<ExoTrous*>(fenetre);
        ASSERT_NE(exo, nullptr);
        ASSERT_EQ(exo->SaisieTrou.size(), 4);
        // Page 1: "chien" is wrong, then "chat"; the accents may be left out.
        const char* mots[] = {"chien", "vache", "pre", "eleve"};
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(exo->SaisieTrou[i], QString::fromUtf8(mots[i]));
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        EXPECT_TRUE(exo->SaisieTrou[0]->text().isEmpty());
        QTest::keyClicks(exo->SaisieTrou[0], QStringLiteral("chat"));
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        // Pages 2 and 3 (labels) given up; page 4 is shown first, then started and given up.
        Abandonne(exo);
        QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        Abandonne(exo);
        QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        QTest::mouseClick(Bouton(exo, "Btn_Commencer"), Qt::LeftButton);
        Abandonne(exo);
        QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
    });
    // 75, 0, 0, 0 over 4 pages.
    EXPECT_TRUE(Ligne("trous_matin.zip", "M", 15, 4, 12, "019").match(ajout).hasMatch()) << ajout.toStdString();
}

TEST(RouteTextes, AMultipleChoiceRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(1, [](QDialog* fenetre) {
        auto* exo = qobject_cast<ExoQCM*>(fenetre);
        ASSERT_NE(exo, nullptr);
        ChoisitMoyen(exo);
        // Page 1 at level "Moyen": the horse is wrong (its comment shows), then the cow.
        ASSERT_FALSE(exo->Coche_vrai[2]->isHidden());
        QTest::mouseClick(exo->Etiq_Réponse[1], Qt::LeftButton);
        RepondDialogue("Btn_Droit");
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        QTest::mouseClick(exo->Etiq_Réponse[0], Qt::LeftButton);
        RepondDialogue("Btn_Droit");
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        for (int page = 2; page <= 4; ++page) {
            Abandonne(exo);
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        }
    });
    // Page 1: 1 found, 1 error: 0; the pages given up add nothing.
    EXPECT_TRUE(Ligne("qcm_questions.zip", "M", 8, 1, 8, "000").match(ajout).hasMatch()) << ajout.toStdString();
}

namespace {
const QString kLeconMots = QStringLiteral("E Colorier, souligner, séparer ");

void Clic(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
}

// Gives every page from the second on up.
void AbandonneLeReste(QWidget* exo, int pages)
{
    for (int page = 2; page <= pages; ++page) {
        QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        Abandonne(exo);
    }
    QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
}
} // namespace

TEST(RouteTextes, AHighlightingRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(0, [](QDialog* fenetre) {
        auto* exo = qobject_cast<ExoSurligne*>(fenetre);
        ASSERT_NE(exo, nullptr);
        ChoisitMoyen(exo);
        // Le chat dort sur le tapis . La maman prépare un gâteau .
        ASSERT_EQ(exo->EtiqMot.size(), 13);
        EXPECT_EQ(exo->Choix(), 2);
        for (int i : {1, 2, 5, 8, 11})  // the nouns, and "dort" wrongly blue
            Clic(exo->EtiqMot[i]);
        RepondDialogue("Btn_Droit");  // the comments on "chat" and "dort"
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Il en reste  2 à trouver !"));
        Clic(exo->OptionCouleur[1]);
        Clic(exo->EtiqMot[2]);
        Clic(exo->EtiqMot[9]);
        RepondDialogue("Btn_Droit");
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        AbandonneLeReste(exo, 3);
    }, kLeconMots);
    // Page 1: 6 found, 1 error: 83; the two pages given up: 0, their missed words listed, not errors.
    EXPECT_TRUE(Ligne("surligne_phrases.zip", "M", 10, 6, 1, "028", "DEFAL_005").match(ajout).hasMatch())
        << ajout.toStdString();
}

TEST(RouteTextes, AHighlightingRunWithTwoCategoriesIsFinishedByTheKeysAlone)
{
    const QString ajout = Route(0, [](QDialog* fenetre) {
        auto* exo = qobject_cast<ExoSurligne*>(fenetre);
        ASSERT_NE(exo, nullptr);
        Presse(Moyen(exo));
        ASSERT_EQ(exo->EtiqMot.size(), 13);
        // The keys 1 to n choose the categories shown from left to right, as their tooltips say.
        QList<int> montrees;
        for (int c = 0; c < kCategories; ++c)
            if (exo->OptionCouleur[c]->isVisible())
                montrees.append(c);
        std::sort(montrees.begin(), montrees.end(),
                  [exo](int a, int b) { return exo->OptionCouleur[a]->x() < exo->OptionCouleur[b]->x(); });
        ASSERT_EQ(montrees, QList<int>({1, 2}));
        EXPECT_EQ(exo->OptionCouleur[2]->toolTip(), T("Touche 2 : choisir cette catégorie"));
        AppuieTouche(Qt::Key_1);
        EXPECT_EQ(exo->Choix(), 1);
        AppuieTouche(Qt::Key_3);  // no third category: nothing changes
        EXPECT_EQ(exo->Choix(), 1);
        // Blue chosen again by Tab and Space; then the nouns, and "dort" wrongly blue.
        Presse(exo->OptionCouleur[2]);
        EXPECT_EQ(exo->Choix(), 2);
        SauveCapture(exo, QStringLiteral("surligne-clavier"));
        for (int i : {1, 2, 5, 8, 11})
            Presse(exo->EtiqMot[i]);
        RepondDialogue("Btn_Droit");  // the comments on "chat" and "dort"
        Presse(Bouton(exo, "Btn_Vérifier"));
        EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Il en reste  2 à trouver !"));
        Reactive(exo);
        AppuieTouche(Qt::Key_1);
        EXPECT_EQ(exo->Choix(), 1);
        Presse(exo->EtiqMot[2]);
        Presse(exo->EtiqMot[9]);
        RepondDialogue("Btn_Droit");
        Presse(Bouton(exo, "Btn_Vérifier"));
        for (int page = 2; page <= 3; ++page) {
            Presse(Bouton(exo, "Btn_Suite"));
            AbandonneParClavier(exo);
        }
        Presse(Bouton(exo, "Btn_Suite"));
    }, kLeconMots);
    // The line of the same run made with the mouse.
    EXPECT_TRUE(Ligne("surligne_phrases.zip", "M", 10, 6, 1, "028", "DEFAL_005").match(ajout).hasMatch())
        << ajout.toStdString();
}

TEST(RouteTextes, AnUnderliningRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(1, [](QDialog* fenetre) {
        auto* exo = qobject_cast<ExoSouligne*>(fenetre);
        ASSERT_NE(exo, nullptr);
        ASSERT_EQ(exo->EtiqMot.size(), 25);
        Clic(exo->EtiqMot[7]);   // vache
        Clic(exo->EtiqMot[16]);  // fermier: wrong
        RepondDialogue("Btn_Droit");
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Il en reste  2 à trouver !"));
        Clic(exo->EtiqMot[10]);  // cochon
        Clic(exo->EtiqMot[13]);  // poules
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        AbandonneLeReste(exo, 2);
    }, kLeconMots);
    // Page 1: 3 found, 1 error: 67; page 2 given up: 0; 67 / 2 rounds to 34.
    EXPECT_TRUE(Ligne("souligne_mots.zip", "M", 6, 3, 4, "034", "DEFAL_005").match(ajout).hasMatch())
        << ajout.toStdString();
}

TEST(RouteTextes, ASegmentationRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(2, [](QDialog* fenetre) {
        auto* exo = qobject_cast<ExoSegmente*>(fenetre);
        ASSERT_NE(exo, nullptr);
        ChoisitMoyen(exo);
        QTextEdit* boite = exo->Saisie_Texte;
        const auto espace = [boite](int position) {
            QTextCursor curseur = boite->textCursor();
            curseur.setPosition(position);
            boite->setTextCursor(curseur);
            QTest::keyClick(boite, Qt::Key_Space);
        };
        ASSERT_EQ(exo->TexteEleve(), T("Lechatdort."));
        espace(1);  // "L echatdort.": wrong
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        EXPECT_EQ(exo->Etiq_Commentaire->text(), T("Il en reste 2 à trouver !"));
        espace(2);
        espace(7);
        QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
        AbandonneLeReste(exo, 3);
    }, kLeconMots);
    // Page 1: 2 found, 1 error: 50; pages 2 (5 spaces) and 3 (4 spaces) given up: 0.
    EXPECT_TRUE(Ligne("segmente_phrases.zip", "M", 11, 2, 10, "017", "DEFAL_005").match(ajout).hasMatch())
        << ajout.toStdString();
}

TEST(RouteTextes, ALinkingRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(
        0,
        [](QDialog* fenetre) {
            auto* exo = qobject_cast<ExoRelieTexte*>(fenetre);
            ASSERT_NE(exo, nullptr);
            ASSERT_EQ(exo->texte_gauche.size(), 5);
            // Page 1: the cow and the hen swap their young, then each gets its own.
            const auto relie = [exo](const char* gauche, const char* droite) {
                for (int k = 0; k < 5; ++k)
                    if (exo->texte_gauche[k]->text() == QString::fromUtf8(gauche) && !exo->Plateau().Rangs()[k].accroche)
                        QTest::mouseClick(exo->texte_gauche[k], Qt::LeftButton);
                for (int k = 0; k < 5; ++k)
                    if (exo->texte_droit[k]->text() == QString::fromUtf8(droite) && !exo->Plateau().Rangs()[k].accroche) {
                        QTest::mouseClick(exo->texte_droit[k], Qt::LeftButton);
                        return;
                    }
            };
            relie("la vache", "le poussin");
            relie("la poule", "le veau");
            relie("la chèvre", "le chevreau");
            relie("le cheval", "le poulain");
            relie("la chatte", "le chaton");
            QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
            relie("la vache", "le veau");
            relie("la poule", "le poussin");
            QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
            // Page 2 is shown first, then started and given up.
            QTest::mouseClick(Bouton(exo, "Btn_Commencer"), Qt::LeftButton);
            Abandonne(exo);
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        },
        QStringLiteral("F Relier et remettre en ordre "));
    // Page 1: (5 - 2) / 5 = 60; page 2: 0.
    EXPECT_TRUE(Ligne("relier_animaux.zip", "M", 9, 5, 6, "030", "DEFAL_006").match(ajout).hasMatch()) << ajout.toStdString();
}

TEST(RouteTextes, ASentenceReorderingRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(
        1,
        [](QDialog* fenetre) {
            auto* exo = qobject_cast<ExoDesordrePhrase*>(fenetre);
            ASSERT_NE(exo, nullptr);
            ChoisitMoyen(exo);
            // Page 1 at level "Moyen": four elements and the intruder; "boit" first is the error.
            ASSERT_EQ(exo->EtiqMot.size(), 5);
            for (int i : {1, 0, 2, 3})
                QTest::mouseClick(exo->EtiqMot[i], Qt::LeftButton);
            QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
            for (int i : {0, 1, 2, 3})
                QTest::mouseClick(exo->EtiqMot[i], Qt::LeftButton);
            QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
            for (int page = 2; page <= 3; ++page) {
                Abandonne(exo);
                QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
            }
        },
        QStringLiteral("F Relier et remettre en ordre "));
    // Page 1: (4 - 1) / 4 = 75; pages 2 and 3: 0.
    EXPECT_TRUE(Ligne("ordre_phrases.zip", "M", 13, 4, 1, "025", "DEFAL_006").match(ajout).hasMatch()) << ajout.toStdString();
}

TEST(RouteTextes, AParagraphReorderingRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(
        2,
        [](QDialog* fenetre) {
            auto* exo = qobject_cast<ExoDesordreParag*>(fenetre);
            ASSERT_NE(exo, nullptr);
            // Page 1: the last two paragraphs the wrong way round, then in order.
            ASSERT_EQ(exo->Saisie_Paragraphe.size(), 4);
            RangeParagraphes(*exo);
            MonteParagraphe(*exo, 3);
            QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
            MonteParagraphe(*exo, 3);
            QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
            // Page 2 (three paragraphs, none in its place) given up.
            Abandonne(exo);
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
        },
        QStringLiteral("F Relier et remettre en ordre "));
    // Page 1: (4 - 1) / 4 = 75; page 2: 0 found, 3 errors; 75 / 2 rounds to 38.
    EXPECT_TRUE(Ligne("ordre_histoire.zip", "M", 7, 4, 4, "038", "DEFAL_006").match(ajout).hasMatch()) << ajout.toStdString();
}

TEST(RouteTextes, AParagraphReorderingRunIsFinishedByTheKeysAlone)
{
    const QString ajout = Route(
        2,
        [](QDialog* fenetre) {
            auto* exo = qobject_cast<ExoDesordreParag*>(fenetre);
            ASSERT_NE(exo, nullptr);
            ASSERT_EQ(exo->Saisie_Paragraphe.size(), 4);
            // Page 1: each paragraph in turn, reached by Tab, brought up to its place with Ctrl+Up
            // (the keys do not wait for a move to end).
            for (int p = 0; p < 4; ++p) {
                QPlainTextEdit* boite = exo->Saisie_Paragraphe[p];
                ASSERT_TRUE(TabuleJusqua(boite));
                while (exo->Ordre().Place(p) > p)
                    AppuieTouche(Qt::Key_Up, Qt::ControlModifier);
                EXPECT_TRUE(boite->hasFocus());
            }
            // The third paragraph goes down with Ctrl+Down: the last two stand the wrong way round.
            ASSERT_TRUE(TabuleJusqua(exo->Saisie_Paragraphe[2]));
            AppuieTouche(Qt::Key_Down, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!exo->EchangeEnCours(), 5000);
            SauveCapture(exo, QStringLiteral("paragraphes-clavier"));
            Presse(Bouton(exo, "Btn_Vérifier"));
            // The move button of the last place, reached by Tab and pressed by Space; once the
            // move has ended, the paragraph moved has the focus (the button of its new place is
            // disabled: the paragraph above it was accepted).
            ASSERT_TRUE(TabuleJusqua(exo->Btn_Monter[3]));
            SauveCapture(exo, QStringLiteral("paragraphes-bouton"));
            Presse(exo->Btn_Monter[3]);
            QTRY_VERIFY_WITH_TIMEOUT(!exo->EchangeEnCours(), 5000);
            EXPECT_TRUE(exo->Saisie_Paragraphe[2]->hasFocus());
            Presse(Bouton(exo, "Btn_Vérifier"));
            Presse(Bouton(exo, "Btn_Suite"));
            // Page 2 (three paragraphs, none in its place) given up.
            AbandonneParClavier(exo);
            Presse(Bouton(exo, "Btn_Suite"));
        },
        QStringLiteral("F Relier et remettre en ordre "));
    // The line of the same run made with the mouse.
    EXPECT_TRUE(Ligne("ordre_histoire.zip", "M", 7, 4, 4, "038", "DEFAL_006").match(ajout).hasMatch()) << ajout.toStdString();
}

TEST(RouteTextes, ASortingRunIsRecordedFromTheMainWindow)
{
    const QString ajout = Route(
        3,
        [](QDialog* fenetre) {
            auto* exo = qobject_cast<ExoAssocie*>(fenetre);
            ASSERT_NE(exo, nullptr);
            ChoisitMoyen(exo);
            // Page 1: the hen goes with the fruit, then with the animals.
            const QStringList animaux = {QStringLiteral("la vache"), QStringLiteral("le cheval")};
            bool pouleFausse = true;
            for (int essai = 0; essai < 2; ++essai) {
                while (!exo->Tri().Courant().isEmpty()) {
                    const QString item = exo->Tri().Courant();
                    const bool animal = animaux.contains(item) || (item == QStringLiteral("la poule") && !pouleFausse);
                    QTest::mouseClick(exo->Btn_Ajout[animal ? 0 : 1], Qt::LeftButton);
                }
                QTest::mouseClick(Bouton(exo, "Btn_Vérifier"), Qt::LeftButton);
                pouleFausse = false;
            }
            QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
            for (int page = 2; page <= 3; ++page) {
                Abandonne(exo);
                QTest::mouseClick(Bouton(exo, "Btn_Suite"), Qt::LeftButton);
            }
        },
        QStringLiteral("F Relier et remettre en ordre "));
    // Page 1: (6 - 1) / 6 rounds to 83; pages 2 and 3 (8 and 9 items at this level): 0.
    EXPECT_TRUE(Ligne("trier_mots.zip", "M", 23, 6, 1, "028", "DEFAL_006").match(ajout).hasMatch()) << ajout.toStdString();
}
