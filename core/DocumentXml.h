#pragma once
// XML documents of the exercise packages ("Lu_Exercice.xml", "Meta.xml"), read with Qt's DOM.
//
// The bytes are decoded here, not by the parser: by the encoding the file declares, else as
// UTF-8 when they are valid UTF-8, else as Windows-1252. No DTD and no external entity is ever
// fetched; line ends inside values come back as LF, as XML requires. A document is read whole
// when it is opened and lives only as long as the object.
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

// The text of an XML file's bytes, decoded as described above.
QString DecodeTexteXml(const QByteArray& octets);

class DocumentXml {
public:
    // Reads and parses the file (its name looked up ignoring letter case when missing as
    // written). A missing, unreadable or malformed file gives a document that is not valide().
    explicit DocumentXml(const QString& chemin);

    bool valide() const { return valide_; }

    // The root element; null when the document is not valid.
    QDomElement racine() const;

    // The element at the path of element names separated by "/" from the document, the first
    // of its name at each step (QDomElement::firstChildElement) ("Exercice/Parametres": the root when it is named "Exercice",
    // then its first child element "Parametres"); null when a step is missing.
    QDomElement selectionne(const QString& chemin) const;

    // Every element of that name, at any depth, in document order.
    QList<QDomElement> elementsParNom(const QString& nom) const;

private:
    QDomDocument dom_;
    bool valide_ = false;
};

// The text of an element: the text of everything inside it, entities decoded, with the blanks
// (space, tab, CR, LF) at both ends removed.
QString TexteXml(const QDomElement& element);

// A child element read as a key: its name and its value.
struct CleXml {
    QString nom;
    QString valeur;
};

// The child elements of an element, in document order, each as its name and the text of the
// first child element bearing that name: a name given twice yields the first one's text twice.
// Text, comments and processing instructions between the children are passed over.
QList<CleXml> ClesEnfants(const QDomElement& parent);
