// Windows metafiles drawn by our own reader.
#include "platform/ImageWmf.h"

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
