#pragma once
// The tip of the day, shown before the teacher menu while the teacher wants tips.
#include "shell/Astuces.h"

#include <QDialog>

class QCheckBox;
class QLabel;

class FrmTip : public QDialog {
    Q_OBJECT
public:
    explicit FrmTip(QWidget* parent = nullptr);

    // Shows the current tip.
    void DisplayCurrentTip();

private:
    Astuces astuces_;
    QLabel* lblTipText_ = nullptr;
    QCheckBox* cocheAstuces_ = nullptr;
};
