#pragma once
// The word-segmentation exercise without a screen: the pupil's text and the answer as model
// strings (line breaks CR LF, fixed spaces U+00A0), the editing rules at the caret, and the two
// walks of the check.
#include <QList>
#include <QString>

inline constexpr QChar kEspaceFixe = QChar(0xA0);

// The answer of a page from Texte.Exercice: "_" becomes a fixed space, "¬" a line break.
QString ReponseSegmente(const QString& texte);
// The pupil's text at the start: the answer without its spaces (fixed spaces stay).
QString TexteDepartSegmente(const QString& reponse);
// The spaces to find.
int ItemsSegmente(const QString& reponse);
// The text without the plain spaces at its ends.
QString RogneEspaces(const QString& texte);

// The index in the model of a position in the box, where a line break is one character.
int IndexModele(const QString& modele, int position);
// The position in the box of an index of the model.
int PositionBoite(const QString& modele, int index);

// What a click at the caret c does: nothing at the start of the text or beside a fixed space;
// else it removes the space before the caret, or else the one after it, or else inserts one.
enum class EditionClic { Rien, RetireAvant, RetireApres, Insere };
EditionClic ClicSegmente(const QString& texte, int c);
// Keys at the caret c: Space only away from the start and from any space; Backspace only after
// a space; Delete only before a space.
bool EspaceAccepte(const QString& texte, int c);
bool RetourAccepte(const QString& texte, int c);
bool SupprAccepte(const QString& texte, int c);

// One mark of a walk: what the box shows while its sound plays.
struct EtapeSegmente {
    QString affiche;
    QString son;  // "reussi" or "echec"
};

struct ResultatSegmente {
    QString eleve;     // the pupil's text afterwards
    QString reponse;   // the answer afterwards (right spaces fixed)
    int trouves = 0;
    int erreurs = 0;
    bool differences = false;
    QList<EtapeSegmente> etapes;
};

// The check with retry on trimmed texts: a right space flashes "_" and is fixed in both texts, a
// wrong one flashes "¤" and goes; a missing space changes nothing.
ResultatSegmente VerifieSegmente(const QString& eleve, const QString& reponse);
// The closing check: as above, and a missing space flashes "¤" and is put in as a plain space.
ResultatSegmente VerifieSegmenteFinale(const QString& eleve, const QString& reponse);
