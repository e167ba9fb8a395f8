/*
 * Takes the pupil through a list of words, one at a time, on top of the letter-slot keyboard of
 * ExoLettres. LitEcran fills the list held by Serie(), AfficheEcranType parses the current entry
 * into motCourant_, and the sound, the picture, the model and the check work from that parsed
 * word. A flash runs between Btn_Flash_Click, which shows the model and starts Minuterie1, and
 * minuterie1_Timer, which hides it again. Vérifier stops that timer, judges the slots and may put
 * the entry back at the end of the list.
 */
#include "exercises/words/ExoCopieMots.h"

#include "core/Couleurs.h"
#include "core/Globals.h"
#include "core/Images.h"
#include "core/PagesExercice.h"
#include "core/Script.h"
#include "core/ServiceSons.h"
#include "core/Textes.h"
#include "core/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>

DescripteurMot LitDescripteurMot(const QString& texte)
{
    // LitCle is given CRLF text, in which each bracketed key starts a line of its own.
    const QString cles = QString(texte).replace(CarSautValeur, QStringLiteral("\r\n"));
    DescripteurMot d;
    d.mot = LitCle(QStringLiteral("[MOT]"), cles);
    d.image = FichierDuPaquet(LitCle(QStringLiteral("[IMAGE]"), cles));
    d.son = FichierDuPaquet(LitCle(QStringLiteral("[SON]"), cles));
    d.indice = LitCle(QStringLiteral("[INDICE]"), cles);
    if (d.indice.isEmpty())
        d.indice = NettoieTexte(d.mot, false);
    return d;
}

qint64 DureeFlash(const QString& niveau, qint64 longueur)
{
    // A level other than F or D gets 200. The division is on integers: 4 characters at M give 200
    // x (4 - 0) = 800 ms, 10 give 200 x (10 - 2) = 1600 ms.
    const qint64 t = niveau == QLatin1String("F") ? 500 : niveau == QLatin1String("D") ? 100 : 200;
    return t * (longueur - longueur / 5);
}

void MelangeListe(QStringList& liste)
{
    // The swaps act one after the other on a list already changed, so the result is not simply the
    // index order: a, b, c with indexes 1, 2, 0 becomes b, a, c, then b, c, a, then a, c, b.
    const QList<int> melange = MelangeNumeros(static_cast<int>(liste.size()) - 1, 0);
    for (int k = 0; k < melange.size(); ++k)
        liste.swapItemsAt(k, melange[k]);
}

ExoCopieMots::ExoCopieMots(QWidget* parent)
    : ExoLettres(*TraitsDuType(QStringLiteral("ExoCopieMots")), MembreClavier::CopieMots, parent)
{
    Etiq_NbMots = new QLabel(this);
    Etiq_NbMots->setObjectName(QStringLiteral("Etiq_NbMots"));
    Etiq_NbMots->setTextFormat(Qt::PlainText);
    Etiq_NbMots->setAlignment(Qt::AlignCenter);
    PlaceTwips(Etiq_NbMots, 1500, 7035, 1200, 285);
    Etiq_NbMots->setToolTip(QStringLiteral("Mots restant à écrire"));

    // Being a child of Support_Modèle, the button disappears with that panel whatever its own
    // state.
    Btn_Flash = new QPushButton(Support_Modèle);
    Btn_Flash->setObjectName(QStringLiteral("Btn_Flash"));
    Btn_Flash->setAccessibleName(QStringLiteral("Revoir le modèle"));
    Btn_Flash->setToolTip(QStringLiteral("Revoir le modèle"));
    Btn_Flash->setIcon(IconeOeil());
    Btn_Flash->setIconSize(QSize(32, 20));
    connect(Btn_Flash, &QPushButton::clicked, this, [this] { Btn_Flash_Click(); });

    Minuterie1 = new QTimer(this);
    Minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    // This is just a starting value: each flash passes its own duration to start(), which replaces
    // it.
    Minuterie1->setInterval(1000);
    connect(Minuterie1, &QTimer::timeout, this, [this] { minuterie1_Timer(); });
}

void ExoCopieMots::EcranInitialiserType()
{
    // A flash still running would otherwise end on the new screen and hide its model.
    Minuterie1->stop();
    ExoLettres::EcranInitialiserType();
}

void ExoCopieMots::LitEcran(const ClesPage& cles)
{
    // The series is the page's own: nothing of an earlier page is left in it.
    Serie().mots = cles.TextesPrefixe(QStringLiteral("Texte.Mot"));
    clavierPage_ = LitClavier(cles);
    melange_ = cles.Booleen("Flag.Melange");
    flash_ = cles.Booleen(Cle(QStringLiteral("Flag.MontrerAvantDeCommencer"), QStringLiteral("Flag.Montrer")));
    aide_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Aide")));
    recommence_ = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Recommence")));
    Etiq_NbMots->setText(QString::number(Serie().mots.size()));
    // The shuffle happens once, at reading, so a word that Vérifier sends back later still goes to
    // the end.
    if (melange_)
        MelangeListe(Serie().mots);
}

SonPaquet ExoCopieMots::SonItem() const
{
    return Page().estExercice() ? SonPaquet{motCourant_.son, 100, 100} : SonPaquet{};
}

void ExoCopieMots::AfficheEcranType()
{
    // Without an exercise there is no current word; clearing it keeps Dessin_Click from playing
    // the sound of an earlier one. The picture's height limit is the position of Line1, converted
    // from pixels to twips.
    if (!Page().estExercice()) {
        motCourant_ = {};
        AfficheImageDessin(Dessin, Page().image.chemin, static_cast<int>(kLargeurInterieure), Line1->y() * TwipsParPixel,
                           ImageAbsente::Cachee);
        return;
    }
    motCourant_ = LitDescripteurMot(Serie().motCourant);
    // The word on screen is counted on top of those waiting in the list: 3 waiting show 4.
    Etiq_NbMots->setText(QString::number(Serie().mots.size() + 1));
    if (!PrepareLettres(motCourant_.mot, clavierPage_, false)) {
        RefusePage();
        return;
    }
    if (Page().estComptee())
        AjouteRapport(TexteRapportSur(motCourant_.indice) + QStringLiteral(" - "));
    AfficheImageDessin(Dessin, motCourant_.image.chemin, static_cast<int>(kLargeurInterieure),
                       static_cast<int>(kHautCases), ImageAbsente::Cachee);
}

void ExoCopieMots::Btn_Commencer_ClickType()
{
    CommenceSaisie();
}

void ExoCopieMots::ApresSonsPage()
{
    if (flash_ && !PageFermee()) {
        const QFontMetricsF mesure(Etiq_Modèle->font());
        PlaceModele(motCourant_.indice, 800, mesure.height() * TwipsParPixel + 480);
        // The button takes its final size first, because the centring below uses its width and
        // height.
        Btn_Flash->resize(Btn_Flash->sizeHint());
        Btn_Flash->move((Support_Modèle->width() - Btn_Flash->width()) / 2,
                        Support_Modèle->height() - Btn_Flash->height() - 2);
        Btn_Flash->hide();
        Clignote();
        // The page is tested again because it may have closed during the blinking. This also keeps
        // the counter right: on a closed page Btn_Flash_Click returns before adding a help, and
        // the decrement would have nothing to cancel.
        if (!PageFermee()) {
            Btn_Flash_Click();
            --Deroulement().NbAides;  // the first flash of a word is not a help
        }
    }
    // The later words of the page play only their own sound.
    Page().consigneSonore = {};
}

void ExoCopieMots::Clignote()
{
    const auto fond = [this](const QColor& couleur) {
        QPalette p = Support_Modèle->palette();
        p.setColor(QPalette::Window, couleur);
        Support_Modèle->setPalette(p);
        // The loop below does not return to the event loop between colours, so the panel is
        // repainted at once; a deferred update could skip a colour.
        Support_Modèle->repaint();
    };
    const QColor fenetre = palette().color(QPalette::Window);
    const struct { int couleur; const char* son; } pas[] = {{11, "pointe"}, {9, "pointe"}, {11, "pointe"}, {9, "accroc"}};
    for (const auto& p : pas) {
        fond(CouleurPalette(p.couleur));
        JoueWav(Son(QString::fromLatin1(p.son)), 0);
    }
    fond(fenetre);
}

void ExoCopieMots::Btn_Flash_Click()
{
    if (PageFermee())
        return;
    Btn_Flash->hide();
    Etiq_Modèle->show();
    const qint64 duree = DureeFlash(Deroulement().NiveauExercice, motCourant_.indice.size());
    // The duration is 64-bit but QTimer takes an int, hence the clamp. Starting a timer that
    // already runs restarts it for the full duration.
    Minuterie1->start(static_cast<int>(std::clamp<qint64>(duree, 0, INT_MAX)));
    ++Deroulement().NbAides;
}

void ExoCopieMots::minuterie1_Timer()
{
    // The timer repeats by default, so it is stopped here to make each flash end once.
    Minuterie1->stop();
    if (PageFermee())
        return;
    Etiq_Modèle->hide();
    Btn_Flash->show();
    // Without the help flag the whole panel goes, and the eye button with it, so the model cannot
    // be called back.
    Support_Modèle->setVisible(aide_);
}

void ExoCopieMots::Dessin_Click()
{
    if (motCourant_.son.existe())
        Sons().JoueSon(motCourant_.son.chemin, 100, 100);
}

void ExoCopieMots::Vérifier(ModeVerification mode)
{
    if (PageFermee() || Clavier()->Occupe())
        return;
    // A timeout after this point would hide the model that a give-up shows below.
    Minuterie1->stop();
    const bool passer = mode == ModeVerification::Passer;
    // Slot 0 exists only if the word produced slots, hence the test before moving the cursor
    // there.
    if (passer && !Clavier()->Modele().Cases().isEmpty())
        Clavier()->FixeLettreCourante(0);
    Etiq_NbMots->clear();
    Btn_Flash->hide();
    DebutVerification();
    const JugementCases j = JugeCases(mode, clavierPage_.tolerance);
    // A word with an error comes back at the end of the series, while the series goes on.
    if (j.erreurs > 0 && recommence_ && Etat() == EtatSuite::Serie) {
        // The raw keyed text goes back, not motCourant_, since AfficheEcranType parses the entry
        // again when its turn comes.
        Serie().mots.append(Serie().motCourant);
        Etiq_NbMots->setText(QString::number(Serie().mots.size() + 1));
    }
    if (passer) {
        AjouteRapport(LigneAbandon(QStringLiteral("cette élément")));
        Etiq_Modèle->show();
    }
    // When the word is to be continued, the page stays open and the eye button hidden above is put
    // back; the finished text and the end of the page are left for a later check.
    if (RelanceSiIncomplet(mode)) {
        Btn_Flash->show();
        return;
    }
    MontreTexteFini(motCourant_.mot);
    FinDePage();
}
