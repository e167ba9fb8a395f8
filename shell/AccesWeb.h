#pragma once
// The upload of a file to the school's FTP server, as the new-year reset offers it.
#include "platform/ClientFtp.h"

#include <QString>

// The message that tells the outcome of an upload: the warning of the stage that failed, or
// "" on success. The error number keeps a place for its sign and is followed by its cause
// ("Erreur :  550 (accès refusé par le serveur)").
QString MessageDepot(const ResultatFtp& resultat, const QString& dossierDistant, const QString& nomDistant);

// Uploads the local file into the remote folder of the server that "rw_ftp.dat" names, under
// its own file name, and tells the outcome in a message: "Problème !" with the failure, or
// "Transfert terminé" once the server has confirmed the whole file. True on success.
bool DeposeFichierFTP(const QString& dossierDistant, const QString& cheminLocal);
