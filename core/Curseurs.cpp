/*
 * Builds cursors from embedded pictures by exact, case-sensitive name, and ties the busy pointer
 * to the lifetime of an object.
 */
#include "core/Curseurs.h"

#include <QGuiApplication>
#include <QPixmap>

QCursor CurseurPerso(const QString& nom)
{
    struct Curseur {
        const char* nom;
        const char* fichier;
        int x, y;  // the hot spot
    };
    static constexpr Curseur curseurs[] = {
        {"CURSEURDOIGTPOINTE", ":/curseurs/doigt.png", 12, 1},
        {"CURSEURSAISIR", ":/curseurs/saisir.png", 16, 18},
        {"CURSEURCRAYON", ":/curseurs/crayon.png", 1, 30},
    };
    for (const Curseur& c : curseurs) {
        if (nom == QLatin1String(c.nom))
            return QCursor(QPixmap(QString::fromLatin1(c.fichier)), c.x, c.y);
    }
    return QCursor(Qt::ArrowCursor);
}

CurseurAttente::CurseurAttente()
{
    // Qt stacks override cursors, so objects may be nested: each removes one entry, and the busy
    // pointer stays until the last is destroyed.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CurseurAttente::~CurseurAttente()
{
    QGuiApplication::restoreOverrideCursor();
}
