#pragma once
// A sorted list of texts used as a buffer: emptied, filled, then read back in order.
//
// The order is the one of a sorted list box of the original platform: letter case ignored,
// accents next to their letter, punctuation such as "_" before digits and letters.
#include <QString>
#include <QStringList>

class ListeTriee {
public:
    void Vide() { elements_.clear(); trie_ = true; }
    void Ajoute(const QString& element);
    int Nombre() const { return static_cast<int>(elements_.size()); }
    // The elements in sorted order; equal elements keep the order they were added in.
    const QStringList& Elements() const;
    const QString& Element(int index) const { return Elements().at(index); }

    // The comparison of the sort: negative, 0 or positive.
    static int Compare(const QString& a, const QString& b);

private:
    mutable QStringList elements_;
    mutable bool trie_ = true;
};
