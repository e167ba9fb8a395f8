/*
 * Checks the Windows-1252 codec byte by byte, then on known characters, then on characters the
 * code page lacks, which become "?" in a text and -1 when asked for singly.
 */
#include "platform/Codec1252.h"

#include "support/Soutien.h"

TEST(Codec1252, EveryByteSurvivesARoundTrip)
{
    QByteArray octets;
    for (int b = 0; b < 256; ++b)
        octets.append(static_cast<char>(b));
    // This includes bytes such as 0x81, to which Windows-1252 assigns no character: they too must
    // come back unchanged.
    const QString texte = DecodeWindows1252(octets);
    ASSERT_EQ(texte.size(), 256);
    EXPECT_EQ(EncodeWindows1252(texte), octets);
}

TEST(Codec1252, TheWindowsRangeMapsToItsCharacters)
{
    struct Cas { unsigned char octet; char16_t caractere; };
    const Cas cas[] = {
        {0x80, u'€'}, {0x85, u'…'}, {0x92, u'’'}, {0x9C, u'œ'}, {0x8C, u'Œ'},
        {0xAC, u'¬'}, {0xE9, u'é'}, {0xFF, u'ÿ'}, {0x41, u'A'},
    };
    for (const Cas& c : cas) {
        const QByteArray un(1, static_cast<char>(c.octet));
        EXPECT_EQ(DecodeWindows1252(un), QString(QChar(c.caractere))) << int(c.octet);
        EXPECT_EQ(EncodeWindows1252(QString(QChar(c.caractere))), un) << int(c.octet);
        EXPECT_EQ(CodeWindows1252(QChar(c.caractere)), c.octet);
    }
}

TEST(Codec1252, CharactersOutsideTheCodePageBecomeAQuestionMark)
{
    // U+0080 is a control character, while byte 0x80 is the euro sign, so copying its value would
    // change its meaning.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("a\u0080b\u4E2Dc")), QByteArray("a?b?c"));
    EXPECT_EQ(CodeWindows1252(QChar(0x4E2D)), -1);
}
