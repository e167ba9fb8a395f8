// Windows metafiles drawn by our own reader.
#include "platform/ImageWmf.h"
#include "support/Soutien.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ESSAI_FUITES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ESSAI_FUITES 1
#endif
#if defined(ESSAI_FUITES)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

void Mot(QByteArray& o, int v)
{
    const quint16 w = quint16(v);
    o.append(char(w & 0xFF)).append(char(w >> 8));
}

void Double(QByteArray& o, quint32 v)
{
    Mot(o, int(v & 0xFFFF));
    Mot(o, int(v >> 16));
}

// A placeable metafile of 100 x 50 units at 96 units an inch: a red rectangle over it all.
QByteArray RectangleRouge()
{
    QByteArray enregistrements;
    const auto enregistre = [&](int fonction, std::initializer_list<int> parametres) {
        Double(enregistrements, quint32(3 + parametres.size()));
        Mot(enregistrements, fonction);
        for (int p : parametres)
            Mot(enregistrements, p);
    };
    enregistre(0x020B, {0, 0});              // window origin
    enregistre(0x020C, {50, 100});           // window extent
    enregistre(0x02FC, {0, 0x00FF, 0, 0});   // a solid brush, red (0x000000FF)
    enregistre(0x012D, {0});                 // selected
    enregistre(0x041B, {50, 100, 0, 0});     // rectangle: bottom, right, top, left
    enregistre(0x0000, {});                  // end

    QByteArray placable;
    Double(placable, 0x9AC6CDD7);
    for (int v : {0, 0, 0, 100, 50, 96, 0, 0})
        Mot(placable, v);
    quint16 somme = 0;
    for (int i = 0; i < 20; i += 2)
        somme ^= qFromLittleEndian<quint16>(placable.constData() + i);
    Mot(placable, somme);

    QByteArray entete;
    for (int v : {1, 9, 0x0300})
        Mot(entete, v);
    Double(entete, quint32(9 + enregistrements.size() / 2));
    Mot(entete, 1);
    Double(entete, 7);
    Mot(entete, 0);
    return placable + entete + enregistrements;
}

} // namespace

TEST(ImageWmf, AMetafileIsDrawnAtItsNaturalSize)
{
    const QImage image = LitMetafichier(RectangleRouge());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(QColor(image.pixel(50, 25)), QColor(Qt::red));
}

TEST(ImageWmf, OtherBytesAreNoMetafile)
{
    EXPECT_FALSE(EstMetafichier("GIF89a and some more bytes here"));
    EXPECT_TRUE(LitMetafichier("GIF89a and some more bytes here").isNull());
    QByteArray tronque = RectangleRouge().left(30);
    EXPECT_TRUE(EstMetafichier(tronque));
    EXPECT_TRUE(LitMetafichier(tronque).isNull());
}

// Every metafile drawn gives back all the memory that drawing it took: under the sanitizers the
// leak checker finds nothing lost, elsewhere the heap does not grow with the pictures drawn.
TEST(ImageWmf, DrawingLeavesNoMemoryBehind)
{
    const QByteArray metafichier = RectangleRouge();
    const auto dessine = [&metafichier](int fois) {
        for (int i = 0; i < fois; ++i)
            ASSERT_FALSE(LitMetafichier(metafichier).isNull());
    };
    dessine(5);
#if defined(ESSAI_FUITES)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#else
    // 200 pictures of 100 x 50: 5 MB and more were they kept.
    const size_t avant = mallinfo2().uordblks;
    dessine(200);
    EXPECT_LT(mallinfo2().uordblks, avant + 1024 * 1024);
#endif
}

// Fields that libwmf trusts, stated beyond what the file holds: refused before libwmf sees them,
// the picture left null as a missing one. In RectangleRouge: the placeable header's units per inch
// at 14; the standard header at 22 (its size in words at 24, the metafile's size in words at 28,
// the objects at 32, the largest record at 34); the records from 40 (the window extent at 50, the
// rectangle at 82, 7 words, the end record at 96).
TEST(ImageWmf, AMetafileWhoseFieldsOverrunItsBytesIsRefusedBeforeLibwmfReadsIt)
{
    const QByteArray bon = RectangleRouge();
    ASSERT_EQ(bon.size(), 102);
    QByteArray sansFin = AvecChamp32(bon.left(96), 28, 37);
    // The standard header alone, then a record and the end record, with a largest record of
    // 2,035,548,160 words: libwmf asked for 4 GB.
    QByteArray immense = bon.mid(22, 18) + bon.mid(50, 10) + bon.mid(96, 6);
    immense = AvecChamp32(AvecChamp32(immense, 6, 17), 12, 2035548160);
    struct Cas { const char* nom; QByteArray octets; };
    const Cas cas[] = {
        // The largest record.
        {"largest record of 2,035,548,160 words, no placeable header", immense},
        {"largest record of 2,035,548,160 words", AvecChamp32(bon, 34, 2035548160)},
        {"largest record of 0 words", AvecChamp32(bon, 34, 0)},
        {"largest record beyond the metafile's words", AvecChamp32(bon, 34, 32)},
        {"a record larger than the largest", AvecChamp32(bon, 34, 5)},
        // The metafile's size and its header.
        {"metafile size beyond the file", AvecChamp32(bon, 28, 41)},
        {"metafile size of 2^32 - 1 words", AvecChamp32(bon, 28, 0xFFFFFFFF)},
        {"metafile size below a header and an end", AvecChamp32(bon, 28, 11)},
        {"header of 10 words", AvecChamp16(bon, 24, 10)},
        {"65535 objects", AvecChamp16(bon, 32, 65535)},
        {"more objects than records", AvecChamp16(bon, 32, 7)},
        {"placeable header with 0 units per inch", AvecChamp16(bon, 14, 0)},
        {"headers cut", bon.left(30)},
        // The records.
        {"a record of 0 words", AvecChamp32(bon, 50, 0)},
        {"a record of 2 words", AvecChamp32(bon, 50, 2)},
        {"a record beyond the file", AvecChamp32(AvecChamp32(bon, 34, 31), 82, 31)},
        {"no end record", sansFin},
    };
    for (const Cas& c : cas) {
        EXPECT_FALSE(RefusMetafichier(c.octets).isEmpty()) << c.nom;
        EXPECT_TRUE(LitMetafichier(c.octets).isNull()) << c.nom;
    }
    // The good one, with and without its placeable header, passes.
    EXPECT_EQ(RefusMetafichier(bon), QString());
    EXPECT_EQ(RefusMetafichier(bon.mid(22)), QString());
    EXPECT_FALSE(LitMetafichier(bon).isNull());
}
