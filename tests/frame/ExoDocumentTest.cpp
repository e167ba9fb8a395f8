/*
 * Runs ExoDocument from a launch request to its outcome, with a package zipped on the spot. A
 * Lecture must exist before the ExoDocument, because it writes the zip and puts the request for it
 * into the global TexteEchange. The tests then click the exercise's buttons and look at what came
 * out: the paths handed to the replaced document opener, the messages recorded, or the record left
 * in TexteEchange.
 */
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "exercises/frame/ExoDocument.h"
#include "exercises/frame/Feuilletage.h"
#include "platform/Bureau.h"
#include "support/FabriqueZip.h"
#include "support/MoteurMediaFactice.h"
#include "support/Modales.h"
#include "support/Soutien.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// The keys are inserted as they stand, without escaping, so cles must already be well-formed XML.
QByteArray PageDocument(const char* cles)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Exercice><Parametres/><Ecran>") + cles
        + "</Ecran></Exercice>";
}

// A package in the Bases folder of a test school, and the request that launches it.
struct Lecture {
    DossierTest d;
    // Built from d.chemin(), so it has to stay declared after d: members are initialised in order
    // of declaration.
    DossiersEssai dossiers{d.chemin()};
    MoteurMediaFactice media;
    QStringList ouverts;
    Lecture(const QByteArray& page, const QMap<QString, QByteArray>& autres = {})
    {
        QMap<QString, QByteArray> entrees = autres;
        // An empty page leaves Lu_Exercice.xml out of the zip altogether, which is how a test gets
        // a package without a description.
        if (!page.isEmpty())
            entrees.insert(QStringLiteral("Lu_Exercice.xml"), page);
        QList<EntreeZip> zip;
        for (auto it = entrees.cbegin(); it != entrees.cend(); ++it)
            zip.append(EntreeZip{it.key().toUtf8(), it.value()});
        EcritZip(d.fichier(QStringLiteral("paquet.zip")), zip);
        TexteEchange = DemandeExercice(d.fichier(QStringLiteral("paquet.zip")));
        // Returning true reports the document as opened, so a test sees the path in ouverts
        // without any viewer starting.
        RemplaceOuvreurDocuments([this](const QString& c) { ouverts.append(c); return true; });
    }
    // The opener holds a pointer to this object, so it must be taken out before ouverts is
    // destroyed.
    ~Lecture() { RemplaceOuvreurDocuments({}); }
};

} // namespace

TEST(ExoDocument, ThePdfButtonOpensOnlyAPdfOfThePackage)
{
    struct Cas { const char* nom; QByteArray contenu; bool ouvre; };
    // Each refusal has its own cause: an extension other than pdf on PDF content, a path climbing
    // out of the folder, and a pdf name on other content. The first case shows that capitals and a
    // backslash do no harm.
    const Cas cas[] = {
        {"docs\\Texte.PDF", "%PDF-1.4\n", true},
        {"x.exe", "%PDF-1.4\n", false},
        {"..\\a.pdf", "%PDF-1.4\n", false},
        {"faux.pdf", "MZ\x90\x00", false},
    };
    for (const Cas& c : cas) {
        const QString nom = QString::fromLatin1(c.nom);
        QMap<QString, QByteArray> autres;
        // The zip entry takes forward slashes while the page key keeps its backslash, so the first
        // case also needs the separator translated. A name that climbs is left out of the package.
        if (!nom.startsWith(QLatin1String("..")))
            autres.insert(QString(nom).replace(QLatin1Char('\\'), QLatin1Char('/')), c.contenu);
        Lecture l(PageDocument("<Data.PDFFichier>" + QByteArray(c.nom) + "</Data.PDFFichier>"), autres);
        l.d.ecrit(QStringLiteral("a.pdf"), "%PDF-1.4\n");  // outside the scratch folder
        ExoDocument exo;
        auto* pdf = exo.findChild<QPushButton*>(QStringLiteral("Btn_AfficherPDF"));
        // The button is enabled even for a name that will be refused: the file is judged at the
        // click.
        ASSERT_TRUE(pdf->isEnabled()) << c.nom;
        EnregistreurMessages messages;
        pdf->click();
        EXPECT_EQ(l.ouverts.size(), c.ouvre ? 1 : 0) << c.nom;
        EXPECT_EQ(messages.messages.size(), c.ouvre ? 0 : 1) << c.nom;
        // EXPECT does not stop the test, so the list is checked again before its first element is
        // read.
        if (!c.ouvre && !messages.messages.isEmpty()) {
            EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Fichier non trouvé"));
        }
        EXPECT_FALSE(pdf->isEnabled());  // once per visit
    }
}

TEST(ExoDocument, WithoutAPageDescriptionNothingCanBeRead)
{
    Lecture l(QByteArray(), {{QStringLiteral("texte.txt"), "Bonjour."}});
    ExoDocument exo;
    EXPECT_FALSE(exo.findChild<QPushButton*>(QStringLiteral("Btn_AfficherTXT"))->isEnabled());
    EXPECT_FALSE(exo.findChild<QPushButton*>(QStringLiteral("Btn_AfficherPDF"))->isEnabled());
    EXPECT_FALSE(exo.findChild<QPushButton*>(QStringLiteral("Btn_ConsigneOrale"))->isEnabled());
}

TEST(ExoDocument, AReadingLeftWithOkGivesTheRecord)
{
    for (const bool ok : {true, false}) {
        Lecture l(PageDocument("<Data.DocumentFichier>texte.txt</Data.DocumentFichier>"),
                  {{QStringLiteral("texte.txt"), "Un deux trois quatre.\r\nCinq six.\r\n"},
                   {QStringLiteral("Meta.xml"), "<Lumestra><rdf:RDF><DC.IDENTIFIER>lecture.zip</DC.IDENTIFIER></rdf:RDF></Lumestra>"}});
        ExoDocument exo;
        // A fixed 3000 ms makes the figures exact: 6 words in 3 seconds give 6 * 60 / 3 = 120
        // words a minute.
        exo.FixeChronometre([] { return qint64(3000); });
        // Set before the click below, since the page-turner opens and has to be answered during
        // that click.
        QuandModale<Feuilletage>([ok](Feuilletage* f) {
            if (ok)
                f->findChild<QPushButton*>(QStringLiteral("Btn_Quitter"))->click();
            else
                f->reject();  // the title bar's close box
        });
        exo.findChild<QPushButton*>(QStringLiteral("Btn_AfficherTXT"))->click();
        if (!ok) {
            // Closing without OK leaves no record at all, not even a partial one.
            EXPECT_EQ(TexteEchange, QString());
            continue;
        }
        // The identifier comes from Meta.xml, not from the archive, which is named paquet.zip.
        EXPECT_EQ(LitCle(QStringLiteral("[DC.IDENTIFIER]"), TexteEchange), QStringLiteral("lecture.zip"));
        EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NB_ITEMS]"), TexteEchange), QStringLiteral("6"));
        EXPECT_EQ(LitCle(QStringLiteral("[BILAN.TEMPS_REALISATION]"), TexteEchange), QStringLiteral("3"));
        EXPECT_EQ(LitCle(QStringLiteral("[BILAN.NMPM]"), TexteEchange), QStringLiteral("120"));
        EXPECT_EQ(LitCle(QStringLiteral("[BILAN.SCORE]"), TexteEchange), QStringLiteral("100"));
    }
}
