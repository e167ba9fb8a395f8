/*
 * Builds one oversized page for each kind of exercise, every list in it growing with the same
 * number n. Small helpers repeat a pattern, wrap it in a page key and number keys in series; Page
 * then joins the keys and picture files with two functions, one making the window and one loading
 * the page into it. GrandesPages returns the whole set sorted by type name. Nothing is opened
 * here: the caller runs the two functions, making the window first and then passing it to the
 * loader.
 */
#include "GrandesPagesEssai.h"

#include "exercises/frame/ExoCommun.h"
#include "exercises/frame/ExoDocument.h"
#include "exercises/numbers/ExoBalance.h"
#include "exercises/numbers/ExoCalculReflechi.h"
#include "exercises/numbers/ExoColoriage.h"
#include "exercises/numbers/ExoColorieMath.h"
#include "exercises/numbers/ExoCompteur.h"
#include "exercises/numbers/ExoDeplacement.h"
#include "exercises/numbers/ExoHorloge.h"
#include "exercises/numbers/ExoOrdreGr.h"
#include "exercises/numbers/ExoPlaceMath.h"
#include "exercises/numbers/ExoPointe.h"
#include "exercises/numbers/ExoProblemes.h"
#include "exercises/numbers/ExoRegroupeMath.h"
#include "exercises/numbers/ExoRelieGraphique.h"
#include "exercises/texts/ExoAssocie.h"
#include "exercises/texts/ExoDesordreParag.h"
#include "exercises/texts/ExoDesordrePhrase.h"
#include "exercises/texts/ExoQCM.h"
#include "exercises/texts/ExoRelieTexte.h"
#include "exercises/texts/ExoSegmente.h"
#include "exercises/texts/ExoSouligne.h"
#include "exercises/texts/ExoSurligne.h"
#include "exercises/texts/ExoTrous.h"
#include "exercises/words/ExoAssemblage.h"
#include "exercises/words/ExoCopieMots.h"
#include "exercises/words/ExoDicteeMots.h"
#include "exercises/words/ExoLectureFlash.h"
#include "exercises/words/ExoReconstitution.h"
#include "exercises/words/ExoTransforme.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace {

const QByteArray kNon = "\xc2\xac";  // "¬", the end of a list item

// n pieces made from the pattern, "#" standing for the piece's number, joined by the separator.
QByteArray Liste(const char* motif, int n, const QByteArray& separateur)
{
    QByteArray texte;
    // Room for all the pieces at once, with four bytes a piece for the digits of its number; a low
    // estimate only costs a reallocation.
    texte.reserve(n * (qsizetype(qstrlen(motif)) + separateur.size() + 4));
    for (int i = 0; i < n; ++i) {
        // The separator goes between pieces, never after the last. Formats that end each item with
        // it get one more from the caller.
        if (i > 0)
            texte += separateur;
        // Every "#" of the pattern takes the same number, from 0: "le chat#|le chaton#" gives "le
        // chat0|le chaton0" first.
        texte += QByteArray(motif).replace("#", QByteArray::number(i));
    }
    return texte;
}

// A page key as XML.
QByteArray Element(const QByteArray& nom, const QByteArray& valeur)
{
    // The value is put in as it stands, so a caller must already have escaped its angle brackets,
    // as in "&lt;#&gt;".
    return "<" + nom + ">" + valeur + "</" + nom + ">";
}

// n numbered keys ("Texte.Mot1"...), each with the value made for its number (from 1).
QByteArray Cles(const char* nom, int n, const std::function<QByteArray(int)>& valeur)
{
    // Keys are numbered from 1, unlike the pieces of Liste, which start at 0.
    QByteArray cles;
    for (int i = 1; i <= n; ++i)
        cles += Element(nom + QByteArray::number(i), valeur(i));
    return cles;
}

// The letter keys of the letter-slot types: n keys offered besides the word's own.
QByteArray Clavier(int n)
{
    // The flag goes with the list of extra keys. Their names c0, c1, c2 and so on are all
    // different, so no two merge into one.
    return Element("Flag.IntrusM", "1") + Element("Texte.Clavier", Liste("c#", n, " "));
}

// Only for windows that derive from ExoCommun: the loader casts the dialog back to that class
// without any check, so it must be given the window made by the function beside it. That window
// has no parent, and whoever calls the function must delete it.
template <class Exo>
GrandePage Page(const char* type, const QByteArray& cles, QList<QPair<QString, QByteArray>> fichiers = {})
{
    return {type, cles, std::move(fichiers), [] { return new Exo(nullptr); },
            [](QDialog* fenetre) { static_cast<ExoCommun*>(fenetre)->Charge(); }};
}

} // namespace

QByteArray PngUni(int largeur, int hauteur, Qt::GlobalColor couleur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill is what makes the picture uniform.
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// Each page is filled in the format its exercise reads, so separators differ from one to the next:
// a bar, a slash, a space, a line break or the not sign. Types whose page has no list get a long
// value instead. n is meant to be at least 1, as some lists below take n - 1 pieces after or
// before a special one.
QList<GrandePage> GrandesPages(int n)
{
    // The same two files serve nearly all the pages; the copies of the list share their data until
    // one is changed.
    const QList<QPair<QString, QByteArray>> dessin{{QStringLiteral("dessin.png"), PngUni(400, 300, Qt::white)},
                                                  {QStringLiteral("objet.png"), PngUni(20, 20, Qt::red)}};
    const QByteArray image = Element("Data.ImageFichier", "dessin.png");
    // A whole half, never zero: 7 gives 3 labels on each side, hence 6 in all, and 1 still gives
    // one on each side.
    const int moitie = std::max(1, n / 2);
    QList<GrandePage> pages;

    // Six words of n syllables each, and n intruders.
    pages << Page<ExoAssemblage>(
        "ExoAssemblage",
        Element("Flag.TypeExo", "B") + Cles("Texte.Mot", 6, [n](int) { return Liste("ba#", n, "/"); })
            + Cles("Data.ImageFichier", 6, [](int) { return QByteArray("dessin.png"); }) + Element("Flag.IntrusM", "1")
            + Element("Texte.Intrus", Liste("in#", n, "/")),
        dessin);
    // Every category holds n words.
    pages << Page<ExoAssocie>("ExoAssocie",
                              Element("Data.NombreCategories", QByteArray::number(ExoAssocie::kCategories))
                                  + Cles("Texte.Table", ExoAssocie::kCategories, [n](int) { return Liste("mot#", n, "\n"); })
                                  + Cles("Texte.Libelle", ExoAssocie::kCategories, [](int k) { return "sorte" + QByteArray::number(k); }));
    // n identical objects at the same place. The list is closed by one more not sign, which Liste
    // does not write.
    pages << Page<ExoBalance>("ExoBalance", Element("Texte.ListePoints", Liste("00600|00600|01|0005|M|objet.png", n, kNon) + kNon),
                              dessin);
    // A writing of n characters, on n keys.
    pages << Page<ExoCalculReflechi>("ExoCalculReflechi", Element("Texte.Exercice", Liste("1", n, "")) + Clavier(n) + image,
                                     dessin);
    // The number ends each item, so the n points differ from one another though their coordinates
    // are equal. The initial points use another series, starting with 2.
    pages << Page<ExoColoriage>("ExoColoriage",
                                Element("Texte.ListePoints", Liste("00010 00010 1#", n, kNon))
                                    + Element("Texte.ListePointsInitiaux", Liste("00030 00010 2#", n, kNon)) + image,
                                dessin);
    // No "#" in these patterns: the n points are exact copies, in both lists.
    pages << Page<ExoColorieMath>("ExoColorieMath",
                                  Element("Texte.ListePoints", Liste("00010 00010 12 0 0004", n, kNon))
                                      + Element("Texte.ListePointsInitiaux", Liste("00030 00010 09 1 0004", n, kNon))
                                      + Element("Texte.ValeurCibleRouge", "10") + image,
                                  dessin);
    // The counter has no list: its target is n digits long.
    pages << Page<ExoCompteur>("ExoCompteur", Element("Texte.Exercice", "0|" + Liste("9", n, "") + "|9999") + image, dessin);
    // n words in the series, the first one n letters long, on n keys.
    pages << Page<ExoCopieMots>("ExoCopieMots",
                                Cles("Texte.Mot", n, [n](int i) { return "[MOT]" + (i == 1 ? Liste("a", n, "") : "mot"); })
                                    + Clavier(n) + image,
                                dessin);
    // n vignettes, the mouse first, and a corrected way of n moves.
    pages << Page<ExoDeplacement>("ExoDeplacement",
                                  Element("Texte.ListeVignettes",
                                      "00075|00675|0000|D|objet.png" + kNon + Liste("00675|00675|0000|A|objet.png", n - 1, kNon) + kNon)
                                      + Element("Texte.Corrige", Liste("D", n, "")) + image,
                                  dessin);
    // A blank line separates the paragraphs, and the number keeps them distinct when they are put
    // out of order.
    pages << Page<ExoDesordreParag>("ExoDesordreParag",
                                    Element("Texte.Exercice", Liste("Paragraphe # de l'histoire.", n, "\n\n")) + image, dessin);
    // The sentence has a slash after its last word too, and n intruders are mixed with its n
    // words.
    pages << Page<ExoDesordrePhrase>("ExoDesordrePhrase",
                                     Element("Texte.Exercice", Liste("mot#", n, "/") + "/") + Element("Texte.Intrus", Liste("in#", n, "/"))
                                         + image,
                                     dessin);
    // Both the series of words and the keyboard grow: n words to write, with n keys offered
    // besides their own letters.
    pages << Page<ExoDicteeMots>("ExoDicteeMots", Element("Texte.Exercice", Liste("lapin#", n, " ")) + Clavier(n) + image,
                                 dessin);
    // The clock has no list: its text is n characters long.
    pages << Page<ExoHorloge>("ExoHorloge", Element("Texte.Exercice", "10:00:00|" + Liste("1", n, "")), dessin);
    // The words are what grows here; the six pictures are fixed in number and use the small file.
    pages << Page<ExoLectureFlash>("ExoLectureFlash",
                                   Element("Texte.Exercice", Liste("mot#", n, " "))
                                       + Cles("Data.ImageFichier", 6, [](int) { return QByteArray("objet.png"); })
                                       + Element("Flag.ImageGagne1", "1"),
                                   dessin);
    // n places, the empty one last.
    pages << Page<ExoOrdreGr>("ExoOrdreGr",
                              Element("Texte.ListeVignettes", Liste("000300    450 objet.png", n - 1, "|") + "|000300    450 #Derni\xc3\xa8re|")
                                  + image,
                              dessin);
    // The tray's origin, then n vignettes.
    pages << Page<ExoPlaceMath>("ExoPlaceMath",
                                Element("Texte.ListeVignettes",
                                    "00150|02250|    | |" + kNon + Liste("00300|00300|0001|M|objet.png", n, kNon) + kNon)
                                    + image,
                                dessin);
    // n zones side by side on the picture, 100 a row.
    QByteArray zones;
    // Each zone is 60 wide and 45 high, and the steps are the same, so neighbours touch without
    // overlapping. Zone 101 gives "|X00060 Y00045 L00060 H00045 G2": second column, second row. At
    // 15 twips a pixel, 100 columns fill the 400 pixels of the picture, and its 300 pixels hold
    // 100 rows, that is 10000 zones.
    for (int i = 0; i < n; ++i)
        zones += QStringLiteral("%1X%2 Y%3 L00060 H00045 G2")
                     .arg(i > 0 ? QStringLiteral("|") : QString())
                     .arg(i % 100 * 60, 5, 10, QLatin1Char('0'))
                     .arg(i / 100 * 45, 5, 10, QLatin1Char('0'))
                     .toUtf8();
    // This list has its bars only between zones, already placed by the loop, so nothing is added
    // after it.
    pages << Page<ExoPointe>("ExoPointe", Element("Texte.ListePoints", zones) + image, dessin);
    // n holes of each kind, the list hole offering n choices.
    pages << Page<ExoProblemes>("ExoProblemes",
                                Element("Texte.Exercice", Liste("mot &lt;#&gt; {#}", n, " ") + " [" + Liste("a#", n, "|") + "]"),
                                dessin);
    // The number of answers is fixed by the exercise, so it is the texts that grow: n words in the
    // question and n in each answer. The first answer is marked as right.
    pages << Page<ExoQCM>("ExoQCM",
                          Element("Texte.Question", Liste("question#", n, " "))
                              + Cles("Texte.Reponse", ExoQCM::kRangs, [n](int) { return Liste("oui#", n, " "); })
                              + Element("Flag.ReponseVrai1", "1"),
                          dessin);
    // n different words to rebuild, with no extra keys.
    pages << Page<ExoReconstitution>("ExoReconstitution", Element("Texte.Exercice", Liste("chat#", n, " ")) + image, dessin);
    // n objects, n zones and n objects in the corrected layout, which shows first.
    pages << Page<ExoRegroupeMath>("ExoRegroupeMath",
                                   Element("Texte.ListePoints", Liste("00000|00000|01|0005|M|objet.png", n, kNon) + kNon)
                                       + Element("Texte.ValeursCibles", Liste("0000FF 0010 0 00", n, "|") + "|")
                                       + Element("Texte.ListePointsCorrigé", Liste("00100|00700|objet.png", n, kNon) + kNon)
                                       + Element("Flag.MontrerM", "1") + image,
                                   dessin);
    // n labels, half on each side, all of the same code.
    pages << Page<ExoRelieGraphique>("ExoRelieGraphique",
                                     Element("Texte.ListeVignettes", Liste("00300|00300|4|GA  |fleur#", moitie, kNon) + kNon
                                                                     + Liste("04500|00300|2|DA  |tige#", moitie, kNon) + kNon)
                                         + image,
                                     dessin);
    // One pair a line, the bar parting its two sides; the shared number shows which two go
    // together.
    pages << Page<ExoRelieTexte>("ExoRelieTexte", Element("Texte.Exercice", Liste("le chat#|le chaton#", n, "\n")) + image, dessin);
    // The pattern is built as a temporary QByteArray and passed as a plain pointer. It lives until
    // the whole expression ends and Liste copies what it needs, so nothing dangles.
    pages << Page<ExoSegmente>("ExoSegmente", Element("Texte.Exercice", Liste("Le chat#." + kNon + "Il_dort.", n, " ")) + image,
                               dessin);
    // Each piece holds one word in angle brackets, escaped for the XML, and one in braces, hence n
    // of each kind.
    pages << Page<ExoSouligne>("ExoSouligne",
                               Element("Texte.Exercice", Liste("une &lt;vache#&gt; et un {fermier}", n, " ")) + image, dessin);
    // Two kinds of marks a piece, square brackets and braces, with a name given for each of the
    // two colours. Neither mark needs escaping in XML.
    pages << Page<ExoSurligne>("ExoSurligne",
                               Element("Texte.Exercice", Liste("le [chat#] {dort}", n, " ")) + Element("Texte.DelimiteurBleu", "noms")
                                   + Element("Texte.DelimiteurRouge", "verbes") + image,
                               dessin);
    // Three lists of n: the starting words are parted by spaces, the exact and the possible
    // answers by bars. The same number in each keeps the answers in step with the words.
    pages << Page<ExoTransforme>("ExoTransforme",
                                 Element("Texte.ExerciceDepart", Liste("chat#", n, " ")) + Element("Texte.ExerciceExact", Liste("chats#", n, "|"))
                                     + Element("Texte.ExercicePossible", Liste("chatons#", n, "|")) + image,
                                 dessin);
    // n holes, their n labels to place and n intruders among them.
    pages << Page<ExoTrous>("ExoTrous",
                            Element("Texte.Exercice", Liste("mot &lt;trou#&gt;", n, " ")) + Element("Flag.EtiquettesAGlisser", "1")
                                + Element("Texte.Intrus", Liste("intrus#", n, "|")) + image,
                            dessin);

    // The document reader: a text of n lines to read and an explanation of n paragraphs.
    QByteArray explication = "{\\rtf1\\ansi ";
    // Every paragraph ends with its own \par, so the separator is empty. The last brace closes the
    // group opened by the header above.
    explication += Liste("Paragraphe #.\\par ", n, "") + "}";
    // Written out without Page, whose loader casts to ExoCommun. Here the loader does nothing, and
    // the two text files are added to the shared pictures under the names used in the keys.
    GrandePage document{"ExoDocument",
                        Element("Data.DocumentFichier", "texte.txt") + Element("Data.Explication.Fichier", "explication.rtf")
                            + Element("Data.ImageFichier", "objet.png"),
                        dessin + QList<QPair<QString, QByteArray>>{{QStringLiteral("texte.txt"), Liste("Ligne # du texte.", n, "\r\n")},
                                                                   {QStringLiteral("explication.rtf"), explication}},
                        [] { return new ExoDocument(nullptr); }, [](QDialog*) {}};
    pages << document;
    // Sorted by the bytes of the type name, so the order in which pages are added above has no
    // effect on the result.
    std::sort(pages.begin(), pages.end(), [](const GrandePage& a, const GrandePage& b) { return qstrcmp(a.type, b.type) < 0; });
    return pages;
}
