/*
 * Answers media orders from a map of open aliases, with no device behind it. The object registers
 * itself as the program's engine while it lives. Ouvre adds an alias, Joue changes its mode, and
 * Ferme and FermeTout take aliases away. Orders are noted before they are checked, so refused ones
 * are in the list too.
 */
#include "MoteurMediaFactice.h"

#include "core/ModuleMultimedia.h"

#include <QFileInfo>

MoteurMediaFactice::MoteurMediaFactice()
{
    RemplaceMoteurMedia(this);
}

MoteurMediaFactice::~MoteurMediaFactice()
{
    RemplaceMoteurMedia(nullptr);
}

ReponseMedia MoteurMediaFactice::Ouvre(const QString& alias, const QString& fichier, const QString& type, QWidget*)
{
    ordres << QStringLiteral("Ouvre %1 %2 %3").arg(alias, fichier, type);
    // Keys are in lower case, so "Son" and "son" are one alias, while ordres keeps the caller's
    // spelling. A taken alias is reported even when the file is missing as well.
    if (modes.contains(alias.toLower()))
        return {false, ErreurMedia::AliasPris};
    if (!QFileInfo(fichier).isFile())
        return {false, ErreurMedia::FichierIntrouvable};
    modes[alias.toLower()] = QStringLiteral("stopped");
    return {true, {}};
}

ReponseMedia MoteurMediaFactice::PlaceFenetre(const QString& alias, const QRect& zone)
{
    ordres << QStringLiteral("PlaceFenetre %1 %2 %3 %4 %5").arg(alias).arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height());
    // An unknown alias fails here without an error value, unlike in Joue.
    return {modes.contains(alias.toLower()), {}};
}

ReponseMedia MoteurMediaFactice::Volume(const QString& alias, CoteAudio cote, int niveau)
{
    const char* nom = cote == CoteAudio::Gauche ? "gauche" : cote == CoteAudio::Droite ? "droite" : "les2";
    ordres << QStringLiteral("Volume %1 %2 %3").arg(alias, QLatin1String(nom)).arg(niveau);
    return {modes.contains(alias.toLower()), {}};
}

ReponseMedia MoteurMediaFactice::Joue(const QString& alias, qint64 debut, qint64 fin)
{
    ordres << QStringLiteral("Joue %1 %2 %3").arg(alias).arg(debut).arg(fin);
    if (!modes.contains(alias.toLower()))
        return {false, ErreurMedia::AliasInconnu};
    // Both bounds are inclusive: with longueur at 1500, 0 to 1500 passes and 0 to 1501 is refused.
    // A negative fin is refused too, as it lies below any valid debut.
    if (debut < 0 || fin < debut || fin > longueur)
        return {false, ErreurMedia::HorsLimites};
    modes[alias.toLower()] = finAussitot ? QStringLiteral("stopped") : QStringLiteral("playing");
    return {true, {}};
}

ReponseMedia MoteurMediaFactice::Longueur(const QString& alias)
{
    if (!modes.contains(alias.toLower()))
        return {false, ErreurMedia::AliasInconnu};
    return {true, QString::number(longueur)};
}

ReponseMedia MoteurMediaFactice::Mode(const QString& alias)
{
    if (!modes.contains(alias.toLower()))
        return {false, ErreurMedia::AliasInconnu};
    return {true, modes.value(alias.toLower())};
}

ReponseMedia MoteurMediaFactice::Ferme(const QString& alias)
{
    ordres << QStringLiteral("Ferme %1").arg(alias);
    // remove gives the number of entries taken out, so closing an alias twice fails the second
    // time.
    if (!modes.remove(alias.toLower()))
        return {false, ErreurMedia::AliasInconnu};
    return {true, {}};
}

ReponseMedia MoteurMediaFactice::FermeTout()
{
    ordres << QStringLiteral("FermeTout");
    modes.clear();
    return {true, {}};
}
