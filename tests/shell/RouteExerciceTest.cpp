// The whole road of one exercise run, offscreen, on a copy of the demo school: the main window
// starts, a pupil is chosen, the work button opens the chooser, the reader runs, the page-turner
// is read to its end, the run is recorded and its report shown.
#include "core/Globals.h"
#include "core/Script.h"
#include "exercises/frame/ExoDocument.h"
#include "exercises/frame/Feuilletage.h"
#include "exercises/frame/Inscription.h"
#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ExoTransforme.h"
#include "exercises/words/InscriptionMots.h"
#include "platform/ArchiveZip.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/Journal.h"
#include "support/MoteurMediaFactice.h"
#include "route/RouteEleve.h"
#include "support/Modales.h"
#include "support/Soutien.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The first exercise, the reader: the text is read slowly to its end in the page-turner.
FinRoute LitLaPremiereLecture(const QString& ecole)
{
    return FaitExercice(ecole, {
        [](QWidget* w) {  // the reader: a slow, careful reading
            auto* exo = qobject_cast<ExoDocument*>(w);
            if (!exo)
                return false;
            exo->FixeChronometre([] { return qint64(90000); });
            QTimer::singleShot(0, exo->findChild<QPushButton*>(QStringLiteral("Btn_AfficherTXT")), &QPushButton::click);
            return true;
        },
        [](QWidget* w) {  // the page-turner: every page, then Quitter
            auto* f = qobject_cast<Feuilletage*>(w);
            if (!f)
                return false;
            auto* suivante = f->findChild<QPushButton*>(QStringLiteral("Btn_Suivante"));
            while (!suivante->isHidden())
                suivante->click();
            QTimer::singleShot(0, f->findChild<QPushButton*>(QStringLiteral("Btn_Quitter")), &QPushButton::click);
            return true;
        }});
}

} // namespace

TEST(RouteExercice, AReadingIsRecordedFromTheMainWindowToTheReport)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();

    const FinRoute fin = LitLaPremiereLecture(d.chemin());
    EXPECT_EQ(fin.etapes, 5);
    EXPECT_TRUE(fin.journalVu);
    EXPECT_TRUE(fin.ligneChoix.startsWith(QLatin1String("#A|"))) << fin.ligneChoix.toStdString();
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // One line: the slow reading of the cat's story scores 100.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[DT\\]%1\\|\\[FC\\]lecture_chat\\.zip\\|\\[ID\\]DEFAL_001\\|\\[N\\]M\\|"
                                                  "\\[M\\]\\d+\\|\\[J\\]\\d+\\|\\[F\\]\\|\\[TP\\]90\\|\\[NM\\]\\d+\\|\\[SC\\]100\\r\\n$")
                    .arg(jour))
                    .match(fin.ajout)
                    .hasMatch())
        << fin.ajout.toStdString();
}

TEST(RouteExercice, APackageCannotForgeTheResultLine)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    // The package's metadata: keys after line breaks in the title, and an identifier that
    // would close its field and write a score and a level of its own.
    d.ecrit(QStringLiteral("Meta.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lumestra><rdf:RDF>"
            "<DC.TITLE>Le chat&#13;&#10;[BILAN.SCORE]0&#13;&#10;[BILAN.NIVEAU_REALISATION]D&#10;[DC.IDENTIFIER]faux.zip</DC.TITLE>"
            "<DC.IDENTIFIER>lecture_chat.zip|[SC]100\xC2\xAC[N]D</DC.IDENTIFIER>"
            "</rdf:RDF><Exe><EXE.TITRE>Lire\\par [BILAN.SCORE]5</EXE.TITRE></Exe></Lumestra>");
    QStringList ajoutes;
    ASSERT_EQ(AjouteAuZip(d.fichier(QStringLiteral("prog/Bases/DEFA/lecture_chat.zip")), d.fichier(QStringLiteral("Meta.xml")),
                          false, true, 6, {}, ajoutes).code, CodeZip::Reussi);

    const FinRoute fin = LitLaPremiereLecture(d.chemin());
    EXPECT_EQ(fin.etapes, 5);
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(fin.ajout.endsWith(QLatin1String("\r\n")));
    const QString ligne = fin.ajout.chopped(2);
    EXPECT_FALSE(ligne.contains(QLatin1Char('\r')) || ligne.contains(QLatin1Char('\n'))) << ligne.toStdString();
    const QStringList champs = ligne.split(QLatin1Char('|'));
    ASSERT_EQ(champs.size(), 10) << ligne.toStdString();
    EXPECT_EQ(champs[0], QStringLiteral("[DT]") + jour);
    EXPECT_EQ(champs[1], QStringLiteral("[FC]lecture_chat.zip (SC)100 (N)D"));
    EXPECT_EQ(champs[3], QStringLiteral("[N]M"));
    EXPECT_EQ(champs[9], QStringLiteral("[SC]100"));
}

namespace {

QPushButton* Bouton(QWidget* fenetre, const char* nom)
{
    return fenetre->findChild<QPushButton*>(QString::fromUtf8(nom));
}

// Every page of the demo transformation answered exactly; with a mistake first on page 1 when
// asked. The comments shown are closed.
void TransformeTout(ExoTransforme* exo, bool faute)
{
    const char* reponses[] = {"Les chats dorment sur le lit.", "Léo n'aime pas les épinards.", "Viens-tu à la piscine ?",
                              "Il pleuvait.\nIl faisait froid."};
    for (int page = 0; page < 4; ++page) {
        if (Bouton(exo, "Btn_Commencer")->isVisibleTo(exo))
            Bouton(exo, "Btn_Commencer")->click();
        if (faute && page == 0) {
            exo->Saisie_Phrase->setPlainText(QStringLiteral("Les chat dort sur le lit."));
            Bouton(exo, "Btn_Vérifier")->click();
        }
        exo->Saisie_Phrase->setPlainText(QString::fromUtf8(reponses[page]));
        if (page == 0)
            RepondDialogue("Btn_Droit");  // the comment of the exact answer
        Bouton(exo, "Btn_Vérifier")->click();
        Bouton(exo, "Btn_Suite")->click();
    }
}

// A point of the destination, x pixels from its left, at its lower edge.
QPoint Sur(ExoAssemblage* exo, int destination, int x)
{
    const QLabel* d = exo->Etiq_Destination[destination];
    return d->mapTo(exo, QPoint(x < 0 ? d->width() + x : x, d->height() - 2));
}

// The piece that shows the text.
QLabel* Piece(ExoAssemblage* exo, const QString& texte)
{
    for (int i = 0; i < exo->Plateau().pieces.size(); ++i)
        if (exo->Plateau().pieces[i].texte == texte && exo->Etiq_AGlisser[i]->isVisible())
            return exo->Etiq_AGlisser[i];
    return nullptr;
}

// The demo assembly at level "Moyen" (four words and intruders): words under their pictures,
// syllables laid from the left edge, the right edge and the middle; with an intruder first under
// the first picture when asked.
void AssembleTout(ExoAssemblage* exo, bool faute)
{
    exo->findChildren<QPushButton*>(QStringLiteral("Btn_Niveau"))[1]->click();
    const QStringList pageA{"chat", "lune", "sac", "loup"};
    if (faute) {
        GlisseSouris(Piece(exo, QStringLiteral("lit")), Sur(exo, 0, 4));
        for (int d = 1; d < 4; ++d)
            GlisseSouris(Piece(exo, pageA[d]), Sur(exo, d, 4));
        Bouton(exo, "Btn_Vérifier")->click();
    }
    for (int d = 0; d < 4; ++d)
        if (QLabel* p = Piece(exo, pageA[d]))
            GlisseSouris(p, Sur(exo, d, 4));
    Bouton(exo, "Btn_Vérifier")->click();
    Bouton(exo, "Btn_Suite")->click();

    const QList<QStringList> pageB{{"la", "pin"}, {"ba", "teau"}, {"to", "ma", "te"}, {"vé", "lo"}};
    for (int d = 0; d < pageB.size(); ++d) {
        const QStringList& s = pageB[d];
        GlisseSouris(Piece(exo, s.first()), Sur(exo, d, 4));
        GlisseSouris(Piece(exo, s.last()), Sur(exo, d, -4));
        if (s.size() == 3)
            GlisseSouris(Piece(exo, s[1]), Sur(exo, d, exo->Etiq_Destination[d]->width() / 2));
    }
    Bouton(exo, "Btn_Vérifier")->click();
    Bouton(exo, "Btn_Suite")->click();

    GlisseSouris(Piece(exo, QStringLiteral("la")), Sur(exo, 0, 4));
    GlisseSouris(Piece(exo, QStringLiteral("ma")), Sur(exo, 0, -4));
    Bouton(exo, "Btn_Vérifier")->click();
    Bouton(exo, "Btn_Suite")->click();
}

template <class Exo>
Scenario::Etape Travail(void (*travail)(Exo*, bool), bool faute)
{
    return [travail, faute](QWidget* w) {
        auto* exo = qobject_cast<Exo*>(w);
        if (!exo)
            return false;
        QTimer::singleShot(0, exo, [exo, travail, faute] { travail(exo, faute); });
        return true;
    };
}

} // namespace

TEST(RouteExercice, SentencesAndWordsRunFromTheirLesson)
{
    MoteurMediaFactice media;
    media.finAussitot = true;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritExercicesCadre();
    InscritExercicesMots();
    const QString lecon = QStringLiteral("L_007.TXT");
    struct Cas {
        const char* nom;
        int ligne;
        Scenario::Etape travail;
        const char* niveau;
        const char* score;
    };
    const Cas cas[] = {
        {"transformation, all exact", 0, Travail<ExoTransforme>(TransformeTout, false), "M", "100"},
        // One error on a page of 2 points: (50 + 3 x 100) / 4 = 87.5, halves to even.
        {"transformation, one mistake", 0, Travail<ExoTransforme>(TransformeTout, true), "M", "088"},
        {"assembly, all right", 1, Travail<ExoAssemblage>(AssembleTout, false), "M", "100"},
        // An intruder under the first picture: (75 + 100 + 100) / 3.
        {"assembly, one mistake", 1, Travail<ExoAssemblage>(AssembleTout, true), "M", "092"},
    };
    for (const Cas& c : cas) {
        const FinRoute fin = FaitExercice(d.chemin(), {c.travail}, c.ligne, lecon);
        EXPECT_EQ(fin.etapes, 4) << c.nom;
        const QStringList champs = fin.ajout.trimmed().split(QLatin1Char('|'));
        ASSERT_EQ(champs.size(), 10) << c.nom << " " << fin.ajout.toStdString();
        EXPECT_EQ(champs[3], QStringLiteral("[N]") + QLatin1String(c.niveau)) << c.nom;
        EXPECT_EQ(champs[9], QStringLiteral("[SC]") + QLatin1String(c.score)) << c.nom;
    }
}

TEST(RouteExercice, ADamagedPackageIsExplainedAndNothingIsRecorded)
{
    MoteurMediaFactice media;
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    // The chooser offers only packages that exist: this one is there, but damaged.
    d.ecrit(QStringLiteral("prog/Bases/DEFA/lecture_chat.zip"), "PK\x03\x04 coupé en route");
    InscritExercicesCadre();

    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                 d.fichier(QStringLiteral("tmp/"))}));
    fenetre.ClicPlace(0);
    const QString avant = ChargeFichierTexte(fenetre.FichierEleveCourant);

    QString demande;
    Scenario scenario;
    scenario.ajoute(LanceExercice(0));
    scenario.ajouteDialogue("Btn_Droit", &demande);  // the message over the reader, closed
    scenario.ajoute([](QWidget* w) {                 // back in the chooser
        auto* choix = qobject_cast<ChoixExercice*>(w);
        if (!choix)
            return false;
        QTimer::singleShot(0, choix, &QDialog::reject);
        return true;
    });
    scenario.demarre();
    fenetre.Travaille();

    EXPECT_EQ(scenario.faites(), 3);
    EXPECT_EQ(LitCle(QStringLiteral("[TEXTE]"), demande), QStringLiteral("Le fichier de cet exercice est endommagé."));
    EXPECT_EQ(ChargeFichierTexte(fenetre.FichierEleveCourant), avant);
}
