/*
 * Drives the maintenance and teacher parts of the program: the text list of exercises, the copying
 * of catalogue titles into lessons, the maintenance keys, the reminder at closing and the
 * teacher's menu. The first two work on a small method folder written by Methode; the key and
 * closing tests start the main window through Programme. Windows that a key or button would open
 * are replaced in the exercise registry by dialogs that note TexteEchange and close themselves.
 * The registry outlives a test, so the entries are taken out again before the list they write to
 * goes away.
 */
#include "core/ClesBrouillage.h"
#include "core/FenetrePrincipale.h"
#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "platform/Codec1252.h"
#include "shell/ChoixEleve.h"
#include "shell/Maintenance.h"
#include "shell/MenuProfesseur.h"
#include "support/Disposition.h"
#include "support/Soutien.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Exercice(const char* type, const char* titre, const char* id, const char* description, const char* code)
{
    // The arg() call with several strings fills %1 to %5 in one pass, so a percent sign inside a
    // title or description is not taken for a place marker.
    return QStringLiteral("[EXERCICE]%1¬[DC.TITLE]%2¬[CHEMIN]\\DEFA\\¬[DC.IDENTIFIER]%3¬[DC.DESCRIPTION]%4¬[EXE.CODE]%5¬")
        .arg(QString::fromUtf8(type), QString::fromUtf8(titre), QString::fromUtf8(id), QString::fromUtf8(description),
             QString::fromUtf8(code));
}

// A method of two lessons, listed in the other order than their letters.
struct Methode {
    DossierTest d;
    QString dossier;
    Methode()
    {
        DossierBases = d.fichier(QStringLiteral("Bases/"));
        dossier = d.fichier(QStringLiteral("Lecons/M001/"));
        d.ecrit(QStringLiteral("Lecons/M001/descriptif.txt"), "[TITRE]Lecture CP\r\n[COMMENTAIRE]Pour|lire\r\n");
        // The two lesson files differ in the case of their names and extensions, so both spellings
        // have to be found. They are written in Windows-1252, the encoding in which the tests
        // decode them again.
        d.ecrit(QStringLiteral("Lecons/M001/l_001.txt"),
                EncodeWindows1252(QStringLiteral("[TITRE]B - Les mots\r\n[SCRIPT]")
                                  + Exercice("ExoTrous", "Mots", "ex10", "", "M3") + QStringLiteral("|\r\n")));
        // The titles put this second file first, and inside it "CP LE 02" stands before "CP LE
        // 01", so a listing in stored order would fail. The line feed in the description has to
        // come out as a space.
        d.ecrit(QStringLiteral("Lecons/M001/L_002.TXT"),
                EncodeWindows1252(QStringLiteral("[TITRE]A - Les sons\r\n[COMMENTAIRE]c\r\n[SCRIPT]")
                                  + Exercice("ExoDocument", "Lire o", "ex2", "", "CP LE 02") + QLatin1Char('|')
                                  + Exercice("ExoDocument", "Lire a", "ex1", "Un texte\nsur a", "CP LE 01")
                                  + QStringLiteral("|\r\n")));
    }
};

} // namespace

TEST(ListeExercices, ListsEachLessonByItsLetterWithTheSummariesOnRequest)
{
    Methode m;
    ListeTriee tampon;
    const QString egal(40, QLatin1Char('=')), tiret(40, QLatin1Char('-'));
    const QString tete = QStringLiteral("Lecture CP\r\nPour\r\nlire\r\n") + egal + CRLF;
    // The letter of the lesson title takes the place of CP in the code, "CP LE 01" giving "A LE
    // 01", and is put before a code without it, "M3" giving "B M3".
    const QString sons = QStringLiteral("A - Les sons\r\n") + tiret + CRLF + QStringLiteral("A LE 01 - Lire a (ExoDocument)\r\n");
    const QString fin = QStringLiteral("A LE 02 - Lire o (ExoDocument)\r\n") + egal + CRLF + QStringLiteral("B - Les mots\r\n")
        + tiret + CRLF + QStringLiteral("B M3 - Mots (ExoTrous)\r\n") + egal + CRLF;
    EXPECT_EQ(TexteListeExercices(m.dossier, false, tampon), tete + sons + fin);
    // The summary comes indented under its exercise, and an exercise with an empty description
    // gets no such line.
    EXPECT_EQ(TexteListeExercices(m.dossier, true, tampon), tete + sons + QStringLiteral("  Un texte sur a\r\n") + fin);
    // The list is borrowed for the work and given back empty; entries left by the first call could
    // otherwise show up in the second, which uses the same list.
    EXPECT_EQ(tampon.Nombre(), 0);
}

TEST(CompileDescriptifs, CopiesTheCatalogueLineOfTheSameIdentifierOnly)
{
    Methode m;
    ListeTriee tampon;
    const QByteArray avant = LitOctets(m.dossier + QStringLiteral("L_002.TXT"));
    // No catalogue: nothing changes.
    EXPECT_EQ(CompileDescriptifs(m.dossier, tampon), IssueCompilation::SansCatalogue);
    EXPECT_EQ(LitOctets(m.dossier + QStringLiteral("L_002.TXT")), avant);

    // "ex1" begins "ex10", which sorts after it.
    m.d.ecrit(QStringLiteral("Bases/Acces_Rapide.dat"),
              EncodeWindows1252(QStringLiteral("[DC.IDENTIFIER]ex10¬[DC.TITLE]Titre dix¬[DC.DESCRIPTION]Dix¬\r\n"
                                               "[DC.IDENTIFIER]ex1¬[DC.TITLE]Titre un¬[DC.DESCRIPTION]Un¬\r\n")));
    // A search that took the first line beginning with ex1 would pick "Titre dix" from ex10, so
    // the whole identifier has to match.
    EXPECT_EQ(CompileDescriptifs(m.dossier, tampon), IssueCompilation::Faite);
    const QString lecon = DecodeWindows1252(LitOctets(m.dossier + QStringLiteral("L_002.TXT")));
    // Only the title and the description come from the catalogue; path, code and order stay the
    // lesson's own. ex2 has no catalogue line and is left as it was.
    EXPECT_EQ(LitCle(QStringLiteral("[SCRIPT]"), lecon),
              Exercice("ExoDocument", "Lire o", "ex2", "", "CP LE 02") + QLatin1Char('|')
                  + Exercice("ExoDocument", "Titre un", "ex1", "Un", "CP LE 01") + QLatin1Char('|'));
    EXPECT_EQ(LitCle(QStringLiteral("[COMMENTAIRE]"), lecon), QStringLiteral("c"));
    EXPECT_TRUE(DecodeWindows1252(LitOctets(m.dossier + QStringLiteral("l_001.txt"))).contains(QStringLiteral("[DC.TITLE]Titre dix¬")));
}

namespace {

struct Programme {
    DossierTest d;
    Choix_Elève fenetre;
    Programme()
    {
        d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "[APPLI]Lumestra|3\r\n[NOM_MASQUE]Lumestra 3\r\n");
        d.ecrit(QStringLiteral("prog/Bilans/0030_elv.txt"), "[_NOM]Anna\r\n");
        EXPECT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                     d.fichier(QStringLiteral("tmp/"))}));
    }
    void professeurConnecte()
    {
        auto* coche = fenetre.findChild<QCheckBox*>(QStringLiteral("Coche_Deconnexion"));
        coche->setText(QStringLiteral("Déconnexion professeur"));
        coche->setChecked(false);
    }
};

// Registers a window that notes the exchange text it received and closes at once.
void FenetreNotee(const QString& nom, QStringList* ouvertures)
{
    // The factory keeps the pointer, so the list must outlive the registration; registering an
    // empty factory under the same name ends it. TexteEchange is read when the window is built,
    // which shows what the opener had put there.
    InscritExercice(nom, [ouvertures](QWidget* parent) {
        ouvertures->append(TexteEchange);
        auto* fenetre = new QDialog(parent);
        // Fires once an event loop runs, so a modal opening returns by itself instead of waiting
        // for a user.
        QTimer::singleShot(0, fenetre, &QDialog::accept);
        return fenetre;
    });
}

} // namespace

TEST(ToucheFenetre, MaintenanceKeysOpenTheirWindowOnlyOnTheAccessCode)
{
    Programme p;
    QStringList ouvertures;
    FenetreNotee(QStringLiteral("EditScript"), &ouvertures);
    FenetreNotee(QStringLiteral("CréationLogFTP"), &ouvertures);
    // One answer per prompt, in the order of the key presses below. takeFirst() needs a list that
    // is not empty, so a fifth prompt must not reach it.
    QStringList reponses = {CodeMaintenance(), QStringLiteral("12345678"), QString(), CodeMaintenance()};
    int demandes = 0;
    p.fenetre.RemplaceDemandeCode([&](const QString& titre) {
        EXPECT_EQ(titre, QStringLiteral("Lumestra 3"));
        ++demandes;
        return reponses.takeFirst();
    });
    {
        EnregistreurMessages aucunMessage;
        QTest::keyClick(&p.fenetre, Qt::Key_F5);   // right
        QTest::keyClick(&p.fenetre, Qt::Key_F5);   // wrong
        QTest::keyClick(&p.fenetre, Qt::Key_F6);   // cancelled
        QTest::keyClick(&p.fenetre, Qt::Key_F6);   // right
        EXPECT_TRUE(aucunMessage.messages.isEmpty());
    }
    EXPECT_EQ(demandes, 4);
    EXPECT_EQ(ouvertures.size(), 2);
    // Takes out the factories that point to ouvertures, and lets the later F5 reach the case of a
    // window that is not registered.
    InscritExercice(QStringLiteral("EditScript"), {});
    InscritExercice(QStringLiteral("CréationLogFTP"), {});

    // F8 at any time; a window not built yet says so.
    EnregistreurMessages messages;
    QTest::keyClick(&p.fenetre, Qt::Key_F8);
    p.fenetre.RemplaceDemandeCode([](const QString&) { return CodeMaintenance(); });
    QTest::keyClick(&p.fenetre, Qt::Key_F5);
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Le dossier de décompression est : ") + DossierTampon);
    EXPECT_EQ(messages.messages[1].texte, QStringLiteral("Cette fenêtre n'est pas encore disponible."));

    // An empty access code switches both keys off: no prompt at all.
    p.d.ecrit(QStringLiteral("prog/Ressources/Cles.txt"), "[CODE_MAINTENANCE]\r\n");
    DossierRessources = QString();  // the keys are read again from the file
    // Only the effect of this call counts: asked under another folder name and then under the real
    // one, the keys come from the Cles.txt just written and not from the earlier reading.
    CodeMaintenance();
    DossierRessources = p.d.fichier(QStringLiteral("prog/Ressources/"));
    EXPECT_EQ(CodeMaintenance(), QString());
    p.fenetre.RemplaceDemandeCode([&](const QString&) {
        ADD_FAILURE() << "prompt shown";
        return QString();
    });
    QTest::keyClick(&p.fenetre, Qt::Key_F5);
    QTest::keyClick(&p.fenetre, Qt::Key_F6);
    EXPECT_EQ(messages.messages.size(), 2);
}

TEST(ToucheFenetre, ArrowsWalkTheNameBoxAndStopAtTheLastSlot)
{
    Programme p;
    p.professeurConnecte();
    auto* saisie = p.fenetre.findChild<QLineEdit*>(QStringLiteral("saisie_nom"));
    p.fenetre.ClicPlace(30);
    p.fenetre.ModifieNom();
    ASSERT_FALSE(saisie->isHidden());
    EXPECT_EQ(saisie->text(), QStringLiteral("Anna"));

    QTest::keyClick(saisie, Qt::Key_Down);
    EXPECT_EQ(p.fenetre.EleveCourant, 31);
    EXPECT_EQ(saisie->text(), QString());
    QTest::keyClicks(saisie, QStringLiteral("Zed"));
    QTest::keyClick(saisie, Qt::Key_Down);   // slot 31 is the last: nothing
    EXPECT_EQ(p.fenetre.EleveCourant, 31);
    EXPECT_FALSE(saisie->isHidden());
    QTest::keyClick(saisie, Qt::Key_Return);
    EXPECT_TRUE(saisie->isHidden());
    // A slot reached with the arrow and then named gets the name key alone, while a slot reserved
    // by a click also gets an empty [_MOP].
    EXPECT_EQ(LitOctets(p.d.fichier(QStringLiteral("prog/Bilans/0031_elv.txt"))), QByteArray("[_NOM]Zed\r\n"));
    EXPECT_EQ(LitOctets(p.d.fichier(QStringLiteral("prog/Bilans/0030_elv.txt"))), QByteArray("[_NOM]Anna\r\n"));
}

TEST(Fermeture, TheReminderDueOn22MarchAsksOnce)
{
    Programme p;
    p.d.ecrit(QStringLiteral("prog/Bilans/Rappel_RMO.txt"), "[NOTIFICATION_RMO]21-03-2026\r\n");
    // The reminder date is written day-month-year, and today is set to the day after it, so the
    // reminder is due.
    p.fenetre.FixeAujourdhui([] { return QDate(2026, 3, 22); });
    EnregistreurMessages messages(ReponseMessage::Non);
    p.fenetre.close();
    ASSERT_EQ(messages.messages.size(), 1);
    const QString& texte = messages.messages[0].texte;
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Des mises à jour pour le logiciel ou les exercices sont peut-être disponibles.")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\n\r\nCe message de rappel vous est  proposé en mars et en septembre de chaque année.\r\n")));
    EXPECT_TRUE(texte.endsWith(QStringLiteral("https://lumestra.example/.")));
    // The window is a member of the fixture and close() only hides it, so it can be closed again.
    // The answer Non is enough to keep the question from coming back.
    p.fenetre.close();
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST(MenuProfesseur, HandsTheGroupToEachWindowAndShowsTheHelpTexts)
{
    DossierTest d;
    DossierRessources = d.fichier(QStringLiteral("Ressources/"));
    d.ecrit(QStringLiteral("Ressources/libelles.txt"),
            EncodeWindows1252(QStringLiteral("[menuprof01]Les réglages de l'école\r\n[menuprof03]Les résultats\r\n")));
    QStringList ouvertures;
    FenetreNotee(QStringLiteral("Bilan"), &ouvertures);
    FenetreNotee(QStringLiteral("Parametres_Generaux"), &ouvertures);
    // Every window takes the main window's caption, but the menu keeps its own.
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("Lumestra 3"));
    InscritFenetrePrincipale(&principale);
    // The menu takes the group when it is built. The text is changed before the first click, and
    // "04" still reaches the opened window, so the menu has to keep the group itself.
    TexteEchange = QStringLiteral("04");
    Menu_Professeur menu;
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Accès Professeur"));
    for (int i = 1; i <= Menu_Professeur::NombreCommandes; ++i)
        ASSERT_TRUE(menu.findChild<QPushButton*>(QStringLiteral("Btn_Choix_%1").arg(i)));
    menu.show();
    EXPECT_EQ(DefautsNomsAccessibles(&menu), QStringList());
    TexteEchange = QStringLiteral("autre chose");
    menu.Btn_Choix_Click(3);
    EXPECT_EQ(ouvertures, QStringList{QStringLiteral("04")});
    InscritExercice(QStringLiteral("Bilan"), {});
    menu.Btn_Choix_Click(1);
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Accès Professeur")) << "after the school settings";
    InscritExercice(QStringLiteral("Parametres_Generaux"), {});

    // A window that no one registered is told as not available (another test of this program
    // may have registered the editor).
    InscritExercice(QStringLiteral("Editeur"), {});
    EnregistreurMessages messages;
    menu.Btn_Choix_Click(4);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Cette fenêtre n'est pas encore disponible."));
    EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Accès Professeur"));

    auto* libelle = menu.findChild<QLabel*>(QStringLiteral("etiq_libelle"));
    QEvent entree(QEvent::Enter);
    QCoreApplication::sendEvent(menu.findChild<QPushButton*>(QStringLiteral("Btn_Choix_3")), &entree);
    EXPECT_EQ(libelle->text(), QStringLiteral("Les résultats"));
    // libelles.txt has no text for this button, so the label is emptied rather than left with the
    // former text.
    QCoreApplication::sendEvent(menu.findChild<QPushButton*>(QStringLiteral("Btn_Choix_9")), &entree);
    EXPECT_EQ(libelle->text(), QString());
}
