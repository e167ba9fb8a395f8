/*
 * Walks through modal windows with a chain of 20 ms timers, and copies the demo school's files
 * with their folders.
 */
#include "Scenario.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

void Scenario::demarre()
{
    QTimer::singleShot(20, [this] { suivant(); });
}

void Scenario::suivant()
{
    if (faites_ >= etapes_.size())
        return;
    // At most one step runs per tick, which leaves a window closed through a zero timer time to
    // go.
    if (QWidget* modale = QApplication::activeModalWidget(); modale && etapes_[faites_](modale))
        ++faites_;
    QTimer::singleShot(20, [this] { suivant(); });
}

void CopieEcoleDemo(const QString& cible)
{
    const QString source = QStringLiteral(LUMESTRA_RESOURCES);
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString destination = cible + QDir(source).relativeFilePath(fichier);
        QDir().mkpath(QFileInfo(destination).absolutePath());
        // QFile::copy does not overwrite: a file already there keeps its content.
        QFile::copy(fichier, destination);
    }
}
