#pragma once
// The titles of methods, lessons and exercises named by result lines, each looked up once per
// identifier while it lives: a load or an export makes one and reads thousands of lines that
// name the same few lessons.
#include <QHash>
#include <QString>

class TitresResultats {
public:
    // TitreDossierLecons of the first four characters of the lesson identifier.
    QString Methode(const QString& identifiantLecon);
    // TitreLecon of the lesson identifier.
    QString Lecon(const QString& identifiantLecon);
    // TitreExerciceLecon of the lesson and exercise identifiers.
    QString Exercice(const QString& identifiantLecon, const QString& identifiantExercice);

private:
    QHash<QString, QString> methodes_, lecons_, exercices_;
};
