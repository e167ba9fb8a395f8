#include "core/Script.h"

#include "core/Crypte.h"
#include "core/FicGestionFichiers.h"
#include "core/Messages.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace {
const QString kFinLigne = QStringLiteral("\r\n");
}

QString SansEspacesBords(const QString& texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString LitCle(const QString& cle, const QString& texte)
{
    if (!cle.startsWith(QLatin1Char('[')) || !cle.endsWith(QLatin1Char(']')))
        AfficheMessage(QStringLiteral("Attention : Erreur dans la clé ") + cle
                           + QStringLiteral("\r\nLe programme va néanmoins continuer."),
                       IconeMessage::Exclamation, QStringLiteral("Débogage programme."));
    if (cle.isEmpty())
        return {};
    const qsizetype position = texte.indexOf(cle);
    if (position < 0)
        return {};
    const qsizetype debut = position + cle.size();
    qsizetype fin = texte.indexOf(kFinLigne, debut);
    if (fin < 0)
        fin = texte.size();
    return SansEspacesBords(texte.mid(debut, fin - debut));
}

QString EcritCle(const QString& cle, const QString& texte, const QString& valeur)
{
    QString t = texte;
    if (!t.endsWith(kFinLigne))
        t += kFinLigne;
    const qsizetype position = cle.isEmpty() ? -1 : t.indexOf(cle);
    if (position < 0)
        return t + cle + valeur + kFinLigne;
    const qsizetype debut = position + cle.size();
    const qsizetype fin = t.indexOf(kFinLigne, debut);
    return t.left(debut) + valeur + t.mid(fin);
}

QString ChargeFichierTexte(const QString& chemin)
{
    if (!FichierExiste(chemin))
        return {};
    QFile fichier(ResoutSansCasse(chemin));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = fichier.readAll();
    if (octets.isEmpty())
        return {};

    // One pass that decodes and ends every line with CR LF. A line ends at CR (with the LF that
    // may follow it); a lone LF stays inside its line; a last line without an end gets one.
    const char* p = octets.constData();
    const qsizetype n = octets.size();
    qsizetype crSeuls = 0;
    for (const char* c = static_cast<const char*>(std::memchr(p, '\r', n)); c;
         c = static_cast<const char*>(std::memchr(c + 1, '\r', n - (c + 1 - p))))
        if (c + 1 == p + n || c[1] != '\n')
            ++crSeuls;
    const bool finSansRetour = p[n - 1] != '\r' && !(n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n');
    QString texte(n + crSeuls + (finSansRetour ? 2 : 0), Qt::Uninitialized);
    char16_t* sortie = reinterpret_cast<char16_t*>(texte.data());
    qsizetype debut = 0;
    while (debut < n) {
        const char* cr = static_cast<const char*>(std::memchr(p + debut, '\r', n - debut));
        const qsizetype fin = cr ? cr - p : n;
        sortie += DecodeWindows1252Vers(p + debut, fin - debut, sortie);
        if (!cr)
            break;
        *sortie++ = u'\r';
        *sortie++ = u'\n';
        debut = fin + 1;
        if (debut < n && p[debut] == '\n')
            ++debut;
    }
    if (finSansRetour) {
        *sortie++ = u'\r';
        *sortie++ = u'\n';
    }
    return texte;
}

bool SauveFichierTexte(const QString& chemin, const QString& texte, QString* raison, bool prive)
{
    QSaveFile fichier(ResoutSansCasse(chemin));
    const auto echoue = [&] {
        if (raison)
            *raison = fichier.errorString();
        return false;
    };
    // Unbuffered, so that a short write (a full disk) is seen here rather than lost in a flush.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return echoue();
    // Set on the new file before anything is written to it; the rename keeps it.
    if (prive && !fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        echoue();
        fichier.cancelWriting();
        return false;
    }
    const QByteArray octets = EncodeWindows1252(texte);
    if (fichier.write(octets) != octets.size() || fichier.error() != QFileDevice::NoError) {
        echoue();
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit() || echoue();
}

QString LitCleFichier(const QString& cle, const QString& chemin)
{
    return LitCle(cle, ChargeFichierTexte(chemin));
}

QString LitCleFichierCrypte(const QString& cle, const QString& chemin, const QString& cleBrouillage)
{
    QString texte = SansEspacesBords(ChargeFichierTexte(chemin));
    if (texte.isEmpty())
        return {};
    if (!texte.startsWith(QLatin1Char('[')))
        texte = DecrypteTexte(texte, cleBrouillage);
    return LitCle(cle, texte);
}

QString ChampBarre(const QString& texte, int n)
{
    if (!texte.contains(QLatin1Char('|')))
        return texte;
    const QStringList champs = texte.split(QLatin1Char('|'));
    if (n < 1 || n > champs.size())
        return {};
    return champs[n - 1];
}

bool AjouteLigneFichier(const QString& chemin, const QString& ligne)
{
    const QString natif = ResoutSansCasse(chemin);
    QByteArray ajout;
    {
        QFile lecture(natif);
        // A line ends only at CR LF: a file left ending with a bare LF or CR by another editor
        // would otherwise swallow the new line into its last one.
        if (lecture.open(QIODevice::ReadOnly) && lecture.size() > 0) {
            lecture.seek(std::max<qint64>(0, lecture.size() - 2));
            if (lecture.read(2) != "\r\n")
                ajout = "\r\n";
        }
    }
    ajout += EncodeWindows1252(ligne + QStringLiteral("\r\n"));
    // Opened for appending: the write lands at the end even when another computer appended
    // meanwhile, and nothing before it is touched.
    QFile fichier(natif);
    if (!fichier.open(QIODevice::Append | QIODevice::Unbuffered))
        return false;
    return fichier.write(ajout) == ajout.size();
}
