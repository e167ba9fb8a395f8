/*
 * Puts off sorting until the list is read: Ajoute only marks the order as stale, and the next
 * Elements call sorts once, in place, which is why a const method changes the members.
 */
#include "core/ListeTriee.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

const QCollator& Collateur()
{
    // The locale is fixed, so the order does not follow the machine's language.
    static const QCollator collateur = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collateur;
}

} // namespace

int ListeTriee::Compare(const QString& a, const QString& b)
{
    return Collateur().compare(a, b);
}

void ListeTriee::Ajoute(const QString& element)
{
    elements_.append(element);
    trie_ = false;
}

const QStringList& ListeTriee::Elements() const
{
    if (!trie_) {
        std::stable_sort(elements_.begin(), elements_.end(),
                         [](const QString& a, const QString& b) { return Compare(a, b) < 0; });
        trie_ = true;
    }
    return elements_;
}
