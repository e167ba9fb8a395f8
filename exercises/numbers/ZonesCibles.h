#pragma once
// The coloured zones of a grouping page and the judging of where the objects lie, without a
// screen.
//
// DescripteurZoneCible, a fixed-column text (columns from 1): 1-6 the colour as six hexadecimal
// digits in the order blue, green, red ("BBGGRR"), 8-11 the target sum, 13 "1" for the bin,
// 15-16 the number of objects the zone must hold (0 for no count test). Texte.ValeursCibles
// holds the zones each ended by "|": their number is the number of "|".
//
// An object lies in the zone whose colour the picture has under its centre; colours match
// exactly.
#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The colour of a "BBGGRR" text (the platform's colour value written in hexadecimal): "0000FF"
// is pure red, "FF0000" pure blue. The one place where such texts become colours.
QRgb CouleurBBGGRR(const QString& code);

struct DescripteurZoneCible {
    QString code;       // the six characters of its colour, as written
    QRgb couleur = 0;
    int cible = 0;
    bool poubelle = false;
    int nombre = 0;     // 0: no count test
    QString nom;        // the colour's name in messages
};

// The zones of the key, in order, with their names: a code outside the table of names takes
// the name of the zone before it ("" for the first). A target beyond what its four characters
// write in plain digits reads 0 (see ZonesLisibles).
QList<DescripteurZoneCible> ZonesCibles(const QString& valeursCibles);

// True when the target of every zone lies within what its four characters write in plain
// digits, -999 to 9999: a target written with an exponent beyond them ("2e9", "-8e8") is one the
// page can neither show nor judge, and the page is refused.
bool ZonesLisibles(const QString& valeursCibles);

// The bin's colour: the first zone marked "1"; nullopt when there is none (or it is black,
// the value that stands for no bin).
std::optional<QRgb> Fn_RendCouleurPoubelle(const QString& valeursCibles);

// One object as the check sees it: the picture's colour under its centre (none outside the
// picture) and its value.
struct ObjetZone {
    std::optional<QRgb> couleur;
    int valeur = 0;
};

// The sound of one object counted: "echec" over the target; counted aloud, the spoken number of
// the sum's last two digits ("NN.mp3") when it exists, else "reussi"; otherwise "reussi".
struct SonComptage {
    QString prefixe;  // a feedback sound, or "" for the spoken number
    QString nombre;   // the spoken number's file name
};
SonComptage SonDuComptage(qint64 somme, int cible, bool oralement, const std::function<bool(const QString&)>& existe);

// One object counted on screen: the object, the running sum of its zone.
struct Comptage {
    int objet = 0;
    qint64 somme = 0;  // in 64 bits: a sum of values never wraps
    int cible = 0;
};

struct JugementRegroupement {
    int erreurs = 0;
    QString messages;          // each line ended by CR LF
    QList<Comptage> comptages; // the objects counted, in order (only when counting on screen)
    bool justes() const { return erreurs == 0; }
    bool dernierInsuffisant = false;  // the last zone's sum or count is below its own
};

// Judges the zones in order: each zone adds its objects (a zone of the bin's colour adds none) and, with a count
// above 0, tests its count ("trop" / "pas assez" message, one error); once any zone has failed
// (one flag for the whole check) the sum tests of the zones after are skipped; a sum test that
// fails adds its message and one error.
JugementRegroupement JugeRegroupement(const QList<DescripteurZoneCible>& zones, const QList<ObjetZone>& objets,
                                      bool compter);
