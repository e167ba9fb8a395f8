#pragma once
// One page far larger than any window holds for each of the 29 exercise types: every list the
// type reads (words, holes, answers, keys, pots, regions, zones, objects, vignettes, moves,
// paragraphs) holds n items. The page-size tests and the benchmark walk the same pages.
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

struct GrandePage {
    const char* type;
    // The keys of one counted exercise page, as XML (UTF-8).
    QByteArray cles;
    // The files the page names, to put into the package beside "Lu_Exercice.xml".
    QList<QPair<QString, QByteArray>> fichiers;
    // Builds the window of the type without loading it (the document reader loads as it is built).
    std::function<QDialog*()> construit;
    // Loads the built window on the package that TexteEchange requests: its first page shows.
    std::function<void(QDialog*)> charge;
};

// The pages of the 29 types, in the order of their names, each list n items long.
QList<GrandePage> GrandesPages(int n);

// PNG bytes of a picture of that size in one colour.
QByteArray PngUni(int largeur, int hauteur, Qt::GlobalColor couleur);
