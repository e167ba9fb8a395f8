/*
 * Writes a whole archive through libzip in one call: entries are declared in list order, then
 * zip_close reads their data and writes the file. A failed assertion returns from this function
 * only, so the caller goes on unless it checks for fatal failures itself.
 */
#include "FabriqueZip.h"

#include <QFile>

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

void EcritZip(const QString& chemin, const QList<EntreeZip>& entrees, const QByteArray& commentaire)
{
    int erreur = 0;
    zip_t* z = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    ASSERT_NE(z, nullptr) << "zip_open " << erreur;
    for (const EntreeZip& e : entrees) {
        const zip_flags_t encodage = e.utf8 ? ZIP_FL_ENC_UTF_8 : ZIP_FL_ENC_CP437;
        zip_int64_t index = -1;
        if (e.sorte == EntreeZip::Sorte::Dossier) {
            index = zip_dir_add(z, e.nom.constData(), encodage);
        } else {
            // The source keeps a pointer to the data: the entry list outlives zip_close.
            zip_source_t* s = zip_source_buffer(z, e.donnees.constData(), static_cast<zip_uint64_t>(e.donnees.size()), 0);
            // The archive takes over the source only when the add succeeds, hence the free on
            // failure. With the overwrite flag, a repeated name replaces the earlier entry instead
            // of failing.
            index = zip_file_add(z, e.nom.constData(), s, encodage | ZIP_FL_OVERWRITE);
            if (index < 0)
                zip_source_free(s);
        }
        ASSERT_GE(index, 0) << e.nom.constData() << ": " << zip_strerror(z);
        const auto i = static_cast<zip_uint64_t>(index);
        // The Unix file type and permissions go in the upper 16 bits: a link gets 0xA1FF0000.
        if (e.sorte == EntreeZip::Sorte::Lien)
            zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        else if (e.modeUnix)
            zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFREG | e.modeUnix) << 16);
        if (e.motDePasse) {
            ASSERT_EQ(zip_file_set_encryption(z, i, ZIP_EM_TRAD_PKWARE, e.motDePasse), 0) << zip_strerror(z);
        }
        if (e.date)
            zip_file_set_mtime(z, i, e.date, 0);
    }
    if (!commentaire.isEmpty())
        zip_set_archive_comment(z, commentaire.constData(), static_cast<zip_uint16_t>(commentaire.size()));
    ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);
}
