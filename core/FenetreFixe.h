#pragma once
// A modal utility window with a fixed dialog border and no minimise or maximise box.
//
// Esc runs Echap(), which does nothing unless the window gives it a meaning.
#include <QDialog>

class FenetreFixe : public QDialog {
    Q_OBJECT
public:
    explicit FenetreFixe(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    virtual void Echap() {}
};
