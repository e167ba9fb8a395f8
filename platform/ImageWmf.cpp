#include "platform/ImageWmf.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QtEndian>

#include <algorithm>

namespace {
constexpr quint32 kClePlacable = 0x9AC6CDD7;
constexpr int kCoteMax = 2000;
// Bytes of the placeable header and of the standard header.
constexpr qsizetype kTaillePlacable = 22;
constexpr qsizetype kTailleEntete = 18;
// The smallest record: its size (2 words) and its function (1 word).
constexpr quint32 kMotsEnregistrementMin = 3;

// The picture that libwmf encodes as it ends its drawing, into a buffer of ours: the library then
// destroys its own drawing buffer, which it would otherwise hand over without a way to free it.
int RecoitPng(void* contexte, char* octets, int longueur)
{
    static_cast<QByteArray*>(contexte)->append(octets, longueur);
    return longueur;
}

} // namespace

bool EstMetafichier(const QByteArray& octets)
{
    if (octets.size() < 18)
        return false;
    const auto* d = reinterpret_cast<const uchar*>(octets.constData());
    if (qFromLittleEndian<quint32>(d) == kClePlacable)
        return true;
    // The standard header: in memory (1) or on disk (2), 9 words long, version 0x0100 or 0x0300.
    const quint16 genre = qFromLittleEndian<quint16>(d);
    const quint16 entete = qFromLittleEndian<quint16>(d + 2);
    const quint16 version = qFromLittleEndian<quint16>(d + 4);
    return (genre == 1 || genre == 2) && entete == 9 && (version == 0x0100 || version == 0x0300);
}

QString RefusMetafichier(const QByteArray& octets)
{
    if (!EstMetafichier(octets))
        return QStringLiteral("pas un métafichier");
    const auto* d = reinterpret_cast<const uchar*>(octets.constData());
    const qsizetype taille = octets.size();
    qsizetype debut = 0;
    if (qFromLittleEndian<quint32>(d) == kClePlacable) {
        if (taille < kTaillePlacable + kTailleEntete)
            return QStringLiteral("en-têtes tronqués");
        if (qFromLittleEndian<quint16>(d + 14) == 0)
            return QStringLiteral("0 unité par pouce");
        debut = kTaillePlacable;
    }
    const uchar* e = d + debut;
    const quint16 genre = qFromLittleEndian<quint16>(e);
    const quint16 motsEntete = qFromLittleEndian<quint16>(e + 2);
    const quint16 version = qFromLittleEndian<quint16>(e + 4);
    const quint32 motsFichier = qFromLittleEndian<quint32>(e + 6);
    const quint16 objets = qFromLittleEndian<quint16>(e + 10);
    const quint32 motsEnregistrementMax = qFromLittleEndian<quint32>(e + 12);
    const qint64 motsPresents = (taille - debut) / 2;
    if ((genre != 1 && genre != 2) || motsEntete != 9 || (version != 0x0100 && version != 0x0300))
        return QStringLiteral("en-tête inconnu");
    if (motsFichier < 9 + kMotsEnregistrementMin || motsFichier > motsPresents)
        return QStringLiteral("%1 mots annoncés pour %2").arg(motsFichier).arg(motsPresents);
    if (motsEnregistrementMax < kMotsEnregistrementMin || motsEnregistrementMax > motsFichier - 9)
        return QStringLiteral("plus grand enregistrement de %1 mots pour %2").arg(motsEnregistrementMax).arg(motsFichier);

    // The records, up to the end record (function 0).
    qint64 enregistrements = 0;
    for (qsizetype position = debut + kTailleEntete;;) {
        if (position + 6 > taille)
            return QStringLiteral("pas d'enregistrement de fin");
        const quint32 mots = qFromLittleEndian<quint32>(d + position);
        const quint16 fonction = qFromLittleEndian<quint16>(d + position + 4);
        if (mots < kMotsEnregistrementMin || mots > motsEnregistrementMax || mots > quint64(taille - position) / 2)
            return QStringLiteral("enregistrement de %1 mots à l'octet %2").arg(mots).arg(position);
        ++enregistrements;
        if (fonction == 0)
            break;
        position += qsizetype(mots) * 2;
    }
    if (objets > enregistrements)
        return QStringLiteral("%1 objets pour %2 enregistrements").arg(objets).arg(enregistrements);
    return {};
}

QImage LitMetafichier(const QByteArray& octets)
{
    if (!RefusMetafichier(octets).isEmpty())
        return {};
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR, &options) != wmf_E_None)
        return {};
    QByteArray png;
    QByteArray copie = octets;  // the library reads from a buffer it may not change, but asks a non-const one
    wmfD_Rect cadre{};
    unsigned int largeur = 0;
    unsigned int hauteur = 0;
    wmf_gd_t* gd = WMF_GD_GetData(api);
    if ((gd->flags & WMF_GD_SUPPORTS_PNG) && wmf_mem_open(api, reinterpret_cast<unsigned char*>(copie.data()), copie.size()) == wmf_E_None
        && wmf_scan(api, 0, &cadre) == wmf_E_None && wmf_display_size(api, &largeur, &hauteur, 96, 96) == wmf_E_None
        && largeur > 0 && hauteur > 0) {
        // A huge metafile is drawn smaller, keeping its proportions.
        const double echelle = std::min(1.0, double(kCoteMax) / std::max(largeur, hauteur));
        gd->type = wmf_gd_png;
        gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        gd->sink.context = &png;
        gd->sink.function = RecoitPng;
        gd->bbox = cadre;
        gd->width = std::max(1u, static_cast<unsigned int>(largeur * echelle));
        gd->height = std::max(1u, static_cast<unsigned int>(hauteur * echelle));
        if (wmf_play(api, 0, &cadre) != wmf_E_None)
            png.clear();
    }
    wmf_api_destroy(api);
    // Drawn in true colour with its transparency, which the encoding keeps.
    QImage image;
    if (!png.isEmpty() && image.loadFromData(png, "PNG"))
        return image.convertToFormat(QImage::Format_ARGB32);
    return {};
}
