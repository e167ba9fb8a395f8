#pragma once
// The analogue clock Supp_Analogique: the page's clock face at its own size, with the hands
// painted over it. Clearing the hands leaves the face.
#include "exercises/numbers/Horloge.h"

#include <QImage>
#include <QWidget>

class CadranHorloge : public QWidget {
public:
    explicit CadranHorloge(QWidget* parent = nullptr);

    // The face; the clock takes its size.
    void FixeCadran(const QImage& cadran);
    const QImage& Cadran() const { return cadran_; }
    void FixeAiguilles(const QList<AiguilleHorloge>& aiguilles);
    const QList<AiguilleHorloge>& Aiguilles() const { return aiguilles_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QImage cadran_;
    QList<AiguilleHorloge> aiguilles_;
};

// The face drawn when the page gives none: a dial of 250 x 250 pixels with its hours.
QImage CadranSimple();

// The landscape of the hour (taken modulo 24), 200 x 51 pixels: hills under the sky of that
// hour, a starry night with the moon from 21 to 7 h, the sun rising on the left at 8 h and
// crossing the sky, clouds in the afternoon, a red sunset on the right at 19 h, dusk at 20 h.
QImage PaysageHeure(int heure);
