#pragma once
// The folder picker.
#include <QString>

class QWidget;

// The folder the user chose, without a final separator; "" when the user cancelled.
QString ChoisitDossier(const QString& titre, QWidget* parent, const QString& dossierInitial);
