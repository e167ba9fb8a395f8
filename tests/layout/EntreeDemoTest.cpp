// Enter on the first exercise page of every package of the demo school, pressed again and again
// as a pupil presses it. On the page as it showed, from where the page put the focus and from
// each control the pupil works with, Enter changes nothing (what shows, the answer, the focus)
// and counts nothing. Once the pupil has changed the answer, Enter checks the page, once; then,
// while the answer stays as the check left it, Enter does nothing more.
#include "Examen.h"

#include "core/Aleatoire.h"
#include "core/BoiteImage.h"
#include "core/Clavier.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "exercises/frame/Dessin.h"
#include "exercises/numbers/ExoPlaceMath.h"
#include "exercises/numbers/ExoPointe.h"
#include "exercises/numbers/ExoRelieGraphique.h"
#include "exercises/numbers/ExoOrdreGr.h"
#include "exercises/numbers/ObjetsAGlisser.h"
#include "exercises/texts/ControlesTexte.h"
#include "exercises/texts/ExoDesordreParag.h"
#include "exercises/words/ExoLectureFlash.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// What the window shows and holds: every control shown (kind, name, text, state, place, look),
// the pupil's answer, and the run's counters and report.
struct Vue {
    QStringList ecran;
    QStringList reponse;
    QString compte;
    bool operator==(const Vue&) const = default;
};

// What differs from one view to the other, "" when nothing does.
std::string Ecart(const Vue& avant, const Vue& apres)
{
    QStringList ecarts;
    const auto compare = [&](const char* quoi, const QStringList& a, const QStringList& b) {
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                ecarts.append(QStringLiteral("%1: %2 -> %3").arg(QLatin1String(quoi), a.value(i), b.value(i)));
                return;
            }
    };
    compare("écran", avant.ecran, apres.ecran);
    compare("réponse", avant.reponse, apres.reponse);
    compare("compte", {avant.compte}, {apres.compte});
    return ecarts.join(QLatin1Char('\n')).toStdString();
}

QString Texte(const QWidget* w)
{
    if (const auto* etiquette = qobject_cast<const QLabel*>(w))
        return etiquette->text();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(w))
        return bouton->text() + (bouton->isChecked() ? QStringLiteral(" [x]") : QString());
    if (const auto* ligne = qobject_cast<const QLineEdit*>(w))
        return ligne->text();
    if (const auto* lignes = qobject_cast<const QPlainTextEdit*>(w))
        return lignes->toPlainText();
    if (const auto* texte = qobject_cast<const QTextEdit*>(w))
        return texte->toPlainText();
    if (const auto* liste = qobject_cast<const QListWidget*>(w)) {
        QStringList items;
        for (int i = 0; i < liste->count(); ++i)
            items.append(liste->item(i)->text());
        return items.join(QLatin1Char('|'));
    }
    if (const auto* barre = qobject_cast<const QScrollBar*>(w))
        return QString::number(barre->value());
    return {};
}

Vue Regarde(const ExoCommun* f)
{
    Vue vue;
    for (const QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        vue.ecran.append(QStringLiteral("%1 %2 [%3] %4 %5,%6 %7x%8 %9 %10 %11")
                             .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), Texte(w))
                             .arg(w->isEnabled())
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())
                             .arg(w->font().toString(), w->palette().color(w->foregroundRole()).name(),
                                  w->palette().color(w->backgroundRole()).name()));
    }
    vue.reponse = f->EtatReponse();
    const DeroulementExercice& run = f->Deroulement();
    vue.compte = QStringLiteral("items %1 justes %2 faux %3 aides %4 scores %5 pages %6 fermee %7 etat %8\n%9")
                     .arg(run.NbItems)
                     .arg(run.NbJustes)
                     .arg(run.NbFaux)
                     .arg(run.NbAides)
                     .arg(run.SommeScores)
                     .arg(run.PagesComptees)
                     .arg(f->PageFermee())
                     .arg(int(f->Etat()))
                     .arg(run.RapportExercice);
    return vue;
}

// Lets the page's flashes and timers run until what it shows holds still.
void Attend(ExoCommun* f)
{
    Vue avant = Regarde(f);
    for (int calme = 0, tours = 0; calme < 3 && tours < 100; ++tours) {
        QTest::qWait(100);
        const Vue vue = Regarde(f);
        calme = vue == avant ? calme + 1 : 0;
        avant = vue;
    }
}

void Entree(QWidget* fenetre)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == fenetre ? focus : fenetre, Qt::Key_Return);
}

// The controls the pupil works with on the page, under its instruction line, in reading order:
// the frame's navigation buttons and the page's tools (help, undo) left out.
QList<QWidget*> ControlesDePage(ExoCommun* f)
{
    static const QStringList kOutils{QStringLiteral("Btn_Suite"),   QStringLiteral("Btn_Commencer"),
                                     QStringLiteral("Btn_Flash"),   QStringLiteral("Btn_Défaire"),
                                     QStringLiteral("Btn_Effacer"), QStringLiteral("Btn_LectureIllustration")};
    const int ligne = f->findChild<QFrame*>(QStringLiteral("LigneConsigne"))->geometry().bottom();
    QList<QWidget*> controles;
    for (QWidget* w : ControlesEnOrdreDeLecture(f))
        if (ControleDeTravail(w) && w->mapTo(f, QPoint(0, 0)).y() > ligne && !kOutils.contains(w->objectName()))
            controles.append(w);
    return controles;
}

// One thing a pupil does with the keys on the control: writes in a box, puts a space in the
// segmentation box, turns a wheel, presses Space anywhere else.
void Agit(QWidget* w)
{
    w->setFocus();
    if (auto* ligne = qobject_cast<QLineEdit*>(w); ligne && !ligne->isReadOnly())
        QTest::keyClicks(w, QStringLiteral("le"));
    else if (qobject_cast<QPlainTextEdit*>(w))
        QTest::keyClicks(w, QStringLiteral(" ou"));
    else if (qobject_cast<QTextEdit*>(w)) {
        QTest::keyClick(w, Qt::Key_Right);
        QTest::keyClick(w, Qt::Key_Space);
    } else if (FlechesPropres(w))
        QTest::keyClick(w, Qt::Key_Up);
    else
        QTest::keyClick(w, Qt::Key_Space);
}

bool Verifiable(ExoCommun* f)
{
    return Pressable(Bouton(f, "Btn_Vérifier"));
}

// The pupil works the page with the keys, control after control, until the answer changed and
// the page can be checked (at most three rounds).
void ParLesTouches(ExoCommun* f)
{
    const QStringList depart = f->EtatReponse();
    for (int tour = 0; tour < 3; ++tour)
        for (QWidget* w : ControlesDePage(f)) {
            if (qobject_cast<QListWidget*>(w) || (qobject_cast<QPlainTextEdit*>(w)
                                                  && static_cast<QPlainTextEdit*>(w)->isReadOnly()))
                continue;
            Agit(w);
            if (f->EtatReponse() != depart && Verifiable(f))
                return;
        }
}

// Drags the drawn control by the mouse, by that much.
void Deplace(QWidget* controle, QPoint decalage)
{
    GlisseSouris(controle, controle->mapTo(controle->window(), QPoint(2, 2)) + decalage);
}

// The pupil's change where the keys are not the road: the pages worked with the mouse, and the
// pages whose keys need more than one control at a time. verifiee: whether the page then offers
// its check (a page that judges each move at once, or checks itself once its last object is
// placed, or a game that ends by itself, does not).
struct Cas {
    const char* paquet;
    std::function<void(ExoCommun*)> change;  // null: the keys (ParLesTouches)
    bool verifiee = true;
};

void Peint(ExoCommun* f)
{
    // The first pot, then the point of the first region to colour (its descriptor opens with it).
    const QStringList region = f->EtatReponse().value(0).split(QLatin1Char(' '));
    f->findChildren<QPushButton*>(QStringLiteral("Godet")).value(0)->click();
    QTest::mouseClick(f->findChild<BoiteImage*>(QStringLiteral("Picture1")), Qt::LeftButton, {},
                      QPoint(region.value(0).toInt(), region.value(1).toInt()));
}

const Cas kCas[] = {
    // Each piece carried by the keys onto a free destination (the arrows go from place to
    // place), until the check is offered.
    {"assemblage.zip",
     [](ExoCommun* f) {
         for (QLabel* piece : f->findChildren<QLabel*>(QStringLiteral("Etiq_AGlisser"))) {
             for (const QList<Qt::Key>& chemin : QList<QList<Qt::Key>>{
                      {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Up, Qt::Key_Up}, {Qt::Key_Down, Qt::Key_Down}}) {
                 if (!piece->isVisible() || Verifiable(f))
                     break;
                 const QStringList avant = f->EtatReponse();
                 piece->setFocus();
                 QTest::keyClick(piece, Qt::Key_Space);
                 for (const Qt::Key touche : chemin)
                     QTest::keyClick(piece, touche);
                 QTest::keyClick(piece, Qt::Key_Space);
                 if (f->EtatReponse() != avant)
                     break;
             }
         }
     }},
    // One card turned: the game has no check, it ends by itself.
    {"memory_fruits.zip", [](ExoCommun* f) { Agit(ControlesDePage(f).value(0)); }, false},
    // The mouse moved by the arrows, each move judged at once.
    {"deplacer_souris.zip", nullptr, false},
    {"peser_fruits.zip",
     [](ExoCommun* f) {
         auto* objets = dynamic_cast<ObjetsAGlisser*>(f);
         for (std::size_t i = 0; i < objets->Objet().size(); ++i)
             if (ObjetMobile(objets->Modele().Objets()[i].tag)) {
                 Deplace(objets->Objet()[i], QPoint(-40, 60));
                 return;
             }
     }},
    {"grouper_pieces.zip",
     [](ExoCommun* f) { Deplace(dynamic_cast<ObjetsAGlisser*>(f)->Objet().front(), QPoint(30, 60)); }},
    // One object moved: the page checks itself once the last one is placed.
    {"placer_ombres.zip",
     [](ExoCommun* f) {
         auto* page = dynamic_cast<ExoPlaceMath*>(f);
         for (std::size_t i = 0; i < page->Vignettes().size(); ++i)
             if (page->Modele().Vignettes()[i].mobile) {
                 Deplace(page->Vignettes()[i], QPoint(40, -60));
                 return;
             }
     },
     false},
    {"colorier_maison.zip", Peint},
    {"colorier_ballons.zip", Peint},
    {"pointer_ferme.zip", [](ExoCommun* f) { dynamic_cast<ExoPointe*>(f)->Bouton_Click(1); }},
    {"relier_plante.zip",
     [](ExoCommun* f) {
         auto* page = dynamic_cast<ExoRelieGraphique*>(f);
         const auto& etiquettes = page->Modele().Etiquettes();
         for (std::size_t a = 0; a < etiquettes.size() && page->Modele().Segments().empty(); ++a)
             for (std::size_t b = 0; b < etiquettes.size() && page->Modele().Segments().empty(); ++b)
                 if (a != b && RegleLien(etiquettes[a], etiquettes[b])) {
                     page->vignette_Click(int(a));
                     page->vignette_Click(int(b));
                 }
     }},
    // Pictures moved into the empty place until it is the last one: the check is then offered.
    {"ranger_fleur.zip",
     [](ExoCommun* f) {
         auto* page = dynamic_cast<ExoOrdreGr*>(f);
         const int dernier = page->Modele().N() - 1;
         if (page->Modele().Vide() == dernier) {
             page->vignette_Click(0);
             page->vignette_Click(1);
         }
         page->vignette_Click(dernier);
     }},
    {"ordre_histoire.zip", [](ExoCommun* f) { dynamic_cast<ExoDesordreParag*>(f)->Btn_Monter.value(1)->click(); }},
    {"lecture_flash.zip",
     [](ExoCommun* f) { QTest::mouseClick(dynamic_cast<ExoLectureFlash*>(f)->Aperçu[0], Qt::LeftButton); }},
    // The choice and number holes take their answers from a list and from the calculator.
    {"probleme_courses.zip",
     [](ExoCommun* f) {
         for (SaisieClic* trou : f->findChildren<SaisieClic*>(QStringLiteral("SaisieTrou")))
             trou->setText(QStringLiteral("3"));
     }},
};

class EntreeDemo : public ::testing::TestWithParam<std::string> {
protected:
    EntreeDemo() { PrepareEcoleDemo(d, media); }
    MoteurMediaFactice media;
    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    QStringList defauts;
};

} // namespace

TEST_P(EntreeDemo, EnterChecksOnlyAChangedAnswerAndNeverChangesOne)
{
    GraineAleatoire(20261217);
    const QString paquet = QString::fromStdString(GetParam());
    const QString type = TypeDuPaquet(paquet);
    ASSERT_FALSE(type.isEmpty()) << "not in the catalogue";
    if (type == QLatin1String("ExoDocument"))
        GTEST_SKIP() << "the document reader has no answer and no check";
    TexteEchange = DemandeExercice(DossierBases + QStringLiteral("DEFA/") + paquet);
    std::unique_ptr<QDialog> fenetre(CreeFenetreExercice(type, nullptr));
    auto* f = qobject_cast<ExoCommun*>(fenetre.get());
    ASSERT_TRUE(f) << type.toStdString();
    f->show();
    // The message and expression windows a check opens are answered as they come.
    Repondeur repondeur(type + QLatin1Char(' ') + paquet, defauts);
    int verifications = 0;
    QObject::connect(Bouton(f, "Btn_Vérifier"), &QPushButton::clicked, f, [&] { ++verifications; });

    // The first exercise page, started.
    LaissePasser(f, 50);
    if (Pressable(f->findChildren<QPushButton*>(QStringLiteral("Btn_Niveau")).value(0)))
        f->findChildren<QPushButton*>(QStringLiteral("Btn_Niveau")).value(0)->click();
    for (int page = 0; page < 10 && Pressable(Bouton(f, "Btn_Suite")); ++page) {
        Bouton(f, "Btn_Suite")->click();
        LaissePasser(f, 50);
    }
    if (Pressable(Bouton(f, "Btn_Commencer")))
        Bouton(f, "Btn_Commencer")->click();
    LaissePasser(f, 3000);
    Attend(f);
    const Vue depart = Regarde(f);

    // Six times from where the page put the focus, then once from each control the pupil works
    // with: nothing changes, nothing is counted, nothing is checked. The focus stays, but in the
    // holes of a text, where Enter goes on to the next hole and stops at the last one.
    const auto focusApres = [](QWidget* controle) {
        QWidget* suivant = EntreeAuSuivant(controle) ? SuivantParEntree(controle) : nullptr;
        return suivant ? suivant : controle;
    };
    for (int fois = 1; fois <= 6; ++fois) {
        QWidget* attendu = focusApres(QApplication::focusWidget());
        Entree(f);
        EXPECT_EQ(QApplication::focusWidget(), attendu) << "Enter " << fois;
    }
    EXPECT_EQ(Ecart(depart, Regarde(f)), "") << "after six Enters";
    for (QWidget* controle : ControlesDePage(f)) {
        controle->setFocus();
        Entree(f);
        const std::string nom = controle->objectName().toStdString();
        EXPECT_EQ(Ecart(depart, Regarde(f)), "") << "Enter on " << nom;
        EXPECT_EQ(QApplication::focusWidget(), focusApres(controle)) << "Enter on " << nom;
    }
    EXPECT_EQ(verifications, 0);

    // A real change: Enter checks the page, once, when the page offers its check.
    const auto cas = std::find_if(std::begin(kCas), std::end(kCas),
                                  [&](const Cas& c) { return paquet == QLatin1String(c.paquet); });
    const bool avecCas = cas != std::end(kCas);
    if (avecCas && cas->change)
        cas->change(f);
    else
        ParLesTouches(f);
    Attend(f);
    const Vue change = Regarde(f);
    ASSERT_NE(change.reponse, depart.reponse) << "the pupil's change did not reach the answer";
    const bool verifiable = Verifiable(f);
    ASSERT_EQ(verifiable, !avecCas || cas->verifiee);
    Entree(f);
    Attend(f);
    EXPECT_EQ(verifications, verifiable ? 1 : 0);
    if (!verifiable) {
        EXPECT_EQ(Ecart(change, Regarde(f)), "");
    }

    // The page still open after its check: Enter does nothing more on the answer it left.
    if (verifiable && !f->PageFermee() && f->isVisible()) {
        const Vue verifiee = Regarde(f);
        for (int fois = 1; fois <= 6; ++fois)
            Entree(f);
        EXPECT_EQ(Ecart(verifiee, Regarde(f)), "");
        EXPECT_EQ(verifications, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, EntreeDemo, ::testing::ValuesIn(PaquetsDemo()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return NomDuPaquet(info.param); });
