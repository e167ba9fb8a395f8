#pragma once
// Qt's own French translations, so that standard dialogs say "Oui", "Non", "Annuler".
class QCoreApplication;

void InstalleTraductionsFrancaises(QCoreApplication& application);
