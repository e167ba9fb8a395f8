// Every window the program opens, on a copy of the demo school, as a person sees it: nothing
// cut, covered or out of the window, and every control named as people read it. The exercise
// pages have their own test (PagesDemoTest.cpp).
#include "Examen.h"

#include "core/Aide.h"
#include "core/Dialogue.h"
#include "core/DocumentIMG.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "exercises/frame/ExoDocument.h"
#include "exercises/frame/Feuilletage.h"
#include "exercises/frame/Inscription.h"
#include "exercises/numbers/Calculatrice1.h"
#include "exercises/numbers/EchangeExpression.h"
#include "exercises/numbers/ExpressionCommune.h"
#include "results/Bilan.h"
#include "results/BilanHistogramme.h"
#include "shell/ChoixEleve.h"
#include "shell/ChoixExercice.h"
#include "shell/ChoixExerciceLogique.h"
#include "shell/CreationLogFTP.h"
#include "shell/DossiersInstall.h"
#include "shell/EditScript.h"
#include "shell/Editeur.h"
#include "shell/FrmSplash.h"
#include "shell/FrmTip.h"
#include "shell/Info.h"
#include "shell/Journal.h"
#include "shell/MenuProfesseur.h"
#include "shell/MotPasse.h"
#include "shell/ParametresGeneraux.h"
#include "shell/ParametresGroupe.h"
#include "shell/SelectionFichierImage.h"
#include "support/Modales.h"
#include "support/MoteurMediaFactice.h"
#include "support/Soutien.h"
#include "updater/DepartRMO.h"
#include "updater/Telechargement.h"
#include "updater/WebImport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// The demo school started by its main window, with a pupil who has results.
class FenetresEcole : public ::testing::Test {
protected:
    // The school is copied and the exercises are registered before the main window starts on that
    // folder. Checks here are EXPECT, since the ASSERT macros return from the function and cannot
    // be used in a constructor.
    FenetresEcole()
    {
        media.finAussitot = true;
        CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
        InscritExercicesCadre();
        principale = std::make_unique<Choix_Elève>();
        EXPECT_TRUE(principale->Demarre(
            {d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))}));
        QString lignes;
        // Adds 25 result lines that differ in two places. For i = 0 the line begins with 20160301
        // and ends with 040; for i = 24 it begins with 20160325 and ends with 064. The modulo
        // keeps the day between 01 and 28 if the count is ever raised.
        for (int i = 0; i < 25; ++i)
            lignes += QStringLiteral("[DT]201603%1|[FC]trous_matin.zip|[ID]DEFAL_003|[N]M|[M]10|[J]8|[F]2|[TP]65|[NM]|[SC]0%2\r\n")
                          .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                          .arg(40 + i);
        eleve = DossierEtablissement + QStringLiteral("0000_elv.txt");
        // The pupil's present text is read and passed back in front of the new lines, so what the
        // demo school already holds for this pupil stays in the file.
        EXPECT_TRUE(SauveFichierTexte(eleve, ChargeFichierTexte(eleve) + lignes));
    }

    // Shows the window, lets it settle and looks at it.
    void Regarde(QWidget* fenetre, const QString& contexte)
    {
        // show() returns at once, unlike exec(), so the test keeps control and the window does not
        // become modal. The short wait lets pending layout and paint events run before anything is
        // measured. The window stays open afterwards, which lets a test change its state and call
        // Examine again.
        fenetre->show();
        QTest::qWait(20);
        Examine(fenetre, contexte, defauts);
    }

    // Defects from every window of a test are reported together, one per line, so a bad window
    // does not stop the later ones from being examined. This also runs when an ASSERT has ended
    // the test body early.
    void TearDown() override { EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString(); }

    // Members are destroyed in reverse order, so the main window goes before the folder, the
    // message recorder and the media engine declared above it. Keep principale below them.
    MoteurMediaFactice media;
    EnregistreurMessages messages;
    DossierTest d;
    std::unique_ptr<Choix_Elève> principale;
    QString eleve;
    QStringList defauts;
};

} // namespace

TEST_F(FenetresEcole, TheMainWindowTheChooserAndTheLogIn)
{
    Regarde(principale.get(), QStringLiteral("Choix_Elève"));
    // The same window is examined twice, before and after the first place is clicked, because
    // choosing a pupil changes what it shows.
    principale->ClicPlace(0);
    Examine(principale.get(), QStringLiteral("Choix_Elève, élève choisi"), defauts);

    // Must be set up before Travaille, which does not return while the chooser is open. Rejecting
    // the chooser is what lets the test go on.
    QuandModale<ChoixExercice>([this](ChoixExercice* choix) {
        Examine(choix, QStringLiteral("ChoixExercice"), defauts);
        choix->reject();
    });
    principale->Travaille();

    // TexteEchange is the shared string that carries a request to the next window. It is filled
    // before that window is built, and each new request replaces the last one, so the order of
    // these pairs matters.
    TexteEchange = DemandeMotPasse(QStringLiteral("prof"), QStringLiteral("0000"));
    MotPasse motPasse;
    Regarde(&motPasse, QStringLiteral("MotPasse"));

    TexteEchange = DemandeJournal(QStringLiteral("[BILAN.RAPPORT_RTF]{\\rtf1 Texte de l'exercice : ") + T("Le matin à la ferme")
                                  + QStringLiteral("\\par ¬A trouver : 4 - Trouvés : 3 - Erreurs : 1\\par ¬ Note : 7,50 / 10\\par ¬}"));
    Journal journal;
    Regarde(&journal, QStringLiteral("Journal"));

    FrmSplash splash;
    Regarde(&splash, QStringLiteral("FrmSplash"));
    FrmTip astuces;
    Regarde(&astuces, QStringLiteral("FrmTip"));
    Info info(T("Nouveautés de la rentrée :\r\nles exercices de calcul ont changé."));
    Regarde(&info, QStringLiteral("Info"));
}

TEST_F(FenetresEcole, AfterALessonTheMainWindowShowsItsStartAgain)
{
    principale->show();
    // Focus belongs to the active window, so the focus changes below and the final focus check
    // depend on this activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principale.get()));
    // Takes the control's rectangle in the main window's coordinates and requires all of it to lie
    // inside. A control 100 wide placed at x = -10 fails, and so does a name that is not found.
    // Only geometry is compared, not whether the control is hidden or covered.
    const auto montre = [this](const char* nom) {
        const QWidget* controle = principale->findChild<QWidget*>(QString::fromUtf8(nom));
        return controle && principale->rect().contains(QRect(controle->mapTo(principale.get(), QPoint(0, 0)), controle->size()));
    };
    // A pupil takes a lesson on the right, which scrolls a window larger than its screen there.
    principale->ClicPlace(0);
    auto* lecons = principale->findChild<QListWidget*>(T("Liste_leçons"));
    lecons->setFocus();
    lecons->setCurrentRow(1);
    auto* travailler = principale->findChild<QPushButton*>(QStringLiteral("Btn_Travailler"));
    // click() alone does not move the focus, so it is given by hand, as a real press would do.
    travailler->setFocus();
    // Registered before the click, for the chooser opens during it and click() returns only once
    // the chooser has been rejected.
    QuandModale<ChoixExercice>([](ChoixExercice* choix) { choix->reject(); });
    travailler->click();
    // Back, and once the window is active again: its start shows, the teacher's button whole.
    principale->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principale.get()));
    QTest::qWait(20);
    SauveCapture(principale.get(), QStringLiteral("principale-apres-lecon"));
    EXPECT_TRUE(montre("Btn_Paramètres"));
    EXPECT_TRUE(montre("btn_nom_0"));
    // Stops here when nothing has the focus, since the next check reads the focused widget's name
    // through this pointer.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(montre(QApplication::focusWidget()->objectName().toUtf8().constData()))
        << QApplication::focusWidget()->objectName().toStdString();
}

TEST_F(FenetresEcole, TheTeacherWindows)
{
    TexteEchange = QStringLiteral("00");
    // The windows of this test are locals left shown until it ends, so each one opens while the
    // earlier ones are still on screen.
    Menu_Professeur menu;
    Regarde(&menu, QStringLiteral("Menu_Professeur"));
    Parametres_Generaux generaux;
    Regarde(&generaux, QStringLiteral("Parametres_Generaux"));
    Parametres_Groupe groupes;
    Regarde(&groupes, QStringLiteral("Parametres_Groupe"));
    Editeur editeur;
    Regarde(&editeur, QStringLiteral("Editeur"));
    // Calls the button's handler directly to bring the editor to its lessons, then examines the
    // same window in that second state.
    editeur.Btn_MéthodeModifierLeçons_Click();
    Examine(&editeur, QStringLiteral("Editeur, leçons"), defauts);
    TexteEchange = DemandeFichierImage(QStringLiteral("*.jpg;*.gif;*.wmf"), QStringLiteral("defa.gif"),
                                       DossierLecons + QStringLiteral("DEFA/"));
    SélectionFichierImage images;
    Regarde(&images, QStringLiteral("SélectionFichierImage"));
    DossiersInstall dossiers;
    Regarde(&dossiers, QStringLiteral("DossiersInstall"));
    CréationLogFTP ftp;
    Regarde(&ftp, QStringLiteral("CréationLogFTP"));
    EditScript script;
    Regarde(&script, QStringLiteral("EditScript"));
}

TEST_F(FenetresEcole, TheResultsWindows)
{
    Bilan groupe;
    Regarde(&groupe, QStringLiteral("Bilan"));
    // The ranking by the statistic whose explanation is the longest.
    QTest::mouseClick(groupe.findChild<QRadioButton*>(QStringLiteral("OptionRes_2")), Qt::LeftButton);
    // The option is chosen first and the refresh pressed after it, so the second look is at the
    // ranking by that option.
    QTest::mouseClick(groupe.findChild<QPushButton*>(QStringLiteral("Btn_Actualiser")), Qt::LeftButton);
    Examine(&groupe, QStringLiteral("Bilan, classement"), defauts);
    // The request names the file that the fixture extended, so the window has results to show
    // before its first row is clicked below.
    TexteEchange = DemandeBilanEleve(eleve, T("Léa"));
    Bilan_Histogramme individuel;
    Regarde(&individuel, QStringLiteral("Bilan_Histogramme"));
    // A row's full text: the method, the lesson, the exercise and the score, a line each.
    QTest::mouseClick(individuel.findChild<QLabel*>(QStringLiteral("Etiqu_0")), Qt::LeftButton);
    Examine(&individuel, QStringLiteral("Bilan_Histogramme, ligne"), defauts);
}

TEST_F(FenetresEcole, TheMessageHelpAndPictureWindows)
{
    // Two shapes of the same window are tried: a short question with both buttons, then a long
    // text with a logo and only the right button. Repeating the 48-character sentence 12 times
    // gives 576 characters, enough to test wrapping and growth.
    MessageDialogue question;
    question.texte = QStringLiteral("Vous voulez abandonner cet exercice ?");
    question.boutonGauche = ImageRessource(QStringLiteral("BtnT_Oui.gif"));
    question.boutonDroit = ImageRessource(QStringLiteral("BtnT_Non.gif"));
    TexteEchange = DemandeDialogue(question);
    Dialogue deux;
    Regarde(&deux, QStringLiteral("Dialogue"));

    MessageDialogue long_;
    long_.texte = QString(T("Un commentaire très long sur la réponse donnée, ")).repeated(12);
    long_.boutonDroit = ImageRessource(QStringLiteral("BtnT_Fermer.gif"));
    long_.logo = ImageRessource(QStringLiteral("LogoAttention.gif"));
    TexteEchange = DemandeDialogue(long_);
    Dialogue commentaire;
    Regarde(&commentaire, QStringLiteral("Dialogue long"));

    const QString rtf = d.fichier(QStringLiteral("aide.rtf"));
    // The help text is written into the test's own folder. ASSERT ends the test if that fails,
    // because the help window is given only the path.
    ASSERT_TRUE(SauveFichierTexte(rtf, QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs24 "
                                                      "Lis bien la consigne avant de commencer.\\par }")));
    TexteEchange = DemandeAide(rtf);
    aide fenetreAide;
    Regarde(&fenetreAide, QStringLiteral("aide"));

    TexteEchange = DemandeDocumentIMG(ImageRessource(QStringLiteral("LogoRVK.gif")));
    DocumentIMG image;
    Regarde(&image, QStringLiteral("DocumentIMG"));

    // A message box whose lines are all shorter than the screen keeps each of them whole.
    const std::unique_ptr<QMessageBox> boite = BoiteMessage(
        T("Attention ! En réseau, le programme ne doit pas être actif sur les autres postes.\r\n"
          "Si c'est le cas, voulez-vous également fermer le programme sur ce poste\r\n"
          "pour lancer la mise à jour automatiquement ?\r\n"
          "Suivez aussi l'actualité du logiciel sur le site https://lumestra.example/."),
        IconeMessage::Question, QStringLiteral("Lumestra 3"), BoutonsMessage::OuiNon, nullptr);
    Regarde(boite.get(), QStringLiteral("QMessageBox"));
    const auto* etiquette = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(etiquette);
    // Line ends are reduced to a plain newline, so that the carriage returns are not measured as
    // characters of the text.
    const QString texte = QString(etiquette->text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QFontMetrics fm(etiquette->font());
    const QRect place = fm.boundingRect(QRect(0, 0, etiquette->contentsRect().width(), 1 << 20), Qt::TextWordWrap, texte);
    const QRect entier = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, texte);
    // A screen too narrow for the lines (the test screen at 150 %) has them broken, as it must.
    const int ecran = boite->screen()->availableGeometry().width();
    // The 120 pixels are kept free beside the text. A text 700 wide needs 820, so on a 1024 screen
    // its lines must stay whole, while on an 800 screen the label only has to be narrower than the
    // screen.
    if (entier.width() + 120 <= ecran)
        EXPECT_EQ(place.height(), entier.height()) << "a line of the message is broken";
    else
        EXPECT_LT(etiquette->width(), ecran) << "the message is wider than the screen";
}

TEST_F(FenetresEcole, TheWindowsAboveTheExercises)
{
    // The request is filled field by field, then turned into the single string that TexteEchange
    // can carry. The window is shown directly here, with no Repondeur to answer it.
    DemandeExpression demande;
    demande.expression = QStringLiteral("3+4=7");
    demande.clavier = QStringLiteral("+-=");
    demande.consigne = T("Écris le calcul de la pesée.");
    demande.source = QStringLiteral("ExoRegroupeMath");
    TexteEchange = EcritDemandeExpression(demande);
    ExpressionCommune expression;
    Regarde(&expression, QStringLiteral("ExpressionCommune"));

    Calculatrice1 calculatrice;
    Regarde(&calculatrice, QStringLiteral("Calculatrice1"));

    const QString texte = d.fichier(QStringLiteral("foret.txt"));
    // The file holds a sentence with a starred word, a line of equal signs, then the entry for
    // that word: the word, a bar and its explanation. TexteEchange receives the bare path of this
    // file.
    ASSERT_TRUE(SauveFichierTexte(texte, T("Dans la forêt*, Léa marche sous les grands arbres.\r\n===\r\nforêt|un bois très grand\r\n")));
    TexteEchange = texte;
    Feuilletage feuilletage;
    Regarde(&feuilletage, QStringLiteral("Feuilletage"));
}

TEST_F(FenetresEcole, TheUpdateProgram)
{
    // The folders are derived from DossierAppli, which the start of the main window in the fixture
    // precedes. Both update windows share them and are only shown, with default signature rules
    // and, for the download, default connection settings.
    const DossiersMiseAJour dossiers = DossiersDepuis(DossierAppli);
    Depart_RMO depart(dossiers, RegleSignature{});
    Regarde(&depart, QStringLiteral("Depart_RMO"));
    // Its log goes to the update folder of the school's copy, not to the test's working folder.
    WebImport telechargement(ParametresTelechargement(ParametresFTP{}, dossiers.actualisation), RegleSignature{});
    Regarde(&telechargement, QStringLiteral("WebImport"));
}
