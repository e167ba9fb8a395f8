// The method and lesson editor, its exercise catalogue and its picture chooser: the files they
// write byte for byte, the catalogue's code boxes, and the chooser's request and answer.
#include "core/Aleatoire.h"
#include "core/Globals.h"
#include "core/Listes.h"
#include "core/Script.h"
#include "platform/Bureau.h"
#include "platform/Codec1252.h"
#include "shell/CatalogueExercices.h"
#include "shell/ChoixEleve.h"
#include "shell/Editeur.h"
#include "shell/EditeurLogique.h"
#include "shell/FrmTip.h"
#include "shell/MenuProfesseur.h"
#include "shell/ParametresGeneraux.h"
#include "shell/ParametresGroupe.h"
#include "shell/SelectionFichierImage.h"
#include "support/Modales.h"
#include "support/Disposition.h"
#include "support/Soutien.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A catalogue line: codes, titles, the package "\P\" + identifier; a sort key first when given,
// so that a test sets the order of the lines.
QString Ligne(const char* chapitre, const char* section, const char* rang, const char* identifiant,
              const char* tri = "")
{
    // The chapter code goes into both its code field and its title, and the identifier into both
    // package name and title. The five values are replaced in one pass, so a "%" inside a value
    // would not be taken for a place number.
    const QString c = QString::fromUtf8(chapitre), s = QString::fromUtf8(section);
    return QStringLiteral("%1[EXE.CCHAPITRE]%2¬[EXE.CSECTION]%3¬[EXE.RANG]%4¬[EXE.CHAPITRE]%2 - Chapitre %2¬"
                          "[EXE.SECTION]%3 - Section %3¬[CHEMIN]\\P\\¬[DC.IDENTIFIER]%5¬[EXERCICE]ExoDocument¬"
                          "[DC.TITLE]Titre %5¬[DC.DESCRIPTION]Desc¬[EXE.NIVEAUCLASSE]CE1-CE2¬")
        .arg(QString::fromUtf8(tri), c, s, QString::fromUtf8(rang), QString::fromUtf8(identifiant));
}

QStringList Elements(const QComboBox* boite)
{
    QStringList elements;
    for (int i = 0; i < boite->count(); ++i)
        elements.append(boite->itemText(i));
    return elements;
}

// A school of one method "M001" ("Lecture", two lessons) and a catalogue.
struct Ecole {
    // Members are initialised in this order, and the next two use d, so d has to stay first.
    DossierTest d;
    DossiersEssai essai{d.chemin()};
    QString methode = d.fichier(QStringLiteral("prog/Lecons/M001/"));
    Ecole()
    {
        d.ecrit(QStringLiteral("prog/Lecons/M001/descriptif.txt"), "[TITRE]Lecture\r\n");
        // The titles sort the other way round from the file names, "A Mots" being in L_002, which
        // shows whether a list is ordered by title. The "|" in the comment stands for a line
        // break.
        d.ecrit(QStringLiteral("prog/Lecons/M001/L_001.TXT"), "[TITRE]B Sons\r\n[COMMENTAIRE]Les|sons\r\n");
        d.ecrit(QStringLiteral("prog/Lecons/M001/L_002.TXT"), "[TITRE]A Mots\r\n");
        QDir().mkpath(d.fichier(QStringLiteral("docs")));
    }
    void catalogue(const QStringList& lignes) const
    {
        d.ecrit(QStringLiteral("prog/Bases/Acces_Rapide.dat"), EncodeWindows1252(lignes.join(CRLF) + CRLF));
    }
    // The folder P matches the "\P\" path written by Ligne(). The two bytes are no complete zip,
    // which is enough here because the tests look at whether the package is found.
    void paquet(const char* nom) const { d.ecrit(QStringLiteral("prog/Bases/P/") + QString::fromUtf8(nom), "PK"); }
};

template <class T>
T* Controle(QWidget* fenetre, const char* nom)
{
    // An unknown name fails the test and gives null, which the callers use directly, so the names
    // passed here must match the object names of the window.
    auto* controle = fenetre->findChild<T*>(QString::fromUtf8(nom));
    EXPECT_NE(controle, nullptr) << nom;
    return controle;
}

// Selects the method of that code in the editor's list and loads it.
void ChoisitMethode(Editeur& e, const QString& code)
{
    auto* liste = Controle<QListWidget>(&e, "Liste_Méthodes");
    // The list text is the title padded to 45 characters followed by the code, so mid(45) is the
    // code alone. If none matches, the selection stays as it was.
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text().mid(45) == code)
            liste->setCurrentRow(i);
    // The handler is called directly to load the method of the selected row.
    e.Liste_Méthodes_Click();
}

// Opens the lessons pane of M001 and starts a new lesson.
void OuvreLecons(Editeur& e)
{
    // The order matters: the lessons pane works on the selected method, and a new lesson is
    // started inside that pane.
    ChoisitMethode(e, QStringLiteral("M001"));
    e.Btn_MéthodeModifierLeçons_Click();
    e.Btn_LeçonNouvelle_Click();
}

void Choisit(QComboBox* boite, const QString& texte)
{
    // findText gives -1 for a text that is not offered, which leaves the box with no selection.
    // Callers then run the matching Click handler themselves.
    boite->setCurrentIndex(boite->findText(texte));
}

// The editor's step of a teacher's road: a new lesson "B Encore" of DEFA made of the catalogue's
// exercise 1-1-1, saved; then the editor closes. False when the window is not the editor.
bool AjouteLeconCatalogue(QWidget* w, QString* nomLecon)
{
    auto* e = dynamic_cast<Editeur*>(w);
    if (!e)
        return false;
    ChoisitMethode(*e, QStringLiteral("DEFA"));
    e->Btn_MéthodeModifierLeçons_Click();
    e->Btn_LeçonNouvelle_Click();
    *nomLecon = Controle<QLineEdit>(e, "Saisie_NomficLeçon")->text();
    Controle<QLineEdit>(e, "Saisie_Leçon_0")->setText(QStringLiteral("B Encore"));
    // Chapter, section, rank, in that order: the handler of each box fills the next one, so a
    // later code cannot be found before the earlier handler has run.
    for (auto [boite, texte] : {std::pair{"ComboChapitre", "1"}, std::pair{"ComboSection", "1"}, std::pair{"ComboRang", "1"}}) {
        Choisit(Controle<QComboBox>(e, boite), QString::fromUtf8(texte));
        if (QLatin1String(boite) == QLatin1String("ComboChapitre"))
            e->ComboChapitre_Click();
        else if (QLatin1String(boite) == QLatin1String("ComboSection"))
            e->ComboSection_Click();
        else
            e->ComboRang_Click();
    }
    // Adding puts the chosen exercise into the script, saving writes the lesson file, and the pane
    // is closed last, when nothing is left unsaved.
    Controle<QPushButton>(e, "Btn_Ajouter")->click();
    Controle<QPushButton>(e, "Btn_LeçonEnregistrer")->click();
    Controle<QPushButton>(e, "Btn_FermerLeçon")->click();
    // The click is queued so that this step returns before the editor closes.
    QTimer::singleShot(0, Controle<QPushButton>(e, "Btn_Quitter"), &QPushButton::click);
    return true;
}

// The step that presses a command of the teacher menu.
Scenario::Etape CommandeMenu(int commande)
{
    // The command is captured by value because the returned step runs long after this function has
    // ended.
    return [commande](QWidget* w) {
        auto* menu = dynamic_cast<Menu_Professeur*>(w);
        if (!menu)
            return false;
        // The command may open another modal window and not return until it closes, so it is
        // queued and the step can finish first. With menu as context, the call is dropped if the
        // menu is destroyed before then.
        QTimer::singleShot(0, menu, [menu, commande] { menu->Btn_Choix_Click(commande); });
        return true;
    };
}

} // namespace

// ---- Catalogue

TEST(CatalogueExercices, OffersTheCodesByThePrefixRuleInCatalogueOrder)
{
    QComboBox boite;
    // One box serves all the cases, so filling it must also remove the codes of the case before.
    ListeTextesComboTriee liste(&boite);
    struct Cas {
        const char* nom;
        QStringList lignes;
        QStringList chapitres;
    } cas[] = {
        // A line of chapter 1 sorts first: both are offered.
        {"one first", {Ligne("10", "1", "1", "b", "[DC.RIGHTS]b¬"), Ligne("1", "1", "1", "a", "[DC.RIGHTS]a¬")}, {"1", "10"}},
        // A line of chapter 10 sorts first: "10" begins with "1", so 1 is not offered.
        {"ten first", {Ligne("10", "1", "1", "b", "[DC.RIGHTS]a¬"), Ligne("1", "1", "1", "a", "[DC.RIGHTS]b¬")}, {"10"}},
        // Letter case ignored by the rule; the box sorts whatever the catalogue order.
        {"case", {Ligne("B", "1", "1", "x", "[DC.RIGHTS]a¬"), Ligne("a", "1", "1", "y", "[DC.RIGHTS]b¬"),
                  Ligne("b", "1", "1", "z", "[DC.RIGHTS]c¬")}, {"a", "B"}},
    };
    // A code is left out when one already offered begins with it. In the last case B and a are
    // offered, then b is dropped because of B, although a came in between: the rule looks at every
    // offered code, not just the latest.
    for (const Cas& c : cas) {
        CatalogueExercices catalogue;
        catalogue.FixeLignes(c.lignes);
        catalogue.RemplitChapitres(liste);
        EXPECT_EQ(Elements(&boite), c.chapitres) << c.nom;
    }
}

TEST(CatalogueExercices, BuildsTheExerciseLineAndTheTitles)
{
    CatalogueExercices catalogue;
    catalogue.FixeLignes({Ligne("2", "3", "07", "ex.zip"), Ligne("2", "4", "1", "autre.zip")});
    // Blanks around the codes asked for are ignored, so " 2" and "3 " find the first line.
    const int index = catalogue.Cherche(QStringLiteral(" 2"), QStringLiteral("3 "), QStringLiteral("07"));
    ASSERT_EQ(index, 0);
    // The line kept in a lesson has fewer fields than the catalogue line, in another order, and
    // ends with the three codes joined by spaces.
    EXPECT_EQ(LigneExerciceCatalogue(catalogue.Fiche(index)),
              T("[EXERCICE]ExoDocument¬[DC.TITLE]Titre ex.zip¬[CHEMIN]\\P\\¬[DC.IDENTIFIER]ex.zip¬[DC.DESCRIPTION]Desc¬"
                "[EXE.CODE]2 3 07¬"));
    // With a section the path is complete and ends with a line break; with the chapter alone it
    // stops after " / ", ready for a section. An unknown chapter gives an empty text.
    EXPECT_EQ(catalogue.RetourneChemin(QStringLiteral("2"), QStringLiteral("4")), QStringLiteral("Chapitre 2 / Section 4\r\n"));
    EXPECT_EQ(catalogue.RetourneChemin(QStringLiteral("2"), QString()), QStringLiteral("Chapitre 2 / "));
    EXPECT_EQ(catalogue.RetourneChemin(QStringLiteral("9"), QString()), QString());
    // Codes are compared as text: "7" does not find "07".
    EXPECT_EQ(catalogue.Cherche(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("7")), -1);
}

TEST(EditeurCatalogue, WithoutChapterCodesTheChapterBoxIsHidden)
{
    Ecole ecole;
    ecole.catalogue({Ligne("", "S1", "1", "a.zip"), Ligne("", "S2", "1", "b.zip")});
    // Package b.zip is created because the line of an exercise stays empty while its package is
    // absent, which would fail the last check.
    ecole.paquet("b.zip");
    Editeur e;
    OuvreLecons(e);
    // The editor is not shown in this test, so isVisible() would be false for every control.
    // isHidden() tells whether this one was hidden on purpose.
    EXPECT_TRUE(Controle<QComboBox>(&e, "ComboChapitre")->isHidden());
    EXPECT_TRUE(Controle<QLabel>(&e, "Etiq_ComboChapitre")->isHidden());
    EXPECT_EQ(Elements(Controle<QComboBox>(&e, "ComboSection")), (QStringList{"S1", "S2"}));
    Choisit(Controle<QComboBox>(&e, "ComboSection"), QStringLiteral("S2"));
    e.ComboSection_Click();
    Choisit(Controle<QComboBox>(&e, "ComboRang"), QStringLiteral("1"));
    e.ComboRang_Click();
    // With no chapter, the code is "S2 1", without an empty first part or leading space.
    EXPECT_TRUE(e.LigneExerciceChoisie().endsWith(T("[EXE.CODE]S2 1¬"))) << e.LigneExerciceChoisie().toStdString();
}

TEST(EditeurCatalogue, AnAbsentPackageCannotBeAddedAndAPresentOneAddsALineEachTime)
{
    Ecole ecole;
    ecole.catalogue({Ligne("1", "1", "1", "la.zip"), Ligne("1", "1", "2", "absent.zip")});
    ecole.paquet("LA.ZIP");  // found ignoring letter case
    Editeur e;
    OuvreLecons(e);
    auto* chapitre = Controle<QComboBox>(&e, "ComboChapitre");
    auto* rang = Controle<QComboBox>(&e, "ComboRang");
    auto* ajouter = Controle<QPushButton>(&e, "Btn_Ajouter");
    auto* etiquette = Controle<QLabel>(&e, "Etiq_TitreExo");
    // The section box is disabled until a chapter is chosen.
    EXPECT_FALSE(Controle<QComboBox>(&e, "ComboSection")->isEnabled());
    Choisit(chapitre, QStringLiteral("1"));
    e.ComboChapitre_Click();
    EXPECT_EQ(etiquette->text(), QStringLiteral("Chapitre 1 / "));
    Choisit(Controle<QComboBox>(&e, "ComboSection"), QStringLiteral("1"));
    e.ComboSection_Click();
    EXPECT_EQ(Elements(rang), (QStringList{"1", "2"}));

    Choisit(rang, QStringLiteral("1"));
    e.ComboRang_Click();
    // The boxes keep their labels' names whatever they show: what they show is their value.
    for (const auto& [boite, nom] : {std::pair{"ComboChapitre", "Chapitre"}, std::pair{"ComboSection", "Section"},
                                     std::pair{"ComboRang", "Rang"}}) {
        QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(Controle<QComboBox>(&e, boite));
        EXPECT_EQ(lue->text(QAccessible::Name), QString::fromUtf8(nom));
        EXPECT_EQ(lue->text(QAccessible::Value), QStringLiteral("1"));
    }
    EXPECT_TRUE(ajouter->isEnabled());
    // The class level is cut to five characters, so CE1-CE2 shows as CE1-C.
    EXPECT_EQ(etiquette->text(), QStringLiteral("Chapitre 1 / Section 1\r\nExoDocument : Titre la.zip (CE1-C) (Disponible)"));
    e.Btn_Ajouter_Click();
    // Two clicks must give two identical lines, since an exercise may be repeated in a lesson.
    e.Btn_Ajouter_Click();
    const QString ligne = e.LigneExerciceChoisie();
    // ligne carries no line end of its own; each click adds one.
    EXPECT_EQ(Controle<QPlainTextEdit>(&e, "Saisie_Leçon_2")->toPlainText(), ligne + QLatin1Char('\n') + ligne + QLatin1Char('\n'));
    EXPECT_TRUE(e.LeçonModifiée());

    Choisit(rang, QStringLiteral("2"));
    e.ComboRang_Click();
    // An absent package disables the button and empties the chosen line, so nothing is left over
    // from rank 1. The label says so in red.
    EXPECT_FALSE(ajouter->isEnabled());
    EXPECT_EQ(e.LigneExerciceChoisie(), QString());
    EXPECT_TRUE(etiquette->text().endsWith(QLatin1String(" (Absent)")));
    EXPECT_EQ(etiquette->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// ---- Methods

TEST(EditeurMethode, WritesTheDescriptionByteForByteAndReadsTheCommentBack)
{
    Ecole ecole;
    // The proposed code is drawn at random. The seed makes the draw repeatable, and the check
    // below asks for its form, not its value.
    GraineAleatoire(7);
    EnregistreurMessages messages;
    Editeur e;
    e.Btn_MéthodeNouvelle_Click();
    auto* code = Controle<QLineEdit>(&e, "Saisie_CheminMéthode");
    EXPECT_TRUE(code->isEnabled());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^M\\d{3}$")).match(code->text()).hasMatch()) << code->text().toStdString();
    code->setText(QStringLiteral("CE2b"));
    // "[", "]" and "¬" delimit keys and fields in the files. Kept in a title, "[SCRIPT]" could be
    // read as a key, so the saved title loses these characters.
    Controle<QLineEdit>(&e, "Saisie_Méthode_0")->setText(T("Calcul [SCRIPT]¬ CE2"));
    Controle<QPlainTextEdit>(&e, "Saisie_Méthode_2")->setPlainText(T("Un\nDeux é\nTrois"));
    EXPECT_TRUE(e.MéthodeModifiée());
    e.Btn_MéthodeEnregistrer_Click();
    // Line breaks of the comment become "|", é is the single byte E9 of Windows-1252, and no
    // [IMAGE] line is written as no picture was chosen.
    EXPECT_EQ(LitOctets(DossierLecons + QStringLiteral("CE2b/descriptif.txt")),
              QByteArray("[TITRE]Calcul SCRIPT CE2\r\n[COMMENTAIRE]Un|Deux \xe9|Trois\r\n"));
    EXPECT_FALSE(e.MéthodeModifiée());
    // Once saved, the code names an existing folder, so its field is locked.
    EXPECT_FALSE(code->isEnabled());
    EXPECT_EQ(Controle<QListWidget>(&e, "Liste_Méthodes")->currentItem()->text().mid(45), QStringLiteral("CE2b"));

    // Going to another method and back forces the comment to be read from the file again, instead
    // of checking the text still in the box.
    ChoisitMethode(e, QStringLiteral("M001"));
    ChoisitMethode(e, QStringLiteral("CE2b"));
    EXPECT_EQ(Controle<QPlainTextEdit>(&e, "Saisie_Méthode_2")->toPlainText(), T("Un\nDeux é\nTrois"));
    EXPECT_FALSE(e.MéthodeModifiée());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST(EditeurMethode, RefusesBadOrTakenCodesAndSavesNothingWithoutTitle)
{
    Ecole ecole;
    EnregistreurMessages messages;
    Editeur e;
    auto* code = Controle<QLineEdit>(&e, "Saisie_CheminMéthode");
    // An empty title writes nothing, and counts as not modified.
    e.Btn_MéthodeNouvelle_Click();
    code->setText(QStringLiteral("VIDE"));
    // A title made of blanks counts as empty.
    Controle<QLineEdit>(&e, "Saisie_Méthode_0")->setText(QStringLiteral("   "));
    e.Btn_MéthodeEnregistrer_Click();
    EXPECT_FALSE(QFileInfo::exists(DossierLecons + QStringLiteral("VIDE")));
    EXPECT_FALSE(e.MéthodeModifiée());
    EXPECT_TRUE(messages.messages.isEmpty());

    // ".." and "a/b" would lead out of a simple method folder, M001 is taken, m001 too since
    // letter case is ignored, and "ab" has not the form of a code. Each gives one message and
    // leaves the existing description untouched.
    for (const char* refuse : {"..", "a/b", "M001", "m001", "ab"}) {
        messages.messages.clear();
        code->setText(QString::fromUtf8(refuse));
        Controle<QLineEdit>(&e, "Saisie_Méthode_0")->setText(QStringLiteral("Autre"));
        e.Btn_MéthodeEnregistrer_Click();
        EXPECT_EQ(messages.messages.size(), 1) << refuse;
        EXPECT_EQ(LitOctets(ecole.methode + QStringLiteral("descriptif.txt")), QByteArray("[TITRE]Lecture\r\n")) << refuse;
    }
    // M001 is still the one method folder, so no refused code left an empty folder behind.
    EXPECT_EQ(QDir(DossierLecons).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"M001"});
}

TEST(EditeurMethode, DeletingRemovesTheFolderButNothingALinkPointsTo)
{
    Ecole ecole;
    ecole.d.ecrit(QStringLiteral("ailleurs/garde.txt"), "x");
    // The link sits inside the method folder, so a deletion that followed links would reach
    // ailleurs/garde.txt.
    ASSERT_TRUE(QFile::link(ecole.d.fichier(QStringLiteral("ailleurs")), ecole.methode + QStringLiteral("lien")));
    EnregistreurMessages messages(ReponseMessage::Oui);
    Editeur e;
    ChoisitMethode(e, QStringLiteral("M001"));
    EXPECT_TRUE(Controle<QPushButton>(&e, "Btn_MéthodeSupprimer")->isEnabled());
    e.Btn_MéthodeSupprimer_Click();
    ASSERT_EQ(messages.messages.size(), 1);
    // The three files are the description and the two lessons; neither the link nor the file
    // behind it is counted.
    EXPECT_EQ(messages.messages[0].texte, T("Etes-vous sûr de vouloir supprimer cette méthode et ses 3 fichiers ?)"));
    EXPECT_FALSE(QFileInfo::exists(ecole.methode));
    EXPECT_TRUE(QFileInfo::exists(ecole.d.fichier(QStringLiteral("ailleurs/garde.txt"))));
    EXPECT_EQ(Controle<QListWidget>(&e, "Liste_Méthodes")->count(), 0);
    // With the list empty, no method is selected and there is nothing to delete.
    EXPECT_FALSE(Controle<QPushButton>(&e, "Btn_MéthodeSupprimer")->isEnabled());

    // A method folder that is itself a link leads out of the methods: nothing is removed.
    ecole.d.ecrit(QStringLiteral("ailleurs/descriptif.txt"), "[TITRE]Ailleurs\r\n");
    ASSERT_TRUE(QFile::link(ecole.d.fichier(QStringLiteral("ailleurs")), DossierLecons + QStringLiteral("LIEN")));
    // The list is filled when an editor is built, so a second one is needed to see the folder
    // linked just above.
    Editeur autre;
    ChoisitMethode(autre, QStringLiteral("LIEN"));
    messages.messages.clear();
    autre.Btn_MéthodeSupprimer_Click();
    // One message more than in the ordinary deletion above, and both files behind the link are
    // still there.
    EXPECT_EQ(messages.messages.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(ecole.d.fichier(QStringLiteral("ailleurs/descriptif.txt"))));
    EXPECT_TRUE(QFileInfo::exists(ecole.d.fichier(QStringLiteral("ailleurs/garde.txt"))));
}

TEST(EditeurLogique, DrawsFreeNamesAndStopsAfterAThousandTries)
{
    int essais = 0;
    // The function answers whether a name is taken: all are, except M998. It also counts how often
    // it is asked.
    const auto tous = [&essais](const QString& n) { ++essais; return n != QStringLiteral("M998"); };
    EXPECT_EQ(TireNomLibre(CodeMethodeNumero, tous), QStringLiteral("M998"));
    // A code has three digits, so at most a thousand names exist. The bound shows that the search
    // for the one free name ends.
    EXPECT_LE(essais, 2000);
    // When each name is taken, the result is an empty text rather than an endless search.
    EXPECT_EQ(TireNomLibre(NomLeconNumero, [](const QString&) { return true; }), QString());
    // A lesson name is L_, exactly three digits and .TXT in any letter case. A path in front is
    // refused, so a name cannot lead to another folder.
    for (const char* nom : {"L_001.TXT", "l_999.txt"})
        EXPECT_TRUE(NomLeconValide(QString::fromUtf8(nom))) << nom;
    for (const char* nom : {"L_01.TXT", "../L_001", "L_0011.TXT", "L_abc.TXT", ""})
        EXPECT_FALSE(NomLeconValide(QString::fromUtf8(nom))) << nom;
}

// ---- Lessons

TEST(EditeurLecon, ABlankTitleGetsAWordAndTheNextLessonIsReady)
{
    Ecole ecole;
    EnregistreurMessages messages;
    Editeur e;
    ChoisitMethode(e, QStringLiteral("M001"));
    e.Btn_MéthodeModifierLeçons_Click();
    EXPECT_EQ(Controle<QListWidget>(&e, "Liste_Leçons")->count(), 2);
    // While the lessons pane is open, a new method cannot be started.
    EXPECT_FALSE(Controle<QPushButton>(&e, "Btn_MéthodeNouvelle")->isEnabled());
    // Seeded just before the lesson is started, since both its file name and its replacement title
    // are drawn at random.
    GraineAleatoire(42);
    e.Btn_LeçonNouvelle_Click();
    auto* nom = Controle<QLineEdit>(&e, "Saisie_NomficLeçon");
    const QString premier = nom->text();
    EXPECT_TRUE(NomLeconValide(premier)) << premier.toStdString();
    Controle<QPlainTextEdit>(&e, "Saisie_Leçon_1")->setPlainText(QStringLiteral("Deux\nlignes"));
    e.Btn_LeçonEnregistrer_Click();
    const QString texte = ChargeFichierTexte(ecole.methode + premier);
    const QString titre = LitCle(QStringLiteral("[TITRE]"), texte);
    // The replacement title is a four-letter word, consonant and vowel in turn, so that it can be
    // pronounced. It is read back from the file because its value is not known beforehand.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[bdfglmnprstvxz][aeiouy][bdfglmnprstvxz][aeiouy]$")).match(titre).hasMatch())
        << titre.toStdString();
    // A lesson without exercises has no [SCRIPT] line.
    EXPECT_EQ(texte, QStringLiteral("[TITRE]") + titre + QStringLiteral("\r\n[COMMENTAIRE]Deux|lignes\r\n"));
    EXPECT_EQ(Controle<QListWidget>(&e, "Liste_Leçons")->count(), 3);
    // Saving a new lesson starts another at once: the name field stays open and holds a different
    // name of the right form.
    EXPECT_TRUE(nom->isEnabled());
    EXPECT_TRUE(NomLeconValide(nom->text()));
    EXPECT_NE(nom->text(), premier);
    EXPECT_FALSE(e.LeçonModifiée());
    EXPECT_TRUE(messages.messages.isEmpty());

    // A new lesson may not take the name of an existing one, nor a name of another form.
    for (const char* refuse : {"L_001.TXT", "L_1.TXT"}) {
        // The editor is still on the new lesson prepared by the last save, so these names are
        // judged as names of new files.
        messages.messages.clear();
        nom->setText(QString::fromUtf8(refuse));
        Controle<QLineEdit>(&e, "Saisie_Leçon_0")->setText(QStringLiteral("Autre"));
        e.Btn_LeçonEnregistrer_Click();
        EXPECT_EQ(messages.messages.size(), 1) << refuse;
    }
    // The same bytes as the fixture wrote: the refused save did not replace the existing lesson.
    EXPECT_EQ(LitOctets(ecole.methode + QStringLiteral("L_001.TXT")), QByteArray("[TITRE]B Sons\r\n[COMMENTAIRE]Les|sons\r\n"));
    EXPECT_FALSE(QFileInfo::exists(ecole.methode + QStringLiteral("L_1.TXT")));
}

TEST(EditeurLecon, TheSheetOfAMethodWithoutComment)
{
    Ecole ecole;
    QStringList ouverts;
    // The opener notes the path and reports success, so no outside program starts. It refers to
    // the local ouverts and is therefore removed right after printing.
    RemplaceOuvreurDocuments([&ouverts](const QString& c) { ouverts.append(c); return true; });
    Editeur e;
    ChoisitMethode(e, QStringLiteral("M001"));
    e.Btn_MéthodeModifierLeçons_Click();
    e.Btn_ImprimerLeçons_Click();
    RemplaceOuvreurDocuments({});
    // The method title, an empty line, then the lessons in title order. A comment follows its
    // title after " - ", and each "|" in it becomes " - " too, so "Les|sons" gives "Les - sons".
    EXPECT_EQ(LitOctets(DossierDocuments + QStringLiteral("Test.txt")),
              QByteArray("Lecture\r\n\r\nA Mots\r\nB Sons - Les - sons\r\n"));
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(ouverts[0].endsWith(QLatin1String("Test.txt")));
}

// ---- Picture chooser

TEST(SelectionFichierImage, FitsThePreviewInTheFourByThreeFrame)
{
    const QRectF cadre(4320, 2280, 3060, 2295);
    // An image as wide as the frame or wider gets the width less 30, and its height follows: 3060
    // - 30 = 3030, and 3030 * 600 / 800 = 2272.5, cut to 2272. A taller one gets the height less
    // 30: 2265, and 2265 * 600 / 800 = 1698.75, cut to 1698. The side that fits has a margin of
    // 15, the other is centred.
    struct Cas {
        QSize image;
        QRectF place;
    } cas[] = {
        {{800, 600}, {4335, 2280 + (2295 - 2272) / 2.0, 3030, 2272}},
        {{640, 480}, {4335, 2280 + (2295 - 2272) / 2.0, 3030, 2272}},
        {{600, 800}, {4320 + (3060 - 1698) / 2.0, 2295, 1698, 2265}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PlaceApercu(cadre, c.image), c.place) << c.image.width() << "x" << c.image.height();
}

TEST(SelectionFichierImage, SelectsTheAskedFileInAnyCaseAndAnswersWithIt)
{
    DossierTest d;
    EcritImage(d, QStringLiteral("Photo.JPG"), QSize(640, 480), Qt::red);
    EcritImage(d, QStringLiteral("autre.gif"), QSize(10, 10), Qt::blue);
    d.ecrit(QStringLiteral("notes.txt"), "x");
    const QString demande = DemandeFichierImage(QStringLiteral("*.jpg;*.gif;*.wmf"), QStringLiteral("photo.jpg"), d.chemin());
    // TexteEchange carries the request in and the answer out. The chooser reads it when it is
    // built, so it must be set before that.
    TexteEchange = demande;
    SélectionFichierImage choix;
    auto* fichiers = Controle<QListWidget>(&choix, "Liste_fichiers");
    // The filter ignores letter case, so Photo.JPG matches *.jpg, while notes.txt is left out.
    ASSERT_EQ(fichiers->count(), 2);
    ASSERT_NE(fichiers->currentItem(), nullptr);
    EXPECT_EQ(fichiers->currentItem()->text(), QStringLiteral("Photo.JPG"));
    EXPECT_EQ(Controle<QLabel>(&choix, "etiq_largeur")->text(), QStringLiteral("640"));
    EXPECT_EQ(Controle<QLabel>(&choix, "etiq_hauteur")->text(), QStringLiteral("480"));
    EXPECT_FALSE(Controle<QLabel>(&choix, "aperçu")->pixmap().isNull());
    EXPECT_TRUE(Controle<QPushButton>(&choix, "Btn_Ok")->isEnabled());
    EXPECT_TRUE(choix.windowTitle().endsWith(T(" - Sélection d'un fichier image (*.jpg;*.gif;*.wmf)")));
    choix.Btn_Ok_Click();
    // The answer keeps the layout of the request but gives the file name as it is on disk,
    // Photo.JPG, not as it was asked for.
    EXPECT_EQ(TexteEchange, QStringLiteral("[FILTRE]*.jpg;*.gif;*.wmf\r\n[FICHIER]Photo.JPG\r\n[DOSSIER]") + d.chemin() + CRLF);
}

TEST(SelectionFichierImage, EmptyRequestVanishedFileAndCloseBoxAnswerNothing)
{
    DossierTest d;
    const QString photo = EcritImage(d, QStringLiteral("photo.gif"), QSize(20, 30), Qt::red);
    {
        // With no file asked for, none is selected even though photo.gif is listed, and the size
        // labels show 0000.
        TexteEchange = DemandeFichierImage(QStringLiteral("*.gif"), QString(), d.chemin());
        SélectionFichierImage choix;
        EXPECT_EQ(Controle<QListWidget>(&choix, "Liste_fichiers")->currentItem(), nullptr);
        EXPECT_FALSE(Controle<QPushButton>(&choix, "Btn_Ok")->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(&choix, "Btn_Supprimer")->isEnabled());
        EXPECT_EQ(Controle<QLabel>(&choix, "etiq_largeur")->text(), QStringLiteral("0000"));
        EXPECT_EQ(Controle<QLabel>(&choix, "etiq_hauteur")->text(), QStringLiteral("0000"));
        // The window is shown first so that close() acts as the user's close box does on an open
        // window.
        choix.show();
        choix.close();
        // An empty answer is how the caller learns that nothing was chosen; the request must not
        // remain there and be taken for an answer.
        EXPECT_EQ(TexteEchange, QString());
    }
    {
        TexteEchange = DemandeFichierImage(QStringLiteral("*.gif"), QStringLiteral("photo.gif"), d.chemin());
        SélectionFichierImage choix;
        EXPECT_EQ(Controle<QLabel>(&choix, "etiq_hauteur")->text(), QStringLiteral("30"));
        // The file disappears after it was selected, so the OK button has to check it again before
        // answering.
        QFile::remove(photo);
        choix.Btn_Ok_Click();
        EXPECT_EQ(TexteEchange, QString());
    }
}

TEST(EditeurImage, APictureChosenForANewMethodIsCopiedAtSave)
{
    Ecole ecole;
    EnregistreurMessages messages;
    const QString source = EcritImage(ecole.d, QStringLiteral("images/chat.gif"), QSize(40, 30), Qt::red);
    Editeur e;
    e.Btn_MéthodeNouvelle_Click();
    // The folder CHAT does not exist until the method is saved, so the chosen picture has nowhere
    // to be copied yet.
    Controle<QLineEdit>(&e, "Saisie_CheminMéthode")->setText(QStringLiteral("CHAT"));
    Controle<QLineEdit>(&e, "Saisie_Méthode_0")->setText(QStringLiteral("Chats"));
    QString demande;
    Scenario scenario;
    scenario.ajoute([&demande, &ecole](QWidget* w) {
        auto* choix = dynamic_cast<SélectionFichierImage*>(w);
        if (!choix)
            return false;
        // Read before anything is chosen, because the chooser overwrites the same text with its
        // answer.
        demande = TexteEchange;
        choix->liste_dossiers_Change(ecole.d.fichier(QStringLiteral("images")));
        // The name is given in capitals; the field later shows chat.gif, as on disk.
        choix->Pointe_fichier(QStringLiteral("CHAT.GIF"));
        // Queued so that the step has returned before the chooser closes.
        QTimer::singleShot(0, choix, [choix] { choix->Btn_Ok_Click(); });
        return true;
    });
    // The scenario must be running before the button is pressed, as that call does not return
    // until the chooser is closed.
    scenario.demarre();
    e.Btn_MéthodeImageParcourir_Click();
    EXPECT_EQ(scenario.faites(), 1);
    // A method not yet saved has no folder of its own, so the chooser starts in the folder of all
    // methods.
    EXPECT_EQ(demande, QStringLiteral("[FILTRE]*.jpg;*.gif;*.wmf\r\n[FICHIER]\r\n[DOSSIER]") + DossierLecons);
    // The field holds the bare file name, while the preview is already loaded from the source
    // folder.
    EXPECT_EQ(Controle<QLineEdit>(&e, "Saisie_Méthode_1")->text(), QStringLiteral("chat.gif"));
    EXPECT_FALSE(Controle<QLabel>(&e, "Image_Méthode")->pixmap().isNull());
    e.Btn_MéthodeEnregistrer_Click();
    // Saving copies the picture unchanged next to the description, which refers to it by name.
    EXPECT_EQ(LitOctets(DossierLecons + QStringLiteral("CHAT/chat.gif")), LitOctets(source));
    EXPECT_EQ(LitOctets(DossierLecons + QStringLiteral("CHAT/descriptif.txt")), QByteArray("[TITRE]Chats\r\n[IMAGE]chat.gif\r\n"));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// ---- The whole road on the demo school

TEST(EditeurDemo, ALessonBuiltFromTheCatalogueMatchesTheShippedLesson)
{
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    InscritEditeur();
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))}));
    GraineAleatoire(3);
    QString nomLecon;
    Scenario scenario;
    scenario.ajoute([](QWidget* w) {  // the tip of the day, when it shows
        auto* astuce = dynamic_cast<FrmTip*>(w);
        // When the tip does not show, the menu itself completes this step, so the next step can
        // act on it.
        if (!astuce)
            return dynamic_cast<Menu_Professeur*>(w) != nullptr;
        QTimer::singleShot(0, astuce, &QDialog::reject);
        return true;
    });
    // Command 4 leads to the editor expected by the next step; command 9 ends the menu.
    scenario.ajoute(CommandeMenu(4));
    scenario.ajoute([&nomLecon](QWidget* w) { return AjouteLeconCatalogue(w, &nomLecon); });
    scenario.ajoute(CommandeMenu(9));
    scenario.demarre();
    // This call runs the whole scenario and returns once the menu has closed.
    fenetre.Btn_Paramètres_Click();
    EXPECT_GE(scenario.faites(), 3);
    const QString dossier = d.fichier(QStringLiteral("prog/Lecons/DEFA/"));
    const QString livree = LitCle(QStringLiteral("[SCRIPT]"), ChargeFichierTexte(dossier + QStringLiteral("L_001.TXT")));
    // The script of the shipped lesson separates its exercises with "|". The first one is what the
    // catalogue's exercise 1-1-1 must reproduce, so the expected lesson is built from it, not from
    // a fixed text.
    const QString premiere = livree.section(QLatin1Char('|'), 0, 0);
    ASSERT_TRUE(NomLeconValide(nomLecon)) << nomLecon.toStdString();
    EXPECT_EQ(LitOctets(dossier + nomLecon), EncodeWindows1252(QStringLiteral("[TITRE]B Encore\r\n[SCRIPT]") + premiere + QStringLiteral("|\r\n")));
}

// ---- The teacher's whole road on a copy of the demo school

TEST(RouteProfesseur, AGroupNamedALessonAddedAColourPicked)
{
    DossierTest d;
    CopieEcoleDemo(d.fichier(QStringLiteral("prog/")));
    // [ASTUCE]1 makes the tip appear, so the first step can insist on it and the step count is
    // exact. [ELV_CREER_GROUPE]1 allows the next-group button to create a group.
    d.ecrit(QStringLiteral("prog/Bilans/param.txt"), "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                                                     "[ELV_CREER_GROUPE]1\r\n[MOP]\r\n[R]255\r\n[V]255\r\n[B]255\r\n");
    InscritEditeur();
    InscritParametresGroupe();
    InscritParametresGeneraux();
    EnregistreurMessages messages(ReponseMessage::Oui);
    Choix_Elève fenetre;
    ASSERT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")), d.fichier(QStringLiteral("tmp/"))}));
    GraineAleatoire(3);

    // A second group, created with the next-group button.
    auto* suivant = Controle<QAbstractButton>(&fenetre, "Btn_ClasseSuivante");
    ASSERT_TRUE(suivant->isEnabled());
    suivant->click();
    EXPECT_EQ(fenetre.GroupeCourant, 1);

    QString nomLecon;
    Scenario scenario;
    scenario.ajoute([](QWidget* w) {  // the tip of the day
        auto* astuce = dynamic_cast<FrmTip*>(w);
        if (astuce)
            QTimer::singleShot(0, astuce, &QDialog::reject);
        return astuce != nullptr;
    });
    // Command 2 leads to the group settings handled by the next step.
    scenario.ajoute(CommandeMenu(2));
    scenario.ajoute([](QWidget* w) {
        auto* f = dynamic_cast<Parametres_Groupe*>(w);
        if (!f)
            return false;
        // Row 1 is the group just created, since row 0 is group 00.
        Controle<QListWidget>(f, "Liste_groupes")->setCurrentRow(1);
        auto* nom = Controle<QLineEdit>(f, "Saisie_Nom");
        nom->setText(QStringLiteral("CE1|Bleus"));
        // setText() does not send textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand.
        emit nom->textEdited(nom->text());
        auto* methodes = Controle<QListWidget>(f, "Liste_Méthodes");
        for (int i = 0; i < methodes->count(); ++i)
            if (methodes->item(i)->text().mid(45) == QLatin1String("DEFA"))
                methodes->setCurrentRow(i);
        Controle<QPushButton>(f, "Btn_Enregistrer")->click();
        // Saving is done directly, but the closing click waits until this step has returned.
        QTimer::singleShot(0, Controle<QPushButton>(f, "Btn_Ok"), &QPushButton::click);
        return true;
    });
    scenario.ajoute(CommandeMenu(4));
    scenario.ajoute([&nomLecon](QWidget* w) { return AjouteLeconCatalogue(w, &nomLecon); });
    scenario.ajoute(CommandeMenu(1));
    scenario.ajoute([](QWidget* w) {
        auto* f = dynamic_cast<Parametres_Generaux*>(w);
        if (!f)
            return false;
        // Colour 13 of the palette is the grey 239, 239, 239 checked at the end.
        f->Palet_Click(13);
        // Full screen starts at 0 in param.txt, so one click turns it on.
        Controle<QAbstractButton>(f, "Coche_PleinEcran")->click();
        // OK applies and saves but leaves the window open; the queued click on the other button
        // closes it.
        Controle<QPushButton>(f, "Btn_Ok")->click();
        QTimer::singleShot(0, Controle<QPushButton>(f, "Btn_Fermer"), &QPushButton::click);
        return true;
    });
    scenario.ajoute(CommandeMenu(9));
    scenario.demarre();
    fenetre.Btn_Paramètres_Click();
    // The tip, four menu commands and three windows make eight steps; a smaller number means that
    // an expected window did not open.
    EXPECT_EQ(scenario.faites(), 8);

    // Back on the pupils' window at group 00, in the new colour.
    EXPECT_EQ(fenetre.GroupeCourant, 0);
    EXPECT_EQ(fenetre.palette().color(QPalette::Window), QColor(239, 239, 239));
    // The "|" of the group name is written as typed. The file is 01___grp.txt because the group is
    // number 1.
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("prog/Bilans/01___grp.txt"))),
              QByteArray("[NOM]CE1|Bleus\r\n[METHODE]DEFA\r\n[MOT_PASSE_ELEVE]0\r\n[EVALSTRICT]0\r\n"));
    // Settings that were not touched keep their values. The colours are written with a blank after
    // the key, and a [SEPARATEUR] line is added.
    EXPECT_EQ(LitOctets(d.fichier(QStringLiteral("prog/Bilans/param.txt"))),
              QByteArray("[ASTUCE]1\r\n[PLEIN_ECRAN]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n[ELV_CREER_GROUPE]1\r\n[MOP]\r\n"
                         "[R] 239\r\n[V] 239\r\n[B] 239\r\n[SEPARATEUR]0\r\n"));
    const QString dossier = d.fichier(QStringLiteral("prog/Lecons/DEFA/"));
    const QString livree = LitCle(QStringLiteral("[SCRIPT]"), ChargeFichierTexte(dossier + QStringLiteral("L_001.TXT")));
    ASSERT_TRUE(NomLeconValide(nomLecon)) << nomLecon.toStdString();
    // The lesson must be the same as in the shorter road above, even though the group was changed
    // earlier in the same session.
    EXPECT_EQ(LitOctets(dossier + nomLecon), EncodeWindows1252(QStringLiteral("[TITRE]B Encore\r\n[SCRIPT]")
                                                               + livree.section(QLatin1Char('|'), 0, 0) + QStringLiteral("|\r\n")));
}

// ---- Every control named, and the close box asking as "&Retour" does

TEST(EditeurFenetre, EveryControlHasAnAccessibleNameAndTheCloseBoxAsksFirst)
{
    Ecole ecole;
    // The chooser reads its request when it is built, on the next line.
    TexteEchange = DemandeFichierImage(QStringLiteral("*.gif"), QString(), ecole.d.chemin());
    SélectionFichierImage choix;
    Editeur e;
    for (QWidget* fenetre : {static_cast<QWidget*>(&e), static_cast<QWidget*>(&choix)}) {
        fenetre->show();
        // The function returns the list of faults, so an empty list means that each control has
        // its name, and a failure prints those that do not.
        EXPECT_EQ(DefautsNomsAccessibles(fenetre), QStringList());
    }
    // The check is repeated with the lessons pane open, so that its controls are covered in that
    // state as well.
    e.Btn_MéthodeModifierLeçons_Click();
    EXPECT_EQ(DefautsNomsAccessibles(&e), QStringList());

    e.show();
    ChoisitMethode(e, QStringLiteral("M001"));
    // This edit is left unsaved so that closing has something to ask about.
    Controle<QLineEdit>(&e, "Saisie_Méthode_0")->setText(QStringLiteral("Lecture CE1"));
    {
        // Non keeps the window open with its edit. The block ends the life of this recorder before
        // the next one, which answers Oui, is set up.
        EnregistreurMessages messages(ReponseMessage::Non);
        e.close();
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, QStringLiteral("On abandonne la modification en cours ?"));
        EXPECT_TRUE(e.isVisible());
    }
    EnregistreurMessages messages(ReponseMessage::Oui);
    e.close();
    EXPECT_FALSE(e.isVisible());
    // Oui gives up the edit: the description on disk still has its first title.
    EXPECT_EQ(LitOctets(ecole.methode + QStringLiteral("descriptif.txt")), QByteArray("[TITRE]Lecture\r\n"));
}
