#pragma once
// The information window: news shown at start-up in place of the splash while "info.txt" is
// in the Ressources folder. Ticking its box deletes that file.
#include <QDialog>

class QPlainTextEdit;

class Info : public QDialog {
    Q_OBJECT
public:
    explicit Info(const QString& texte, QWidget* parent = nullptr);
};
