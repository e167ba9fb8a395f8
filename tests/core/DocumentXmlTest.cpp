/*
 * Loads small XML documents written to a temporary folder and checks how they are decoded, how
 * values are cleaned and how elements are found. The encoding and value tests go through ValeurDe,
 * which writes the bytes, parses them and returns one element's text. The others query a
 * DocumentXml directly, by path from the root, by element name or by the children of an element.
 */
#include "core/DocumentXml.h"

#include "support/Soutien.h"

namespace {

// The text of the root's first child "V" of a document made of the bytes.
QString ValeurDe(const DossierTest& d, const QByteArray& octets)
{
    // The same file is overwritten at each call, so one folder serves a whole table.
    d.ecrit(QStringLiteral("doc.xml"), octets);
    const DocumentXml doc(d.fichier(QStringLiteral("doc.xml")));
    // The marker tells a document that failed to parse from one whose value is empty.
    return doc.valide() ? TexteXml(doc.racine().firstChildElement(QStringLiteral("V"))) : QStringLiteral("<invalide>");
}
} // namespace

TEST(DocumentXml, DecodesByDeclarationElseUtf8ElseWindows1252)
{
    DossierTest d;
    struct Cas { const char* nom; QByteArray octets; const char* attendu; };
    // Byte 9C is a control code in ISO-8859-1 but "œ" in Windows-1252, which shows the table used.
    // The literal is cut after \x92 because the escape would otherwise take the "ab" of "abord" as
    // more digits. The UTF-16 row gives its length, 32, because its bytes include zeros.
    const Cas cas[] = {
        {"windows-1252 declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><R><V>c\x9C" "ur d\x92" "abord \x80</V></R>",
         "cœur d’abord €"},
        {"ISO-8859-1 declared, read as 1252", "<?xml version='1.0' encoding='ISO-8859-1'?><R><V>\x9C\xE9</V></R>", "œé"},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><V>c\xC5\x93ur \xE2\x80\x99</V></R>", "cœur ’"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF<R><V>\xC3\xA9t\xC3\xA9</V></R>", "été"},
        {"undeclared UTF-8", "<R><V>\xC3\xA9t\xC3\xA9</V></R>", "été"},
        {"undeclared, not UTF-8", "<R><V>\xE9t\xE9 \x9C</V></R>", "été œ"},
        {"ISO-8859-15 declared", "<?xml version=\"1.0\" encoding=\"iso-8859-15\"?><R><V>\xA4</V></R>", "€"},
        {"UTF-16LE with BOM", QByteArray("\xFF\xFE<\0R\0>\0<\0V\0>\0\xE9\0<\0/\0V\0>\0<\0/\0R\0>\0", 32), "é"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ValeurDe(d, c.octets), T(c.attendu)) << c.nom;
}

TEST(DocumentXml, ValuesComeWithLfLineEndsAndTrimmedEnds)
{
    DossierTest d;
    // CR LF and a lone CR both become LF, and blanks are removed at the ends only.
    EXPECT_EQ(ValeurDe(d, "<R><V>\r\n  un\r\ndeux\rtrois &amp; &lt;4&gt; \t</V></R>"), T("un\ndeux\ntrois & <4>"));
    // A comment inside a value is dropped without cutting the text, and CDATA content is taken
    // literally.
    EXPECT_EQ(ValeurDe(d, "<R><V>a<!-- note --><![CDATA[<b>]]>c</V></R>"), T("a<b>c"));
}

TEST(DocumentXml, NeverLoadsADtdOrAnExternalEntity)
{
    DossierTest d;
    d.ecrit(QStringLiteral("secret.txt"), "SECRET");
    // The DTD named here does not exist, while the entity points to a real file. Either a refused
    // document or a text without the file's content passes.
    const QByteArray externe = "<?xml version=\"1.0\"?><!DOCTYPE R SYSTEM \"" + d.fichier(QStringLiteral("absente.dtd")).toUtf8()
        + "\" [<!ENTITY s SYSTEM \"file://" + d.fichier(QStringLiteral("secret.txt")).toUtf8() + "\">]><R><V>a&s;b</V></R>";
    EXPECT_FALSE(ValeurDe(d, externe).contains(QStringLiteral("SECRET")));
}

TEST(DocumentXml, MissingOrMalformedFilesAreNotValid)
{
    DossierTest d;
    d.ecrit(QStringLiteral("mal.xml"), "<R><V>ouvert</R>");
    for (const char* nom : {"absent.xml", "mal.xml", ""}) {
        const DocumentXml doc(d.fichier(T(nom)));
        EXPECT_FALSE(doc.valide()) << nom;
        // After a failed load every query returns a null element or an empty list.
        EXPECT_TRUE(doc.racine().isNull()) << nom;
        EXPECT_TRUE(doc.selectionne(QStringLiteral("R/V")).isNull()) << nom;
        EXPECT_TRUE(doc.elementsParNom(QStringLiteral("V")).isEmpty()) << nom;
    }
}

TEST(DocumentXml, SelectsPathsElementsAndChildKeys)
{
    DossierTest d;
    d.ecrit(QStringLiteral("Lu_Exercice.xml"),
            "<?xml version=\"1.0\"?>\r\n<Exercice>\r\n"
            "  <Parametres><Flag.OrdreAleatoire>1</Flag.OrdreAleatoire></Parametres>\r\n"
            "  <Ecran><Texte.Consigne>premier</Texte.Consigne><!-- c --><?pi x?>texte"
            "<Data.Taille>14</Data.Taille><Texte.Consigne>second</Texte.Consigne></Ecran>\r\n"
            "  <Groupe><Ecran><Data.TypePage>Exercice</Data.TypePage></Ecran></Groupe>\r\n"
            "  <rdf:RDF><DC.TITLE>t</DC.TITLE></rdf:RDF>\r\n"
            "</Exercice>\r\n");
    const DocumentXml doc(d.fichier(QStringLiteral("lu_exercice.XML")));  // letter case ignored
    ASSERT_TRUE(doc.valide());
    EXPECT_EQ(doc.racine().tagName(), T("Exercice"));
    // The first step of a path names the root itself, and the dot is part of the element's name.
    EXPECT_EQ(TexteXml(doc.selectionne(QStringLiteral("Exercice/Parametres/Flag.OrdreAleatoire"))), T("1"));
    // A leading slash changes nothing, and a prefixed name is matched as written.
    EXPECT_EQ(TexteXml(doc.selectionne(QStringLiteral("/Exercice/rdf:RDF/DC.TITLE"))), T("t"));
    EXPECT_TRUE(doc.selectionne(QStringLiteral("Exercice/Absent")).isNull());
    // A child of the root is not found without the root's name before it.
    EXPECT_TRUE(doc.selectionne(QStringLiteral("Parametres")).isNull());

    const QList<QDomElement> ecrans = doc.elementsParNom(QStringLiteral("Ecran"));
    ASSERT_EQ(ecrans.size(), 2);  // the nested one too, in document order
    const QList<CleXml> cles = ClesEnfants(ecrans[0]);
    // Only elements count: the comment, the processing instruction and the loose text between them
    // give no key.
    ASSERT_EQ(cles.size(), 3);
    EXPECT_EQ(cles[0].nom, T("Texte.Consigne"));
    EXPECT_EQ(cles[0].valeur, T("premier"));
    EXPECT_EQ(cles[1].nom, T("Data.Taille"));
    EXPECT_EQ(cles[1].valeur, T("14"));
    EXPECT_EQ(cles[2].nom, T("Texte.Consigne"));
    EXPECT_EQ(cles[2].valeur, T("premier"));  // a name given twice yields the first one's text
    EXPECT_EQ(TexteXml(ecrans[1].firstChildElement(QStringLiteral("Data.TypePage"))), T("Exercice"));
}
