// Metafile pictures: recognised by their first bytes, drawn by libwmf at 96 dots an inch.
#include "core/Images.h"
#include "platform/ImageWmf.h"
#include "support/Soutien.h"

#include <QtEndian>

namespace {

void Mot(QByteArray& octets, quint16 mot)
{
    octets.append(static_cast<char>(mot & 0xFF)).append(static_cast<char>(mot >> 8));
}

void Record(QByteArray& octets, quint16 fonction, std::initializer_list<quint16> parametres)
{
    const quint32 taille = 3 + static_cast<quint32>(parametres.size());
    Mot(octets, taille & 0xFFFF);
    Mot(octets, taille >> 16);
    Mot(octets, fonction);
    for (const quint16 p : parametres)
        Mot(octets, p);
}

// A placeable metafile of 1 x 0.5 inch (96 x 48 units of 96 an inch) filled with one red rectangle.
QByteArray MetafileRouge()
{
    QByteArray corps;
    Record(corps, 0x020B, {0, 0});                // SetWindowOrg
    Record(corps, 0x020C, {48, 96});              // SetWindowExt (y, x)
    Record(corps, 0x02FC, {0, 0x00FF, 0x0000, 0});  // CreateBrushIndirect: solid, red
    Record(corps, 0x012D, {0});                   // SelectObject
    Record(corps, 0x01FA, {5, 0, 0, 0, 0});       // CreatePenIndirect: no pen
    Record(corps, 0x012D, {1});
    Record(corps, 0x041B, {48, 96, 0, 0});        // Rectangle (bottom, right, top, left)
    Record(corps, 0x0000, {});                    // end
    QByteArray entete;
    Mot(entete, 1);
    Mot(entete, 9);
    Mot(entete, 0x0300);
    const quint32 mots = static_cast<quint32>((18 + corps.size()) / 2);
    Mot(entete, mots & 0xFFFF);
    Mot(entete, mots >> 16);
    Mot(entete, 2);  // objects
    Mot(entete, 8);  // largest record
    Mot(entete, 0);
    Mot(entete, 0);
    QByteArray placable;
    for (const quint16 mot : {quint16(0xCDD7), quint16(0x9AC6), quint16(0), quint16(0), quint16(0), quint16(96),
                              quint16(48), quint16(96), quint16(0), quint16(0)})
        Mot(placable, mot);
    quint16 somme = 0;
    for (int i = 0; i < placable.size(); i += 2)
        somme ^= qFromLittleEndian<quint16>(placable.constData() + i);
    Mot(placable, somme);
    return placable + entete + corps;
}

} // namespace

TEST(ImageWmf, RecognisesMetafilesByTheirFirstBytes)
{
    struct Cas {
        const char* nom;
        QByteArray debut;
        bool wmf;
    } cas[] = {
        {"placeable", QByteArray::fromHex("d7cdc69a0000"), true},
        {"plain, in memory", QByteArray::fromHex("010009000003"), true},
        {"plain, on disk", QByteArray::fromHex("020009000003"), true},
        {"png", QByteArray::fromHex("89504e470d0a"), false},
        {"too short", QByteArray::fromHex("d7cdc6"), false},
        {"wrong header size", QByteArray::fromHex("010008000003"), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstImageWmf(c.debut), c.wmf) << c.nom;
}

TEST(ImageWmf, TheLoaderDrawsAMetafileAtItsSize)
{
    DossierTest d;
    d.ecrit(QStringLiteral("Dessin.WMF"), MetafileRouge());
    const QImage image = ChargeImage(d.fichier(QStringLiteral("dessin.wmf")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(96, 48));
    EXPECT_EQ(image.pixelColor(48, 24), QColor(Qt::red));
    EXPECT_TRUE(LitImageWmf(MetafileRouge().left(40)).isNull());
    EXPECT_TRUE(LitImageWmf("not a metafile").isNull());
}
