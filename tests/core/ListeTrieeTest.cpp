/*
 * Adds words in mixed order and expects punctuation, then digits, then letters, with case and
 * accents set aside: "élan" falls between "Ecole" and "zebre", while "A" and "a" both stay.
 */
#include "core/ListeTriee.h"

#include "support/Soutien.h"

TEST(ListeTriee, SortsIgnoringCaseWithPunctuationFirst)
{
    ListeTriee liste;
    for (const char* s : {"b", "Zoé", "_x", "élan", "A", "zebre", "10", "a", "Ecole"})
        liste.Ajoute(QString::fromUtf8(s));
    EXPECT_EQ(liste.Elements(), (QStringList{QStringLiteral("_x"), QStringLiteral("10"), QStringLiteral("A"),
                                             QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Ecole"),
                                             QStringLiteral("élan"), QStringLiteral("zebre"), QStringLiteral("Zoé")}));
    liste.Vide();
    EXPECT_EQ(liste.Nombre(), 0);
}
