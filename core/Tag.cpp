/*
 * Reads and writes a control's tag through a Qt dynamic property; a control without one reads as
 * "".
 */
#include "core/Tag.h"

#include <QObject>
#include <QVariant>

QString TagDe(const QObject* controle)
{
    return controle->property("Tag").toString();
}

void FixeTag(QObject* controle, const QString& tag)
{
    controle->setProperty("Tag", tag);
}
