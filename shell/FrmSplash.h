#pragma once
// The splash and about window: product, version, maker and logo. It closes by itself when its
// timer fires, at any key, or when it is closed; a click on the logo opens the maker's web page.
#include <QDialog>

class QLabel;
class QTimer;

class FrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget* parent = nullptr);

    // The closing delay: 2000 ms at start-up, 5000 ms from the main window's logo.
    QTimer* timUnload() const { return timUnload_; }

    // The maker's web page and contact lines, shown and opened only on a click.
    static const char* const kPageWeb;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLabel* imgLogo_ = nullptr;
    QTimer* timUnload_ = nullptr;
};
