#include "platform/ImageWmf.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QtEndian>

namespace {

constexpr unsigned kCotéMaximal = 8000;

// Destroys the player however the drawing ends.
struct Lecteur {
    wmfAPI* api = nullptr;
    ~Lecteur()
    {
        if (api)
            wmf_api_destroy(api);
    }
};

} // namespace

bool EstImageWmf(const QByteArray& debut)
{
    if (debut.size() < 6)
        return false;
    const auto* octets = reinterpret_cast<const uchar*>(debut.constData());
    if (qFromLittleEndian<quint32>(octets) == 0x9AC6CDD7u)
        return true;
    const quint16 type = qFromLittleEndian<quint16>(octets);
    return (type == 1 || type == 2) && qFromLittleEndian<quint16>(octets + 2) == 9;
}

QImage LitImageWmf(const QByteArray& donnees)
{
    if (!EstImageWmf(donnees))
        return QImage();
    Lecteur lecteur;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long drapeaux = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&lecteur.api, drapeaux, &options) != wmf_E_None)
        return QImage();
    // libwmf reads the buffer without changing it; its interface only lacks the const.
    QByteArray copie = donnees;
    if (wmf_mem_open(lecteur.api, reinterpret_cast<unsigned char*>(copie.data()), copie.size()) != wmf_E_None)
        return QImage();
    wmfD_Rect cadre{};
    if (wmf_scan(lecteur.api, 0, &cadre) != wmf_E_None)
        return QImage();
    unsigned largeur = 0, hauteur = 0;
    if (wmf_display_size(lecteur.api, &largeur, &hauteur, 96, 96) != wmf_E_None || largeur == 0 || hauteur == 0
        || largeur > kCotéMaximal || hauteur > kCotéMaximal)
        return QImage();
    wmf_gd_t* dessin = WMF_GD_GetData(lecteur.api);
    dessin->type = wmf_gd_image;
    dessin->width = largeur;
    dessin->height = hauteur;
    dessin->bbox = cadre;
    if (wmf_play(lecteur.api, 0, &cadre) != wmf_E_None || !dessin->gd_image)
        return QImage();
    const int* points = wmf_gd_image_pixels(dessin->gd_image);
    if (!points)
        return QImage();
    QImage image(static_cast<int>(largeur), static_cast<int>(hauteur), QImage::Format_ARGB32);
    for (unsigned y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (unsigned x = 0; x < largeur; ++x) {
            // A true-colour point holds 7 bits of transparency (0 opaque, 127 clear) above red,
            // green and blue.
            const unsigned point = static_cast<unsigned>(points[y * largeur + x]);
            const int transparence = static_cast<int>((point >> 24) & 0x7F);
            ligne[x] = qRgba(static_cast<int>((point >> 16) & 0xFF), static_cast<int>((point >> 8) & 0xFF),
                             static_cast<int>(point & 0xFF), 255 - transparence * 255 / 127);
        }
    }
    return image;
}
