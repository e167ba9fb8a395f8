#pragma once
// Lines between labels on a picture (ExoRelieGraphique), apart from the window: the link codes,
// the link rule, the lines the pupil draws and removes, and their judgement.
//
// Each label has a kind ("G" left-hand, "D" right-hand, "T" transparent, "I" intruder, or another
// letter) and up to three link codes. Two labels belong together when their codes share a
// character at the same position, and a "G" or "D" label only with one of the other side. The
// rule is read with the label listed first as its first label, whatever the order in which the
// pupil clicked the two: the right lines are then exactly the links counted to find.
#include <QPointF>
#include <QtGlobal>
#include <QString>

#include <utility>
#include <vector>

// True when some position holds the same character in a, trimmed of its spaces at both ends,
// and in b, cut or padded with spaces on the right to that length (a space matches a space);
// false when the trimmed a is empty.
bool Fn_IsUnElémentCommun(const QString& a, const QString& b);

// A label as the rule reads it.
struct EtiquetteLien {
    QChar genre;     // the kind, upper case
    QString codes;   // the link codes, upper case
    QPointF centre;  // its centre on the picture, twips
};

// The link rule with x first.
bool RegleLien(const EtiquetteLien& x, const EtiquetteLien& y);

// The pairs i < j of labels that the rule links, i first, in list order.
std::vector<std::pair<int, int>> PairesLiees(const std::vector<EtiquetteLien>& etiquettes);
// The number of pairs i < j of labels that the rule links, i first (counted, not listed).
qint64 Fn_ATrouver(const std::vector<EtiquetteLien>& etiquettes);

// The most labels a page holds, and the most links: a solution of more lines than that is
// neither drawn nor judged in the time a pupil waits (the page is refused).
constexpr int kEtiquettesLienMaxi = 2000;
constexpr qint64 kLiensMaxi = 1000000;

// The look of a line: not judged yet (the page's colour, 2 pixels), right (green, 3 pixels) or
// wrong (red, 1 pixel, dotted).
enum class EtatSegment { NonJuge, Juste, Faux };

// A line from the centre of one label to the centre of another, in the order it was drawn.
struct Segment {
    int de = 0;
    int a = 0;
    EtatSegment etat = EtatSegment::NonJuge;
};

class ModeleRelie {
public:
    // A new page: its labels, no line, no selection; the number to find.
    void FixePage(std::vector<EtiquetteLien> etiquettes);

    // What a click on a label did.
    enum class Clic {
        Choisie,  // the label is now selected
        Lachee,   // the selected label was clicked again: no selection
        Tracee,   // a line was drawn from the selected label to this one (the last line)
        Retiree,  // the line that joined them, not judged yet, was removed
        Refusee,  // a judged line joins them: it stays
    };
    Clic ClicEtiquette(int index);
    int Selection() const { return selection_; }

    // The index of the first line that runs between the centres of a and b, either way; -1 none.
    int fn_IndiceExisteSegment(int a, int b) const;
    // Judges a line not judged yet: right adds one found, wrong one error. Returns whether right.
    bool JugeSegment(int index);
    // Replaces every line by the lines of the solution, not judged, in list order.
    void AfficheCorrigé();
    void VideSegments() { segments_.clear(); }

    const std::vector<EtiquetteLien>& Etiquettes() const { return etiquettes_; }
    const std::vector<Segment>& Segments() const { return segments_; }

    int aTrouver = 0;
    int trouves = 0;
    int erreurs = 0;

private:
    std::vector<EtiquetteLien> etiquettes_;
    std::vector<Segment> segments_;
    int selection_ = -1;
};
