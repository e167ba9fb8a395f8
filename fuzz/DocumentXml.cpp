// The package XML loader: any bytes as a package's "Lu_Exercice.xml" or "Meta.xml", decoded,
// parsed and walked as the frame walks them, and the result record and report head built
// from them, which the package's text cannot forge.
#include "fuzz/Harnais.h"

#include "core/BilanExercice.h"
#include "core/DocumentXml.h"

#include <QDate>
#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octets = OctetsDe(data, size);
    DecodeTexteXml(octets);

    const QString chemin = EcritFichierHarnais(QStringLiteral("Meta.xml"), octets);
    const DocumentXml document(chemin);
    EXIGE(document.valide() != document.racine().isNull());
    if (document.valide()) {
        TexteXml(document.racine());
        document.selectionne(QStringLiteral("Exercice/Parametres"));
        document.selectionne(QStringLiteral("Lumestra/rdf:RDF"));
        for (const QDomElement& ecran : document.elementsParNom(QStringLiteral("Ecran"))) {
            for (const CleXml& cle : ClesEnfants(ecran)) {
                // Values come without the blanks around them.
                EXIGE(!cle.valeur.startsWith(QLatin1Char(' ')) && !cle.valeur.endsWith(QLatin1Char(' ')));
                EXIGE(!cle.valeur.startsWith(QLatin1Char('\n')) && !cle.valeur.endsWith(QLatin1Char('\n')));
            }
        }
    }

    // The package's text can neither add nor hide a key of the record: one key a line, values
    // without line end, field mark or bracket.
    const QString bilan = BilanInitial(chemin);
    EXIGE(bilan.endsWith(QLatin1String("\r\n")));
    QStringList lignes = bilan.split(QStringLiteral("\r\n"));
    lignes.removeLast();
    for (const QString& ligne : lignes) {
        EXIGE(ligne.startsWith(QLatin1Char('[')) && ligne.count(QLatin1Char('[')) == 1
              && ligne.count(QLatin1Char(']')) == 1);
        EXIGE(!ligne.contains(QLatin1Char('\r')) && !ligne.contains(QLatin1Char('\n'))
              && !ligne.contains(QChar(0x00AC)) && !ligne.contains(QLatin1Char('|')));
    }

    // Nor can it change the report's layout: no group, and no command but the head's own; the
    // text's own braces, backslashes, brackets and other characters stand as RTF escapes.
    QString entete = EnteteRapport(bilan, QDate(2015, 1, 5));
    entete.remove(QRegularExpression(QStringLiteral("\\\\[\\\\{}]|\\\\'[0-9a-f]{2}|\\\\u-?[0-9]+\\?")));
    EXIGE(!entete.contains(QLatin1Char('{')) && !entete.contains(QLatin1Char('}')));
    for (const char* commande : {"\\par ", "\\fs22", "\\fs20", "\\b0 ", "\\b ", "\\i0 ", "\\i "})
        entete.remove(QLatin1String(commande));
    EXIGE(!entete.contains(QLatin1Char('\\')));
    return 0;
}
