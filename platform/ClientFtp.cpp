#include "platform/ClientFtp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>

#include <curl/curl.h>

#include <memory>

namespace {

void InitialiseCurl()
{
    static const bool initialise = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialise;
}

struct LibereCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// A server name, an IPv4 address or a bracketed IPv6 address, then an optional port: nothing
// that could add a user, a path or a query to the URL.
bool HoteValide(const QString& hote)
{
    static const QRegularExpression forme(
        QStringLiteral(R"(^(?:[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$)"));
    return forme.match(hote).hasMatch();
}

// The folder and file as a URL path, each part escaped. A folder given from the root starts
// with "%2F", so that the server is asked for the folder from its root.
QByteArray CheminUrl(CURL* curl, const QString& dossier, const QString& nom)
{
    QString d = dossier;
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QByteArray chemin = "/";
    if (d.startsWith(QLatin1Char('/')))
        chemin += "%2F";
    for (const QString& partie : d.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray octets = partie.toUtf8();
        char* echappe = curl_easy_escape(curl, octets.constData(), static_cast<int>(octets.size()));
        chemin += QByteArray(echappe) + '/';
        curl_free(echappe);
    }
    const QByteArray octets = nom.toUtf8();
    char* echappe = curl_easy_escape(curl, octets.constData(), static_cast<int>(octets.size()));
    chemin += echappe;
    curl_free(echappe);
    return chemin;
}

// Follows the commands the client sends to know how far it went. Only the command word is
// looked at: the line of the password is never kept.
struct Suivi {
    EtapeFtp etape = EtapeFtp::Connexion;
};

int SuitCommandes(CURL*, curl_infotype type, char* donnees, size_t taille, void* utilisateur)
{
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    auto* suivi = static_cast<Suivi*>(utilisateur);
    const QByteArray mot = QByteArray(donnees, static_cast<qsizetype>(std::min<size_t>(taille, 4))).toUpper();
    if (mot.startsWith("CWD"))
        suivi->etape = EtapeFtp::Dossier;
    else if (mot == "EPSV" || mot == "PASV" || mot == "TYPE" || mot == "STOR" || mot == "RETR" || mot == "LIST"
             || mot == "NLST" || mot == "SIZE")
        suivi->etape = EtapeFtp::Transfert;
    return 0;
}

size_t LitFichier(char* tampon, size_t taille, size_t nombre, void* utilisateur)
{
    auto* fichier = static_cast<QFile*>(utilisateur);
    const qint64 lu = fichier->read(tampon, static_cast<qint64>(taille * nombre));
    return lu < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(lu);
}

// Window events keep running while the transfer goes on.
int Progression(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 0;
}

} // namespace

ResultatFtp DeposeFichier(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& cheminLocal,
                          const QString& nomDistant)
{
    ResultatFtp resultat;
    InitialiseCurl();
    std::unique_ptr<CURL, LibereCurl> curl(curl_easy_init());
    if (!curl) {
        resultat.etape = EtapeFtp::Ouverture;
        resultat.codeCurl = CURLE_FAILED_INIT;
        return resultat;
    }
    CURL* c = curl.get();

    const QString hote = connexion.hote.trimmed();
    if (!HoteValide(hote)) {
        resultat.etape = EtapeFtp::Connexion;
        resultat.codeCurl = CURLE_URL_MALFORMAT;
        return resultat;
    }
    QFile fichier(cheminLocal);
    if (!fichier.open(QIODevice::ReadOnly)) {
        resultat.etape = EtapeFtp::Transfert;
        resultat.codeCurl = CURLE_READ_ERROR;
        return resultat;
    }

    const QByteArray url = "ftp://" + hote.toLatin1() + CheminUrl(c, dossierDistant, nomDistant);
    const QByteArray utilisateur = connexion.utilisateur.toUtf8();
    const QByteArray motPasse = connexion.motPasse.toUtf8();
    Suivi suivi;

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    if (!utilisateur.isEmpty() || !motPasse.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, utilisateur.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, motPasse.constData());
    }
    if (connexion.tlsObligatoire) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    } else {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
    }
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connexion.delaiConnexion));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(connexion.delaiConnexion));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(connexion.delaiInactivite));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, LitFichier);
    curl_easy_setopt(c, CURLOPT_READDATA, &fichier);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(fichier.size()));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progression);
    // The debug callback sees the commands; with it installed, nothing is printed.
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, SuitCommandes);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &suivi);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

    const CURLcode code = curl_easy_perform(c);
    long reponse = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reponse);
    curl_off_t envoye = 0;
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &envoye);

    resultat.codeServeur = reponse;
    resultat.codeCurl = code;
    // The whole file went, and the server's last word was a completion.
    const bool confirme = code == CURLE_OK && envoye == static_cast<curl_off_t>(fichier.size())
        && (reponse == 226 || reponse == 250);
    if (!confirme) {
        resultat.etape = suivi.etape;
        if (code == CURLE_OK)
            resultat.codeCurl = CURLE_UPLOAD_FAILED;
    }
    return resultat;
}
