// The keyboard roads, offscreen, on a copy of the demo school: a pupil logs in, chooses a lesson,
// launches the gap-fill and finishes it, labels included, with keys only; a teacher opens the
// school settings and picks a colour with keys only; Enter presses the focused button, and on an
// exercise page checks the worked page.
#include "core/Globals.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoTrous.h"
#include "exercises/texts/InscriptionTextes.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"
#include "shell/MenuProfesseur.h"
#include "shell/ParametresGeneraux.h"
#include "shell/ParametresGenerauxLogique.h"
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

QPushButton* Bouton(QWidget* w, const char* nom)
{
    return w->findChild<QPushButton*>(QString::fromUtf8(nom));
}

// Tab to the button, then Enter.
void Presse(QWidget* fenetre, const char* nom)
{
    QPushButton* bouton = Bouton(fenetre, nom);
    ASSERT_TRUE(bouton && bouton->isVisible()) << nom;
    ASSERT_TRUE(TabuleJusqua(bouton)) << nom;
    AppuieTouche(Qt::Key_Return);
}

// Types each answer in its hole: the focus is on the first; Enter goes on to the next, and from
// the last one checks the page.
void EcritTrous(ExoTrous* exo, const QStringList& mots)
{
    for (const QString& mot : mots) {
        ASSERT_TRUE(qobject_cast<SaisieClic*>(QApplication::focusWidget())) << mot.toStdString();
        QTest::keyClicks(QApplication::focusWidget(), mot);
        AppuieTouche(Qt::Key_Return);
    }
    EXPECT_TRUE(exo->PageFermee());
}

// The labels of the page into their holes, each pressed with Space: a label chosen then its hole,
// or the hole alone when the label on top of the pile goes in first. Enter on "Vérifier" then
// checks the page.
void PlaceEtiquettes(ExoTrous* exo, bool pile)
{
    for (int tour = 0; tour < exo->SaisieTrou.size(); ++tour) {
        EtiquetteClic* etiquette = nullptr;
        SaisieClic* trou = nullptr;
        if (pile) {
            // The label on top is the last shown one among the window's children.
            for (QObject* o : exo->children())
                if (auto* e = qobject_cast<EtiquetteClic*>(o); e && exo->EtiqTrou.contains(e) && e->isVisible())
                    etiquette = e;
            ASSERT_TRUE(etiquette);
            for (SaisieClic* t : exo->SaisieTrou)
                if (!trou && t->text().isEmpty() && TagDe(t) == etiquette->text())
                    trou = t;
        } else {
            for (SaisieClic* t : exo->SaisieTrou)
                if (!trou && t->text().isEmpty())
                    trou = t;
            ASSERT_TRUE(trou);
            for (EtiquetteClic* e : exo->EtiqTrou)
                if (!etiquette && e->isVisible() && e->text() == TagDe(trou))
                    etiquette = e;
            ASSERT_TRUE(etiquette);
            ASSERT_TRUE(TabuleJusqua(etiquette));
            AppuieTouche(Qt::Key_Space);
        }
        ASSERT_TRUE(trou);
        ASSERT_TRUE(TabuleJusqua(trou));
        AppuieTouche(Qt::Key_Space);
        EXPECT_FALSE(trou->text().isEmpty());
    }
    Presse(exo, "Btn_Vérifier");
}

} // namespace

TEST(RouteClavier, APupilLogsInAndFinishesAGapFillWithLabelsByTheKeyboardOnly)
{
    MoteurMediaFactice media;
    media.finAussitot = true;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesTextes();
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                 d.fichier(QStringLiteral("tmp/"))}));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    // The first pupil's slot, reached by Tab, chosen by Enter.
    auto* place = fenetre.findChild<QLabel*>(QStringLiteral("btn_nom_0"));
    ASSERT_TRUE(TabuleJusqua(place));
    AppuieTouche(Qt::Key_Return);
    ASSERT_EQ(fenetre.EleveCourant, 0);
    // The lesson of gap-fills, chosen in the list with the arrows.
    auto* lecons = fenetre.findChild<QListWidget*>(QStringLiteral("Liste_leçons"));
    ASSERT_TRUE(TabuleJusqua(lecons));
    for (int i = 0; i < lecons->count() && !lecons->currentItem()->text().startsWith(T("C Compléter")); ++i)
        AppuieTouche(Qt::Key_Down);
    ASSERT_TRUE(lecons->currentItem()->text().startsWith(T("C Compléter")));
    const QString fichierEleve = fenetre.FichierEleveCourant;

    bool termine = false;
    bool journal = false;
    Scenario scenario;
    // The chooser: Enter launches the exercise chosen in its list.
    scenario.ajoute([](QWidget* w) {
        if (!qobject_cast<ChoixExercice*>(w))
            return false;
        QTimer::singleShot(0, w, [] { AppuieTouche(Qt::Key_Return); });
        return true;
    });
    scenario.ajoute([&termine](QWidget* w) {
        auto* exo = qobject_cast<ExoTrous*>(w);
        if (!exo)
            return false;
        QTimer::singleShot(0, exo, [exo, &termine] {
            // Page 1: the words typed, from the first hole, which has the focus.
            EcritTrous(exo, {T("chat"), T("vache"), T("pre"), T("eleve")});
            AppuieTouche(Qt::Key_Return);  // Btn_Suite has the focus
            // Page 2: a label chosen, then its hole; page 3: the label on top goes into the hole.
            PlaceEtiquettes(exo, false);
            AppuieTouche(Qt::Key_Return);
            PlaceEtiquettes(exo, true);
            AppuieTouche(Qt::Key_Return);
            // Page 4: the solution first, then "Commencer" and the words typed.
            Presse(exo, "Btn_Commencer");
            EcritTrous(exo, {T("soleil"), T("ciel"), T("oiseaux")});
            termine = Bouton(exo, "Btn_Suite")->hasFocus();
            AppuieTouche(Qt::Key_Return);  // "Terminer"
        });
        return true;
    });
    scenario.ajoute([&journal](QWidget* w) {
        if (!qobject_cast<Journal*>(w))
            return false;
        journal = true;
        QTimer::singleShot(0, w, [] { AppuieTouche(Qt::Key_Escape); });
        return true;
    });
    scenario.ajoute([](QWidget* w) {
        if (!qobject_cast<ChoixExercice*>(w))
            return false;
        QTimer::singleShot(0, w, [w] {
            // The offscreen platform gives no window back its activation when the report
            // closes, as a window manager does.
            if (!QApplication::activeWindow()) {
                w->activateWindow();
                QTest::qWaitForWindowActive(w);
            }
            AppuieTouche(Qt::Key_Escape);
        });
        return true;
    });
    scenario.demarre();
    Presse(&fenetre, "Btn_Travailler");

    EXPECT_EQ(scenario.faites(), 4);
    EXPECT_TRUE(termine);
    EXPECT_TRUE(journal);
    const QString lignes = ChargeFichierTexte(fichierEleve);
    EXPECT_TRUE(lignes.contains(QStringLiteral("[FC]trous_matin.zip|"))) << lignes.toStdString();
    EXPECT_TRUE(lignes.contains(QStringLiteral("|[SC]100"))) << lignes.toStdString();
}

TEST(RouteClavier, EnterPressesTheFocusedButton)
{
    DossierTest d;
    DossiersEssai dossiers(d.chemin());
    // The teacher menu's "&Retour", reached by Tab, pressed by Enter.
    TexteEchange = QStringLiteral("00");
    Menu_Professeur menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    ASSERT_TRUE(TabuleJusqua(Bouton(&menu, "Btn_Choix_9")));
    AppuieTouche(Qt::Key_Enter);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.result(), QDialog::Accepted);
}

TEST(RouteClavier, ATeacherOpensTheSchoolSettingsAndPicksAColourByTheKeyboardOnly)
{
    DossierTest d;
    DossiersEssai dossiers(d.chemin());
    QDir().mkpath(DossierEtablissement);
    EnregistreurMessages messages;
    InscritParametresGeneraux();
    TexteEchange = QStringLiteral("00");
    Menu_Professeur menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));

    int marquee = -1;
    Scenario scenario;
    scenario.ajoute([&marquee](QWidget* w) {
        auto* reglages = qobject_cast<Parametres_Generaux*>(w);
        if (!reglages)
            return false;
        QTimer::singleShot(0, reglages, [reglages, &marquee] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(reglages));
            // The palette by Tab, a cell by the arrows, picked by Enter; then applied and closed.
            ASSERT_TRUE(TabuleJusqua(reglages->findChild<QFrame*>(QStringLiteral("Palet_0"))));
            AppuieTouche(Qt::Key_Down);
            AppuieTouche(Qt::Key_Right);
            AppuieTouche(Qt::Key_Return);
            marquee = reglages->CelluleMarquee();
            Presse(reglages, "Btn_Ok");
            Presse(reglages, "Btn_Fermer");
        });
        return true;
    });
    scenario.demarre();
    Presse(&menu, "Btn_Choix_1");

    EXPECT_EQ(scenario.faites(), 1);
    EXPECT_EQ(marquee, 4);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, T("Modifications enregistrées !"));
    EXPECT_TRUE(ChargeFichierTexte(DossierEtablissement + QStringLiteral("param.txt")).contains(EchangeCouleur(CouleurCellule(4))));
    EXPECT_EQ(menu.palette().color(QPalette::Window), CouleurCellule(4));
    TexteEchange.clear();
}
