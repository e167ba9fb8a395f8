// What a screen reader hears, named as a sighted person sees it: the texts the program draws
// (a run's report, a page's explanation), read as they show and followed when they change; the
// items of the demo pages, named by their places and never by their ranks in the answer; a pile
// read by its top label; the controls whose names once hid or gave away what they stand for.
#include "Examen.h"

#include "core/Accessibilite.h"
#include "core/Aleatoire.h"
#include "core/BoiteImage.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "core/RtfRestreint.h"
#include "exercises/frame/Inscription.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExerciceLogique.h"
#include "shell/Journal.h"
#include "shell/ParametresGroupe.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// What a reader announces of the object: nothing when it is hidden from it.
QString Lu(QObject* objet)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objet);
    return interface && !interface->state().invisible ? interface->text(QAccessible::Name) : QString();
}

// The names a reader announces of the window's shown controls whose object names match the
// pattern, in reading order.
QStringList NomsLus(QWidget* fenetre, const QString& objets)
{
    QList<QWidget*> controles;
    QList<QRect> places;
    for (QWidget* w : fenetre->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(%1)$").arg(objets))))
        if (w->isVisible() && !Lu(w).isEmpty()) {
            controles.append(w);
            places.append(QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()));
        }
    QStringList noms;
    for (const int i : OrdreLecture(places))
        noms.append(Lu(controles[i]));
    return noms;
}

// The names of what a reader finds in a control: its children announced.
QStringList EnfantsLus(QWidget* controle)
{
    QStringList noms;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(controle);
    for (int i = 0; interface && i < interface->childCount(); ++i)
        if (QAccessibleInterface* enfant = interface->child(i); enfant && !enfant->state().invisible)
            noms.append(enfant->text(QAccessible::Name));
    return noms;
}

// The names a reader hears of the window's shown controls whose object names match the pattern,
// in the order it meets them among the children of the control that holds them.
QStringList NomsEntendus(QWidget* fenetre, const QString& objets)
{
    const QList<QWidget*> trouves = fenetre->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(%1)$").arg(objets)));
    if (trouves.isEmpty())
        return {};
    QStringList noms;
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(trouves.first()->parentWidget());
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* enfant = parent->child(i);
            enfant && trouves.contains(enfant->object()) && !enfant->state().invisible)
            noms.append(enfant->text(QAccessible::Name).trimmed());
    return noms;
}

// The text a reader reads of a drawn area.
QString TexteLuDe(QWidget* zone)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(zone);
    QAccessibleTextInterface* texte = interface ? interface->textInterface() : nullptr;
    return texte && interface->role() == QAccessible::StaticText ? texte->text(0, texte->characterCount()) : QString();
}

// While it lives, the texts a reader is told of are recorded.
class LecteurEcoute {
public:
    LecteurEcoute()
    {
        RemplaceAvisLecteur([this](QAccessibleEvent* evenement) {
            if (evenement->type() == QAccessible::TextUpdated)
                textes.append(static_cast<QAccessibleTextUpdateEvent*>(evenement)->textInserted());
            if (evenement->type() == QAccessible::ObjectReorder)
                reordonnes.append(evenement->object());
        });
    }
    ~LecteurEcoute() { RemplaceAvisLecteur({}); }
    LecteurEcoute(const LecteurEcoute&) = delete;
    LecteurEcoute& operator=(const LecteurEcoute&) = delete;

    QStringList textes;
    QList<QObject*> reordonnes;  // the controls whose children changed order
};

class PagesLues : public ::testing::Test {
protected:
    PagesLues()
    {
        PrepareEcoleDemo(d, media);
        GraineAleatoire(20261217);
    }

    // The package's window at its first page, at the level asked when it has a choice, started.
    std::unique_ptr<QDialog> Ouvre(const QString& type, const QString& paquet, const char* niveau = "Facile")
    {
        TexteEchange = DemandeExercice(DossierBases + QStringLiteral("DEFA/") + paquet);
        std::unique_ptr<QDialog> fenetre(CreeFenetreExercice(type, nullptr));
        fenetre->show();
        QTest::qWait(30);
        if (auto* niveaux = fenetre->findChild<QWidget*>(QStringLiteral("Support_Niveau")); niveaux && niveaux->isVisible())
            for (QPushButton* b : niveaux->findChildren<QPushButton*>())
                if (b->accessibleName() == QLatin1String(niveau))
                    b->click();
        Commence(fenetre.get());
        return fenetre;
    }

    static void Commence(QWidget* fenetre)
    {
        QTest::qWait(30);
        auto* commencer = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Commencer"));
        if (commencer && commencer->isVisible())
            commencer->click();
        QTest::qWait(30);
    }

    // The next page, the present one given up.
    void PageSuivante(QWidget* fenetre)
    {
        Repondeur repondeur(QStringLiteral("abandon"), defauts);
        fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Passer"))->click();
        if (!QTest::qWaitFor([fenetre] { return fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->isVisible(); }, 5000))
            ADD_FAILURE() << "the page given up shows no Suite";
        fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Suite"))->click();
        Commence(fenetre);
    }

    MoteurMediaFactice media;
    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    QStringList defauts;
};

struct Cas {
    const char* nom;
    const char* type;
    const char* paquet;
    const char* objets;          // object names, a pattern
    QStringList attendus;        // what a reader announces of them, in reading order
};

} // namespace

TEST(TextesDessines, TheReportAndTheExplanationAreReadAsDrawnAndFollowedWhenTheyChange)
{
    MoteurMediaFactice media;
    media.finAussitot = true;
    DossierTest d;
    DossiersEssai dossiers{d.chemin()};
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    TexteEchange = DemandeJournal(QStringLiteral("[BILAN.RAPPORT_RTF]Texte de l'exercice : ") + T("Le matin à la ferme")
                                  + T("\\par ¬A trouver : 4 - Trouvés : 3 - Erreurs : 1\\par ¬ Note : 7,50 / 10\\par ¬"));
    Journal journal;
    journal.show();
    EXPECT_EQ(TexteLuDe(journal.findChild<BoiteImage*>(QStringLiteral("Saisie_Texte"))),
              T("Texte de l'exercice : Le matin à la ferme\nA trouver : 4 - Trouvés : 3 - Erreurs : 1\nNote : 7,50 / 10"));

    // The explanation of a reading page, and the text a box is told to draw next.
    InscritExercicesCadre();
    TexteEchange = DemandeExercice(DossierBases + QStringLiteral("DEFA/lecture_chat.zip"));
    std::unique_ptr<QDialog> lecture(CreeFenetreExercice(QStringLiteral("ExoDocument"), nullptr));
    lecture->show();
    auto* explication = lecture->findChild<BoiteImage*>(QStringLiteral("AfficheRTF"));
    ASSERT_TRUE(explication);
    EXPECT_TRUE(TexteLuDe(explication).startsWith(T("Lis l'histoire de Pompon, le chat de Léa."))) << TexteLuDe(explication).toStdString();
    const LecteurEcoute lecteur;
    DessineRTF(*explication, QStringLiteral("{\\rtf1\\ansi\\pard Une autre page.\\par }"));
    EXPECT_EQ(TexteLuDe(explication), QStringLiteral("Une autre page."));
    // Told the box was cleared, then what it shows.
    EXPECT_EQ(lecteur.textes, (QStringList{QString(), QStringLiteral("Une autre page.")}));
}

TEST_F(PagesLues, TheItemsOfThePagesAreNamedByTheirPlacesAsASightedPupilSeesThem)
{
    const Cas cas[] = {
        // Pictures, their boxes and sound icons, and the memory game's cards, shuffled.
        {"assembly boxes", "ExoAssemblage", "assemblage.zip", "Etiq_Destination",
         {"Case 1 de la ligne 1", "Case 2 de la ligne 1", "Case 1 de la ligne 2"}},
        {"assembly pictures", "ExoAssemblage", "assemblage.zip", "Aperçu", {"Image 1", "Image 2", "Image 3"}},
        {"assembly sound icons", "ExoAssemblage", "assemblage.zip", "Ico_Son", {"Ecouter", "Ecouter", "Ecouter"}},
        {"memory cards", "ExoAssemblage", "memory_fruits.zip", "Masque|MasqueMot",
         {"Carte 1", "Carte 2", "Carte 3", "Carte 4", "Carte 5", "Carte 6"}},
        // Shuffled paragraphs and answers.
        {"paragraph boxes", "ExoDesordreParag", "ordre_histoire.zip", "Saisie_Paragraphe", {"Case 1", "Case 2", "Case 3", "Case 4"}},
        {"multiple-choice labels", "ExoQCM", "qcm_questions.zip", "Etiq_Réponse", {}},
        {"multiple-choice boxes", "ExoQCM", "qcm_questions.zip", "Coche_vrai", {"une vache", "un cheval", T("un animal de la ferme")}},
        // Holes and pots.
        {"holes", "ExoTrous", "trous_matin.zip", "SaisieTrou", {"Trou 1", "Trou 2", "Trou 3", "Trou 4"}},
        {"pots", "ExoColorieMath", "colorier_ballons.zip", "Godet", {"Rouge", "Bleu", "Blanc"}},
        // The drawing areas of the picture types.
        {"colouring", "ExoColorieMath", "colorier_ballons.zip", "Picture1", {T("Dessin à colorier")}},
        {"maze", "ExoDeplacement", "deplacer_souris.zip", "Dessin", {"Labyrinthe"}},
        {"picture to point at", "ExoPointe", "pointer_ferme.zip", "Dessin", {T("Image à pointer")}},
        {"zones to point at", "ExoPointe", "pointer_ferme.zip", "Bouton \\d+", {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6"}},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<QDialog> fenetre = Ouvre(QString::fromUtf8(c.type), QString::fromUtf8(c.paquet));
        EXPECT_EQ(NomsLus(fenetre.get(), QString::fromUtf8(c.objets)), c.attendus) << c.nom;
    }
}

TEST_F(PagesLues, TheDrawingsReadWhatThePupilActsOnInThem)
{
    const std::unique_ptr<QDialog> coloriage = Ouvre(QStringLiteral("ExoColorieMath"), QStringLiteral("colorier_ballons.zip"));
    const QStringList regions = EnfantsLus(coloriage->findChild<QWidget*>(QStringLiteral("Picture1")));
    ASSERT_FALSE(regions.isEmpty());
    EXPECT_EQ(regions.first(), QStringLiteral("Zone 1"));
    EXPECT_TRUE(regions.contains(QStringLiteral("Zone 2 : Blanc"))) << regions.join(QLatin1Char('|')).toStdString();

    const std::unique_ptr<QDialog> labyrinthe = Ouvre(QStringLiteral("ExoDeplacement"), QStringLiteral("deplacer_souris.zip"));
    const QStringList personnages = EnfantsLus(labyrinthe->findChild<QWidget*>(QStringLiteral("Dessin")));
    EXPECT_TRUE(personnages.contains(QStringLiteral("Personnage")) && personnages.contains(T("Arrivée")))
        << personnages.join(QLatin1Char('|')).toStdString();
}

TEST_F(PagesLues, APileReadsAndTakesTheFocusWithItsTopLabelOnly)
{
    // The third page gives its labels one after another, in a pile.
    const std::unique_ptr<QDialog> fenetre = Ouvre(QStringLiteral("ExoTrous"), QStringLiteral("trous_matin.zip"));
    PageSuivante(fenetre.get());
    PageSuivante(fenetre.get());
    const QList<QWidget*> pile = fenetre->findChildren<QWidget*>(QStringLiteral("EtiqTrou"));
    ASSERT_EQ(pile.size(), 3);
    QStringList lues;
    int focus = 0;
    for (QWidget* etiquette : pile) {
        if (!Lu(etiquette).isEmpty())
            lues.append(Lu(etiquette));
        focus += etiquette->focusPolicy() != Qt::NoFocus;
    }
    EXPECT_EQ(lues.size(), 1) << lues.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(focus, 1);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PagesLues, TheSchoolWindowsReadTitlesAndWhatButtonsDo)
{
    Choix_Elève principale;
    ASSERT_TRUE(principale.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                    d.fichier(QStringLiteral("tmp/")), d.fichier(QStringLiteral("maison"))}));
    principale.show();
    // A lesson row reads its title, not the file name beyond the list's edge.
    const QStringList lecons = EnfantsLus(principale.findChild<QListWidget*>(QStringLiteral("Liste_leçons")));
    ASSERT_FALSE(lecons.isEmpty());
    EXPECT_EQ(lecons.first(), QStringLiteral("A Premiers pas"));

    Parametres_Groupe groupes;
    groupes.show();
    EXPECT_EQ(NomsLus(&groupes, QStringLiteral("Btn_MonterGroupe|Btn_DescendreGroupe")),
              (QStringList{"Monter le groupe", "Descendre le groupe"}));
}

TEST_F(PagesLues, TheChildrenAreHeardInTheOrderTheyAreSeenBeforeAndAfterTheyMove)
{
    struct CasOrdre {
        const char* nom;
        const char* type;
        const char* paquet;
        const char* objets;                     // the children looked at, a pattern of object names
        const char* avant;                      // what a reader hears of them once the page starts
        std::function<void(QWidget*)> deplace;  // what the pupil moves
        const char* apres;                      // what it hears then
    };
    // The shown label of the window with that name and that text.
    const auto etiquette = [](QWidget* fenetre, const char* objet, const char* texte) {
        for (QLabel* l : fenetre->findChildren<QLabel*>(QString::fromUtf8(objet)))
            if (l->isVisible() && l->text().trimmed() == QString::fromUtf8(texte))
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    const CasOrdre cas[] = {
        // The words of the sentence as shuffled on screen, not in the sentence's order; a word
        // clicked goes down to the answer line.
        {"sentence", "ExoDesordrePhrase", "ordre_phrases.zip", "EtiqMot", "dans la cuisine.|Le petit chat|boit|son lait",
         [&](QWidget* fenetre) { QTest::mouseClick(etiquette(fenetre, "EtiqMot", "boit"), Qt::LeftButton); },
         "dans la cuisine.|Le petit chat|son lait|boit"},
        // The boxes from the top, not in the story's order, and so again once a box has moved up.
        {"paragraphs", "ExoDesordreParag", "ordre_histoire.zip", "Saisie_Paragraphe", "Case 1|Case 2|Case 3|Case 4",
         [](QWidget* fenetre) {
             const QList<QPushButton*> boutons = fenetre->findChildren<QPushButton*>(QStringLiteral("Btn_Monter"));
             boutons.last()->click();
             // The buttons show again once the boxes have changed places.
             QTest::qWaitFor([&boutons] { return boutons.last()->isVisible(); }, 5000);
         },
         "Case 1|Case 2|Case 3|Case 4"},
        // The pieces where they lie, not word by word; a piece dropped on the lower row's box.
        {"assembly", "ExoAssemblage", "assemblage.zip", "Etiq_AGlisser", "lune|sac|chat",
         [&](QWidget* fenetre) {
             for (QWidget* d : fenetre->findChildren<QWidget*>(QStringLiteral("Etiq_Destination")))
                 if (d->accessibleName() == QLatin1String("Case 1 de la ligne 2"))
                     GlisseSouris(etiquette(fenetre, "Etiq_AGlisser", "lune"), d->mapTo(fenetre, QPoint(4, d->height() - 2)));
         },
         "sac|chat|lune"},
        // The zones on the picture, not the targets first; nothing moves there.
        {"zones", "ExoPointe", "pointer_ferme.zip", "Bouton \\d+", "Zone 1|Zone 2|Zone 3|Zone 4|Zone 5|Zone 6", nullptr, ""},
    };
    for (const CasOrdre& c : cas) {
        const std::unique_ptr<QDialog> fenetre = Ouvre(QString::fromUtf8(c.type), QString::fromUtf8(c.paquet));
        const QString objets = QString::fromUtf8(c.objets);
        EXPECT_EQ(NomsEntendus(fenetre.get(), objets).join(QLatin1Char('|')).toStdString(), c.avant) << c.nom;
        EXPECT_EQ(DefautsNomsAccessibles(fenetre.get()).join(QLatin1Char('\n')).toStdString(), "") << c.nom;
        if (!c.deplace)
            continue;
        const LecteurEcoute lecteur;
        c.deplace(fenetre.get());
        QTest::qWait(20);
        EXPECT_EQ(NomsEntendus(fenetre.get(), objets).join(QLatin1Char('|')).toStdString(), c.apres) << c.nom << " after the move";
        EXPECT_EQ(DefautsNomsAccessibles(fenetre.get()).join(QLatin1Char('\n')).toStdString(), "") << c.nom << " after the move";
        // The reader was told that the children of the control holding them changed order.
        QWidget* parent =
            fenetre->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(%1)$").arg(objets))).first()->parentWidget();
        EXPECT_TRUE(lecteur.reordonnes.contains(parent)) << c.nom;
    }
}
