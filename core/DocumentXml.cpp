#include "core/DocumentXml.h"

#include "core/FicGestionFichiers.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The encoding named by the XML declaration at the start of the bytes, lower case; "" when none.
QByteArray EncodageDeclare(const QByteArray& octets)
{
    if (!octets.startsWith("<?xml"))
        return {};
    const qsizetype fin = octets.indexOf("?>");
    if (fin < 0)
        return {};
    static const QRegularExpression motif(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch m = motif.match(QString::fromLatin1(octets.left(fin)));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

bool EstWindows1252(const QByteArray& encodage)
{
    // Latin-1 and ASCII declarations are read as Windows-1252, which agrees with both on every
    // character they define and gives the 0x80-0x9F bytes ("œ", "’", "€") their usual meaning.
    static const QByteArray noms[] = {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1",
                                      "latin1", "latin-1", "l1", "us-ascii", "ascii"};
    for (const QByteArray& n : noms)
        if (encodage == n)
            return true;
    return false;
}

// The bytes as UTF-8; false when they are not valid UTF-8.
bool DecodeUtf8Strict(const QByteArray& octets, QString& texte)
{
    QStringDecoder decodeur(QStringConverter::Utf8);
    texte = decodeur(octets);
    return !decodeur.hasError();
}

} // namespace

QString DecodeTexteXml(const QByteArray& octets)
{
    QString texte;
    if (octets.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8)(octets.mid(3));
    if (octets.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(octets.mid(2));
    if (octets.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(octets.mid(2));

    const QByteArray encodage = EncodageDeclare(octets);
    if (EstWindows1252(encodage))
        return DecodeWindows1252(octets);
    if (!encodage.isEmpty() && encodage != "utf-8" && encodage != "utf8") {
        QStringDecoder decodeur(encodage.constData());
        if (decodeur.isValid())
            return decodeur(octets);
    }
    // Declared UTF-8, an unknown name or no declaration: UTF-8 when the bytes are valid UTF-8.
    if (DecodeUtf8Strict(octets, texte))
        return texte;
    return DecodeWindows1252(octets);
}

DocumentXml::DocumentXml(const QString& chemin)
{
    if (!FichierExiste(chemin))
        return;
    QFile fichier(ResoutSansCasse(chemin));
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    // Parsed from decoded text, the declaration's encoding is not applied a second time; without
    // namespace processing a prefixed name such as "rdf:RDF" is an element name like any other.
    valide_ = dom_.setContent(DecodeTexteXml(fichier.readAll()), false);
}

QDomElement DocumentXml::racine() const
{
    return valide_ ? dom_.documentElement() : QDomElement();
}

QDomElement DocumentXml::selectionne(const QString& chemin) const
{
    const QStringList etapes = chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QDomElement courant = racine();
    if (etapes.isEmpty() || courant.tagName() != etapes.first())
        return {};
    for (qsizetype i = 1; i < etapes.size() && !courant.isNull(); ++i)
        courant = courant.firstChildElement(etapes[i]);
    return courant;
}

QList<QDomElement> DocumentXml::elementsParNom(const QString& nom) const
{
    QList<QDomElement> elements;
    if (!valide_)
        return elements;
    const QDomNodeList noeuds = dom_.elementsByTagName(nom);
    elements.reserve(noeuds.size());
    for (int i = 0; i < noeuds.size(); ++i)
        elements.append(noeuds.at(i).toElement());
    return elements;
}

QString TexteXml(const QDomElement& element)
{
    const QString texte = element.text();
    const auto blanc = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && blanc(texte[debut]))
        ++debut;
    while (fin > debut && blanc(texte[fin - 1]))
        --fin;
    return texte.mid(debut, fin - debut);
}

QList<CleXml> ClesEnfants(const QDomElement& parent)
{
    QList<CleXml> cles;
    QHash<QString, QString> premiers;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString nom = e.tagName();
        auto it = premiers.constFind(nom);
        if (it == premiers.constEnd())
            it = premiers.insert(nom, TexteXml(e));
        cles.append({nom, it.value()});
    }
    return cles;
}
