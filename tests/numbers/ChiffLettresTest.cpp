/*
 * Checks the conversion of a number, given as text with a decimal comma, into French words.
 * Expected strings are compared whole, so the hyphens and the trailing space count as much as the
 * words. A number past the limit gives an empty string and a message instead.
 */
#include "exercises/numbers/ChiffLettres.h"

#include "support/Soutien.h"

TEST(ChiffLettres, NumbersAreWrittenInHyphenatedWordsWithOneTrailingSpace)
{
    struct Cas { const char* nombre; const char* mots; };
    // Leading zeros of the decimals vanish, so "3,05" and "3,5" both end in "cinq", and decimals
    // worth zero drop the " et " part, as "7,0" shows.
    const Cas cas[] = {
        // units, tens and their agreements
        {"0", "zéro "}, {"1", "un "}, {"16", "seize "}, {"17", "dix-sept "}, {"21", "vingt-et-un "},
        {"70", "soixante-dix "}, {"71", "soixante-et-onze "}, {"77", "soixante-dix-sept "},
        {"80", "quatre-vingts "}, {"81", "quatre-vingt-un "}, {"91", "quatre-vingt-onze "},
        {"99", "quatre-vingt-dix-neuf "},
        // hundreds
        {"101", "cent-un "}, {"200", "deux-cents "}, {"201", "deux-cent-un "},
        // thousands: "mille" never takes "un" nor "s", "cents" and "vingts" drop their "s" before it
        {"1000", "mille "}, {"1001", "mille-un "}, {"2345", "deux-mille-trois-cent-quarante-cinq "},
        {"21000", "vingt-et-un-mille "}, {"80000", "quatre-vingt-mille "}, {"150000", "cent-cinquante-mille "},
        {"200000", "deux-cent-mille "},
        // millions and milliards
        {"1000000", "un-million "}, {"1000001", "un-million-un "}, {"200000000", "deux-cents-millions "},
        {"2000000000", "deux-milliards "},
        {"999999999999", "neuf-cent-quatre-vingt-dix-neuf-milliards-neuf-cent-quatre-vingt-dix-neuf-millions-"
                         "neuf-cent-quatre-vingt-dix-neuf-mille-neuf-cent-quatre-vingt-dix-neuf "},
        // decimals: read as a whole number, trimmed, after " et "
        {"12,5", "douze et cinq "}, {"3,05", "trois et cinq "}, {"3,5", "trois et cinq "}, {"7,0", "sept "},
        {"0,21", "zéro et vingt-et-un "}, {"1,2001", "un et deux un "},
        // not a number
        {"abc", "zéro "},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ConvertitEnLettres(T(c.nombre)), T(c.mots)) << c.nombre;
}

TEST(ChiffLettres, ANumberAboveTheLargestShowsAMessageAndGivesNothing)
{
    // The recorder must exist before the conversion, so that the message raised there lands in its
    // list.
    EnregistreurMessages messages;
    // One more than 999999999999, the largest number converted in the table above.
    EXPECT_EQ(ConvertitEnLettres(T("1000000000000")), QString());
    // An assertion that stops the test, because the lines below index the first message.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, T("Nombre supérieur à 999.999.999.999,99"));
    EXPECT_EQ(messages.messages[0].titre, T("ERREUR"));
    EXPECT_EQ(messages.messages[0].icone, IconeMessage::Information);
}
