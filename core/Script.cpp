#include "core/Script.h"

#include "core/Crypte.h"
#include "core/FicGestionFichiers.h"
#include "core/Messages.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QFile>
#include <QSaveFile>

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

    // One pass: decode and end every line with CR LF. A line ends at CR (with the LF that may
    // follow it); a lone LF stays inside its line.
    const QString brut = DecodeWindows1252(octets);
    QString texte;
    texte.reserve(brut.size() + brut.size() / 16 + 2);
    const QChar* p = brut.constData();
    const qsizetype n = brut.size();
    qsizetype debutMorceau = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != QLatin1Char('\r'))
            continue;
        texte.append(p + debutMorceau, i - debutMorceau);
        texte += kFinLigne;
        if (i + 1 < n && p[i + 1] == QLatin1Char('\n'))
            ++i;
        debutMorceau = i + 1;
    }
    if (debutMorceau < n) {
        texte.append(p + debutMorceau, n - debutMorceau);
        texte += kFinLigne;
    }
    return texte;
}

bool SauveFichierTexte(const QString& chemin, const QString& texte)
{
    QSaveFile fichier(ResoutSansCasse(chemin));
    // Unbuffered, so that a short write (a full disk) is seen here rather than lost in a flush.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray octets = EncodeWindows1252(texte);
    if (fichier.write(octets) != octets.size() || fichier.error() != QFileDevice::NoError) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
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
