#pragma once
// A control's tag: a free text that windows keep on a control (a position, a state, a picture
// name), held as the control's dynamic property "Tag".
#include <QString>

class QObject;

QString TagDe(const QObject* controle);
void FixeTag(QObject* controle, const QString& tag);
