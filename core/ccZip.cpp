/*
 * Wraps the archive functions in an object that remembers the path, entry names, comment, level
 * and log. Init comes first, since adding and extracting work on the path it stores.
 */
#include "core/ccZip.h"

#include "core/FicGestionFichiers.h"
#include "platform/ArchiveZip.h"

void ccZip::Init(const QString& iName)
{
    Col_.clear();
    Name_ = iName;
    // A missing file is not an error here: the list stays empty and the path is kept for AddFile.
    if (FichierExiste(iName)) {
        const ContenuZip contenu = ListeZip(iName);
        TexteInfo_ = contenu.journal;
        if (contenu.code == CodeZip::Reussi) {
            Col_ = contenu.noms;
            Comm_ = contenu.commentaire;
            for (const QString& nom : Col_)
                TexteInfo_ += nom + QStringLiteral("\r\n");
            TexteInfo_ += Comm_;
        }
    }
    Level_ = 5;
}

int ccZip::AddFile(const QString& sPath, bool bRecurse, bool bJunkDir)
{
    // The level is the first decimal digit of Level.
    int niveau = 5;
    // A level of 12 gives 1, and -3 gives 3 because the sign is skipped.
    for (const QChar c : QString::number(Level_))
        if (c.isDigit()) {
            niveau = c.digitValue();
            break;
        }
    QStringList ajoutes;
    const BilanZip bilan = AjouteAuZip(Name_, sPath, bRecurse, bJunkDir, niveau, Comm_, ajoutes);
    // A name already listed is not added again, which keeps count() and the indexes of GetFile
    // free of duplicates.
    for (const QString& nom : ajoutes)
        if (!Col_.contains(nom)) {
            Col_.append(nom);
            TexteInfo_ += nom + QStringLiteral("\r\n");
        }
    TexteInfo_ += bilan.journal;
    return bilan.code;
}

QString ccZip::GetFile(int lIndex) const
{
    if (lIndex < 1 || lIndex > count())
        return {};
    return Col_[lIndex - 1];
}

int ccZip::Decompress(const QString& sTargetRoot, const QString& iName)
{
    if (sTargetRoot.isEmpty())
        return CodeZip::SansDossierCible;
    const BilanZip bilan = ExtraitZip(Name_, sTargetRoot, iName);
    // Replaces the log, where AddFile appends to it.
    TexteInfo_ = bilan.journal;
    return bilan.code;
}
