/*
 * Checks how a page description becomes the values an exercise works with. ClesPage picks one
 * Ecran and a level and reads its keys by form, LitPageCommune combines them with the traits of a
 * type, and LitParametres reads the switches of the whole run. File names go through
 * FichierDuPaquet, which looks in the folder named by the global DossierTampon, so the fixture
 * sets that before each test.
 */
#include "core/Globals.h"
#include "exercises/frame/PageExercice.h"
#include "exercises/frame/TraitsType.h"
#include "support/Soutien.h"

#include <QFileInfo>

namespace {

// A scratch folder holding a page description.
class PageTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the global is pointed at that test's own
    // folder each time.
    void SetUp() override { DossierTampon = d.chemin(); }

    // Each call overwrites the same file, so a path returned earlier then leads to the newest
    // text.
    QString Pages(const char* xml) const
    {
        d.ecrit(QStringLiteral("Lu_Exercice.xml"), QByteArray(xml));
        return d.fichier(QStringLiteral("Lu_Exercice.xml"));
    }
    PageCommune Lit(const char* type, const char* ecran, const char* niveau = "M") const
    {
        const QString chemin = Pages((QByteArray("<Exercice><Ecran>") + ecran + "</Ecran></Exercice>").constData());
        // The result of TraitsDuType is dereferenced at once, so type must be a name it knows.
        return LitPageCommune(ClesPage::Lit(chemin, 0, T(niveau)), *TraitsDuType(T(type)));
    }

    DossierTest d;
};

} // namespace

TEST_F(PageTest, ValueForms)
{
    struct Cas {
        const char* texte;
        bool booleen;
        int entier;
    };
    // Halves go to the even neighbour: 14.5 gives 14 and 15.5 gives 16. Blanks inside a number are
    // dropped and &H marks hexadecimal. "0.4" is true although its integer is 0, so the truth
    // value is taken before rounding.
    const Cas cas[] = {
        {"1", true, 1},   {"-1", true, -1}, {"2", true, 2},       {"0", false, 0},  {"", false, 99},
        {"oui", false, 99}, {"14.5", true, 14}, {"15.5", true, 16}, {" 1 2", true, 12}, {"&H10", true, 16},
        {"0.4", true, 0},
    };
    for (const Cas& c : cas) {
        const ClesPage cles({{QStringLiteral("Cle"), T(c.texte)}}, QStringLiteral("M"));
        // The default passed is the opposite of the expected value, so falling back on it would
        // fail. A present but unreadable text such as "oui" is therefore false, not the default,
        // while Entier does return its default for it.
        EXPECT_EQ(cles.Booleen("Cle", !c.booleen), c.booleen) << c.texte;
        EXPECT_EQ(cles.Entier("Cle", 99), c.entier) << c.texte;
        EXPECT_EQ(cles.Texte("Cle", QStringLiteral("x")), T(c.texte));
        EXPECT_TRUE(cles.Present("Cle"));
    }
    // A key the page does not hold gives the default, whatever the form.
    const ClesPage vide;
    EXPECT_TRUE(vide.Booleen("Cle", true));
    EXPECT_EQ(vide.Entier("Cle", 12), 12);
    EXPECT_EQ(vide.Texte("Cle", QStringLiteral("Arial")), QStringLiteral("Arial"));
    EXPECT_FALSE(vide.Present("Cle"));
    EXPECT_FALSE(vide.Fichier("Cle").nomme);
}

TEST_F(PageTest, NumbersAreCheckedCountsBoundedAndOneLineValuesCut)
{
    struct Cas {
        const char* texte;
        int entier;  // default 7
        int compte;  // default 3, at most kCompteMaxi
    };
    // Entier and Compte part ways on numbers out of range. For "1e30" Entier gives its default 7,
    // while Compte stops at kCompteMaxi; for "-5" Entier keeps -5 and Compte gives 0. Both use
    // their default for a text that is no number.
    const Cas cas[] = {
        {"-5", -5, 0},
        {"99999999999999999999", 7, kCompteMaxi},
        {"1e30", 7, kCompteMaxi},
        {"-1e30", 7, 0},
        {"12", 12, 12},
        {"points", 7, 3},
        // A number stands on one line: what follows the line break is not read.
        {"5\n0", 5, 5},
        {"\n8", 7, 3},
    };
    for (const Cas& c : cas) {
        const ClesPage cles({{QStringLiteral("Cle"), T(c.texte)}}, QStringLiteral("M"));
        EXPECT_EQ(cles.Entier("Cle", 7), c.entier) << c.texte;
        EXPECT_EQ(cles.Compte("Cle", 3), c.compte) << c.texte;
    }
    const ClesPage expression({{QStringLiteral("Texte.Expression"), T("5+3=8\n[SOURCE]x\n[ERREURS] -50")}},
                              QStringLiteral("M"));
    // Ligne ends at the first line break, so the bracketed labels on the following lines stay out
    // of the value; Texte returns them all.
    EXPECT_EQ(expression.Ligne("Texte.Expression"), T("5+3=8"));
    EXPECT_EQ(expression.Texte("Texte.Expression"), T("5+3=8\n[SOURCE]x\n[ERREURS] -50"));
    // Font sizes of pages stay readable and showable: a size below the smallest the frame shrinks
    // a text to is raised to it.
    EXPECT_EQ(Lit("ExoTrous", "<Data.Taille>99999</Data.Taille>").taille, kTaillePoliceMax);
    for (const char* petite : {"<Data.Taille>0</Data.Taille>", "<Data.Taille>1</Data.Taille>",
                               "<Data.Taille>-5</Data.Taille>", "<Data.Taille>7</Data.Taille>"})
        EXPECT_EQ(Lit("ExoTrous", petite).taille, 8) << petite;
    EXPECT_EQ(Lit("ExoTrous", "<Data.Taille>9</Data.Taille>").taille, 9);
    // 1e30 does not fit an integer, so the default 12 applies, whereas 99999 above is a readable
    // number and is cut to the maximum.
    EXPECT_EQ(Lit("ExoTrous", "<Data.Taille>1e30</Data.Taille>").taille, 12);
}

TEST_F(PageTest, KeyRules)
{
    // Whole names, letter case counting; a key given twice yields the first text.
    PageCommune p = Lit("ExoTrous", "<texte.consigne>a</texte.consigne><Texte.Consigne>Un</Texte.Consigne>"
                                    "<Texte.Consigne>Deux</Texte.Consigne><Texte.ConsigneX>b</Texte.ConsigneX>");
    EXPECT_EQ(p.consigne, QStringLiteral("Un"));

    // A level form counts at its level only; where both stand, the last one wins.
    struct Cas {
        const char* ecran;
        const char* niveau;
        bool montrer;
    };
    // The third and fourth rows hold the same two keys in opposite order. At level D the first of
    // them ends on MontrerD and gives false, the other ends on the generic key and gives true. At
    // F and M the D form is passed over.
    const Cas cas[] = {
        {"<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer><Flag.MontrerD>0</Flag.MontrerD>", "F", true},
        {"<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer><Flag.MontrerD>0</Flag.MontrerD>", "M", true},
        {"<Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer><Flag.MontrerD>0</Flag.MontrerD>", "D", false},
        {"<Flag.MontrerD>0</Flag.MontrerD><Flag.MontrerAvantDeCommencer>1</Flag.MontrerAvantDeCommencer>", "D", true},
        {"<Flag.MontrerF>1</Flag.MontrerF>", "F", true},
        {"<Flag.MontrerF>1</Flag.MontrerF>", "M", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lit("ExoSouligne", c.ecran, c.niveau).montrer, c.montrer) << c.ecran << " " << c.niveau;
    // A type that does not read the level forms keeps the generic value.
    EXPECT_TRUE(Lit("ExoTrous", cas[2].ecran, "D").montrer);
    // Silence comes only from the level form of a type that reads it.
    EXPECT_TRUE(Lit("ExoPointe", "<Flag.SilenceM>1</Flag.SilenceM>").silence);
    // Lit reads at level M unless told otherwise, so a D form has no effect here.
    EXPECT_FALSE(Lit("ExoPointe", "<Flag.SilenceD>1</Flag.SilenceD>").silence);
    EXPECT_FALSE(Lit("ExoTrous", "<Flag.SilenceM>1</Flag.SilenceM>").silence);
}

// The same Ecran is read for two types, so each difference in the results comes from the type's
// traits and not from the page.
TEST_F(PageTest, CommonValuesFollowTheTypeRow)
{
    const char* ecran = "<Data.TypePage>Exercice</Data.TypePage><Flag.BilanComptabiliser>1</Flag.BilanComptabiliser>"
                        "<Texte.Consigne>a\r\nb</Texte.Consigne><Data.Taille>14.5</Data.Taille><Flag.Gras>-1</Flag.Gras>"
                        "<Data.ConsigneSonore.VolumeGauche>80</Data.ConsigneSonore.VolumeGauche>";
    const PageCommune trous = Lit("ExoTrous", ecran);
    // A counted page needs both the type "Exercice" and the flag; the last line of this test gives
    // the flag alone and gets false.
    EXPECT_TRUE(trous.estComptee());
    EXPECT_EQ(trous.consigne, QStringLiteral("a\r\nb"));
    // 14.5 is rounded to the even neighbour, as Entier does.
    EXPECT_EQ(trous.taille, 14);
    EXPECT_TRUE(trous.gras);
    EXPECT_EQ(trous.police, QStringLiteral("Arial"));
    EXPECT_EQ(trous.consigneSonore.volumeGauche, 80);
    const PageCommune qcm = Lit("ExoQCM", ecran);
    EXPECT_EQ(qcm.consigne, QStringLiteral("a\nb"));  // kept as written
    // The page names no font: ExoTrous falls back on Arial, ExoQCM leaves the name empty.
    EXPECT_EQ(qcm.police, QString());

    // Only "Exercice", exactly, makes an exercise page.
    EXPECT_FALSE(Lit("ExoTrous", "<Data.TypePage>exercice</Data.TypePage>").estExercice());
    EXPECT_FALSE(Lit("ExoTrous", "<Flag.BilanComptabiliser>1</Flag.BilanComptabiliser>").estComptee());
}

TEST_F(PageTest, PagesAreTheEcranElementsInDocumentOrder)
{
    // The second Ecran sits inside a Groupe and still takes its place between its neighbours;
    // Parametres is not counted as a page.
    const QString chemin = Pages("<Exercice><Parametres><Flag.PasserEcran>1</Flag.PasserEcran></Parametres>"
                                 "<Ecran><Texte.Consigne>1</Texte.Consigne></Ecran>"
                                 "<Groupe><Ecran><Texte.Consigne>2</Texte.Consigne></Ecran></Groupe>"
                                 "<Ecran><Texte.Consigne>3</Texte.Consigne></Ecran></Exercice>");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ClesPage::Lit(chemin, i, QStringLiteral("M")).Texte("Texte.Consigne"), QString::number(i + 1));
    // An index past the end, or a negative one, gives an object without keys, so callers see
    // defaults and not a failure.
    EXPECT_FALSE(ClesPage::Lit(chemin, 3, QStringLiteral("M")).Present("Texte.Consigne"));
    EXPECT_FALSE(ClesPage::Lit(chemin, -1, QStringLiteral("M")).Present("Texte.Consigne"));
    // Elements left open make the page unreadable. Pages writes over the file behind chemin here,
    // so this check has to stay last.
    EXPECT_FALSE(ClesPage::Lit(Pages("<Exercice><Ecran>"), 0, QStringLiteral("M")).Present("Texte.Consigne"));
}

TEST_F(PageTest, RunWideSwitches)
{
    struct Cas {
        const char* xml;
        bool ordre, passer, differenciation;
    };
    // Numbers other than 0 switch on, here -1 and 2; a word or an empty element does not. Of a
    // switch given twice the first counts, so 0 then 1 stays off. The switches are read from
    // Parametres under an Exercice root, and a file cut short leaves them off, even one that had
    // already been met.
    const Cas cas[] = {
        {"<Exercice><Parametres><Flag.OrdreAleatoire>-1</Flag.OrdreAleatoire><Flag.PasserEcran>2</Flag.PasserEcran>"
         "<Flag.Differenciation>1</Flag.Differenciation><Flag.Evaluation>1</Flag.Evaluation></Parametres></Exercice>",
         true, true, true},
        {"<Exercice><Parametres><Flag.OrdreAleatoire>oui</Flag.OrdreAleatoire><Flag.PasserEcran/>"
         "<Flag.Differenciation>0</Flag.Differenciation><Flag.Differenciation>1</Flag.Differenciation>"
         "</Parametres></Exercice>",
         false, false, false},
        {"<Exercice><Ecran><Flag.PasserEcran>1</Flag.PasserEcran></Ecran></Exercice>", false, false, false},
        {"<Autre><Parametres><Flag.PasserEcran>1</Flag.PasserEcran></Parametres></Autre>", false, false, false},
        {"<Exercice><Parametres><Flag.PasserEcran>1</Flag.PasserEcran>", false, false, false},
    };
    for (const Cas& c : cas) {
        const ParametresRun p = LitParametres(Pages(c.xml));
        EXPECT_EQ(p.ordreAleatoire, c.ordre) << c.xml;
        EXPECT_EQ(p.passerEcran, c.passer) << c.xml;
        EXPECT_EQ(p.differenciation, c.differenciation) << c.xml;
    }
}

TEST_F(PageTest, FileNamesStayInsideTheScratchFolder)
{
    d.ecrit(QStringLiteral("Images/Chat.GIF"), "GIF89a");
    d.ecrit(QStringLiteral("son.wav"), "RIFF");
    struct Cas {
        const char* nom;
        const char* trouve;  // the file resolved, "" when refused or missing
    };
    // Case is ignored and both slashes separate folders. Names that climb with "..", start at the
    // root or carry a drive letter end up like a missing file.
    const Cas cas[] = {
        {"images\\chat.gif", "Images/Chat.GIF"},
        {"Images/Chat.GIF", "Images/Chat.GIF"},
        {"SON.WAV", "son.wav"},
        {"..\\son.wav", ""},
        {"Images\\..\\..\\x.gif", ""},
        {"/etc/passwd", ""},
        {"C:\\Windows\\win.ini", ""},
        {"absent.gif", ""},
    };
    for (const Cas& c : cas) {
        const FichierPaquet f = FichierDuPaquet(T(c.nom));
        // nomme tells that a name was given, existe() that a file was found, so refused names
        // still count as named.
        EXPECT_TRUE(f.nomme) << c.nom;
        if (*c.trouve) {
            EXPECT_TRUE(f.existe()) << c.nom;
            // Both paths are made canonical first, so that a symbolic link or another spelling on
            // the way to the folder does not make one file look like two.
            EXPECT_EQ(QFileInfo(f.chemin).canonicalFilePath(), QFileInfo(d.fichier(T(c.trouve))).canonicalFilePath());
        } else {
            EXPECT_FALSE(f.existe()) << c.nom;
        }
    }
    // A name refused is a missing file; the key still names one, which is what the toolbar looks at.
    const PageCommune p = Lit("ExoTrous", "<Data.AideRTF.Fichier>..\\..\\etc\\passwd</Data.AideRTF.Fichier>"
                                          "<Data.ImageFichier>IMAGES\\CHAT.GIF</Data.ImageFichier>");
    EXPECT_TRUE(p.aideRTF.nomme);
    EXPECT_TRUE(p.aideRTF.chemin.isEmpty());
    EXPECT_TRUE(p.image.existe());
    // The picture is in the folder, but ExoAssocie does not take its name from this key, so none
    // is named.
    EXPECT_FALSE(Lit("ExoAssocie", "<Data.ImageFichier>Images\\Chat.GIF</Data.ImageFichier>").image.nomme);

    // A blank name names nothing: an empty help element leaves the help button off.
    for (const char* blanc : {"", " ", "  \t "})
        EXPECT_FALSE(FichierDuPaquet(T(blanc)).nomme) << blanc;
    const PageCommune sansAide = Lit("ExoTrous", "<Data.AideRTF.Fichier> </Data.AideRTF.Fichier>"
                                                 "<Data.AideSonore.Fichier></Data.AideSonore.Fichier>");
    EXPECT_FALSE(sansAide.aideRTF.nomme);
    EXPECT_FALSE(sansAide.aideSonore.fichier.nomme);
}
