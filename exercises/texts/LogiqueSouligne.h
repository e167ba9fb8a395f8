#pragma once
// The underlining exercise without a screen: the words of the marked text and the check in
// runs.
//
// Tags: "S" and the group number for a group to find ("<" ">"), "P" for an acceptable group
// ("[" "]"), "N" for a wrong group ("{" "}"), "Nxx" for a plain word. Groups are numbered over
// the three kinds in text order from 1, two digits at least. A label's group number is the last
// two characters of its tag.
#include "exercises/texts/MotsEnLignes.h"

#include <QSet>
#include <QString>

// Reads the text (CR LF and "¬" are line breaks) followed by a line "---": every blank ends a
// word and adds a gap, inside a group too (each word of a group is a label with the group's
// tag); an opening bracket ends the word and starts a numbered group; any closing bracket ends
// any group. items counts the "<" groups.
QList<ElementMots> MotsSouligne(const QString& texte, int* items = nullptr);

struct MotSouligne {
    enum class Etat { Noir, Vert, Magenta, Rouge };
    QString texte;
    QString tag;
    Etat etat = Etat::Noir;
    bool souligne = false;
    bool barre = false;
};

// One run closed, or the last run's words: the words that changed, and the sounds to play
// once they show.
struct EtapeSouligne {
    QList<int> mots;
    QStringList sons;
};

struct ResultatSouligne {
    int trouves = 0;
    int erreurs = 0;
    QString erreursListe;  // captions each followed by a blank, runs separated by " - "
    QString oublis;
    QString commentaire;
    QList<EtapeSouligne> etapes;
};

// The check: the black words, in order, cut into runs of one group number. A marked "S" word
// turns green and its run is found (a group counts once a page: trouvesPage keeps them), a
// marked "P" word magenta, a marked "N" word red with its mark turned (an underline becomes a
// strike-through, a strike-through with barrer goes); at the closing check (final) an unmarked
// "S" word turns red, struck (and underlined without barrer) and missed. A run closed plays
// "reussi", "possib" and "echec" as it was found, acceptable or wrong (one error per run) and
// adds its comment; the run of the last label is never closed: its wrong words turn red and
// join the error list, nothing more.
ResultatSouligne JugeSouligne(QList<MotSouligne>& mots, bool barrer, bool final, const QString& commentaires,
                              QSet<QString>& trouvesPage);

// The comment on a group: CommentaireGroupe with CR LF " -> " for the closing bracket and the
// verdict of the group's kind ("JUSTE - ", "ACCEPTABLE - ", "FAUX - ").
QString Fn_CommenteSouligne(const QString& commentaires, const QString& expression);
