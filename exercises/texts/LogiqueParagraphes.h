#pragma once
// The paragraph reordering page without a screen: the paragraphs of the text, which paragraph
// stands in which place, the shuffle, the moves and the checks.
#include <QList>
#include <QString>
#include <QStringList>

// The paragraphs of the text: separated by blank lines (a run of blank lines counts as one),
// the text trimmed first so that blank lines at its ends make no paragraph. An empty text gives
// one empty paragraph. Line breaks inside a paragraph are kept.
QStringList PrepareParagraphes(const QString& texte);

// What a check found.
struct ControleParagraphes {
    int trouves = 0;       // the leading run of paragraphs in place
    QList<int> nouveaux;   // paragraphs accepted by this check (one "reussi" each)
    int erreur = -1;       // the first paragraph out of place, -1 when none
};

class OrdreParagraphes {
public:
    // n paragraphs, each in its own place.
    explicit OrdreParagraphes(int n = 0);

    // The shuffle: for each even place i, paragraph i and paragraph ordre[i] exchange places.
    void Melange(const QList<int>& ordre);
    // The paragraphs standing in places index and index - 1 exchange places. False when the
    // move is not allowed (no such place, or the upper paragraph was accepted).
    bool Monte(int index);
    // The check: the leading run in place is accepted.
    ControleParagraphes Verifie();
    // The give-up: the leading run accepted, every paragraph put in its place.
    ControleParagraphes Donne();

    int Nombre() const { return static_cast<int>(places_.size()); }
    int Place(int paragraphe) const { return places_[paragraphe]; }
    int ParagrapheEn(int place) const { return static_cast<int>(places_.indexOf(place)); }
    bool Accepte(int paragraphe) const { return acceptes_[paragraphe]; }
    // The move button of that place is disabled: the paragraph above it was accepted.
    bool MonteeBloquee(int place) const { return place < 1 || acceptes_[place - 1]; }

private:
    QList<int> places_;     // place of each paragraph
    QList<bool> acceptes_;  // accepted (green)
};
