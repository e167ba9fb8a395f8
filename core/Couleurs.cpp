/*
 * Converts between QColor, a 16-colour palette and colour numbers, and applies colours to controls
 * through their palettes. NomCouleurPalette runs CouleurPalette backwards, index by index, so the
 * table of names and the table of colours must keep the same order.
 */
#include "core/Couleurs.h"

#include "core/Nombres.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

int Borne(int composante)
{
    return std::clamp(composante, 0, 255);
}

} // namespace

QColor AssombritCouleur(const QColor& couleur, int n)
{
    // With n = 40, (200, 30, 0) becomes (160, 0, 0). The result is opaque whatever the alpha of
    // the colour given.
    return QColor(Borne(couleur.red() - n), Borne(couleur.green() - n), Borne(couleur.blue() - n));
}

QColor CouleurPalette(int index)
{
    // Written 0xRRGGBB, the reverse of the byte order that CouleurBGR reads.
    static constexpr std::array<QRgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (index < 0 || index >= static_cast<int>(palette.size()))
        return QColor(Qt::black);
    return QColor::fromRgb(palette[static_cast<std::size_t>(index)]);
}

QString NomCouleurPalette(const QColor& couleur)
{
    static const char* const noms[16] = {
        "Noir", "Bleu foncé", "Vert foncé", "Bleu-vert", "Bordeaux", "Violet", "Kaki", "Gris clair",
        "Gris", "Bleu", "Vert", "Bleu clair", "Rouge", "Rose", "Jaune", "Blanc",
    };
    // rgb() leaves the alpha out, so a translucent red is still named.
    for (int i = 0; i < 16; ++i)
        if (CouleurPalette(i).rgb() == couleur.rgb())
            return QString::fromUtf8(noms[i]);
    return {};
}

int NombreCouleur(const QString& texte, int defaut)
{
    return CompteLu(texte, defaut, kCouleurMaxi);
}

QColor CouleurBGR(qint64 nombre)
{
    const auto n = static_cast<int>(std::clamp<qint64>(nombre, 0, kCouleurMaxi));
    // 33023 is 0x0080FF: red 255, green 128, blue 0.
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}

int NombreBGR(const QColor& couleur)
{
    return (couleur.blue() << 16) | (couleur.green() << 8) | couleur.red();
}

void FixeCouleurs(QWidget* controle, const QColor& fond, const QColor& texte)
{
    QPalette p = controle->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    controle->setPalette(p);
    // A plain child widget does not paint its Window colour unless this is set.
    controle->setAutoFillBackground(true);
}

void FixeCouleurTexte(QWidget* controle, const QColor& texte)
{
    QPalette p = controle->palette();
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Text, texte);
    controle->setPalette(p);
}
