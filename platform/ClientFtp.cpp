#include "platform/ClientFtp.h"
#include "platform/ReponseListeFtp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <curl/curl.h>

#include <functional>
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
    SuiviEtapesFtp rappel;
    bool renommage = false;   // the upload's rename has been asked for

    void passe(EtapeFtp nouvelle)
    {
        if (nouvelle == etape)
            return;
        etape = nouvelle;
        if (rappel)
            rappel(etape);
    }
};

int SuitCommandes(CURL*, curl_infotype type, char* donnees, size_t taille, void* utilisateur)
{
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    auto* suivi = static_cast<Suivi*>(utilisateur);
    const QByteArray mot = QByteArray(donnees, static_cast<qsizetype>(std::min<size_t>(taille, 4))).toUpper();
    if (mot.startsWith("CWD"))
        suivi->passe(EtapeFtp::Dossier);
    else if (mot == "RNTO")
        suivi->renommage = true;
    else if (mot == "EPSV" || mot == "PASV" || mot == "TYPE" || mot == "STOR" || mot == "RETR" || mot == "LIST"
             || mot == "NLST" || mot == "SIZE" || mot == "MLSD")
        suivi->passe(EtapeFtp::Transfert);
    return 0;
}

size_t LitFichier(char* tampon, size_t taille, size_t nombre, void* utilisateur)
{
    auto* fichier = static_cast<QFile*>(utilisateur);
    const qint64 lu = fichier->read(tampon, static_cast<qint64>(taille * nombre));
    return lu < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(lu);
}

size_t EcritFichier(char* donnees, size_t taille, size_t nombre, void* utilisateur)
{
    auto* fichier = static_cast<QFile*>(utilisateur);
    const qint64 octets = static_cast<qint64>(taille * nombre);
    return fichier->write(donnees, octets) == octets ? taille * nombre : 0;
}

size_t AjouteOctets(char* donnees, size_t taille, size_t nombre, void* utilisateur)
{
    static_cast<QByteArray*>(utilisateur)->append(donnees, static_cast<qsizetype>(taille * nombre));
    return taille * nombre;
}

// One connection: the handle with every common option set; the URL's texts live here as long as
// libcurl uses them.
struct Session {
    std::unique_ptr<CURL, LibereCurl> curl;
    QByteArray url;
    QByteArray utilisateur;
    QByteArray motPasse;
    Suivi suivi;
    const std::atomic<bool>* annule = nullptr;
    SuiviOctetsFtp octets;    // an upload's progress
    qint64 totalEnvoi = 0;    // the size of the file sent
    qint64 dejaEnvoye = -1;   // the last figure told
};

// A cancel request stops the transfer, from any thread, until an upload's rename has been asked
// for (stopping then would leave the outcome unknown). An upload tells its progress as it grows.
// On the interface thread, window events keep running while the transfer goes on.
int Progression(void* utilisateur, curl_off_t, curl_off_t, curl_off_t, curl_off_t envoye)
{
    auto* session = static_cast<Session*>(utilisateur);
    if (session->annule && session->annule->load() && !session->suivi.renommage)
        return 1;
    if (session->octets && envoye != session->dejaEnvoye) {
        session->dejaEnvoye = envoye;
        session->octets(envoye, session->totalEnvoi);
    }
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 0;
}

// Prepares the connection to the folder and file (a folder URL when nom is empty). False, with
// the failure in resultat, when the client cannot start or the server name is not acceptable.
bool OuvreSession(Session& session, const ConnexionFtp& connexion, const QString& dossier, const QString& nom,
                  const std::atomic<bool>* annule, ResultatFtp& resultat)
{
    InitialiseCurl();
    session.curl.reset(curl_easy_init());
    if (!session.curl) {
        resultat.etape = EtapeFtp::Ouverture;
        resultat.codeCurl = CURLE_FAILED_INIT;
        return false;
    }
    CURL* c = session.curl.get();
    const QString hote = connexion.hote.trimmed();
    if (!HoteValide(hote)) {
        resultat.etape = EtapeFtp::Connexion;
        resultat.codeCurl = CURLE_URL_MALFORMAT;
        return false;
    }
    session.annule = annule;
    session.url = "ftp://" + hote.toLatin1() + CheminUrl(c, dossier, nom);
    session.utilisateur = connexion.utilisateur.toUtf8();
    session.motPasse = connexion.motPasse.toUtf8();

    curl_easy_setopt(c, CURLOPT_URL, session.url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    if (!session.utilisateur.isEmpty() || !session.motPasse.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, session.utilisateur.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, session.motPasse.constData());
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
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progression);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &session);
    // The debug callback sees the commands; with it installed, nothing is printed.
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, SuitCommandes);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &session.suivi);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    return true;
}

// Runs the prepared operation. confirme says whether what was sent or received is whole.
ResultatFtp Execute(Session& session, const std::function<bool(CURL*)>& confirme)
{
    ResultatFtp resultat;
    CURL* c = session.curl.get();
    if (session.suivi.rappel)
        session.suivi.rappel(EtapeFtp::Connexion);
    const CURLcode code = curl_easy_perform(c);
    long reponse = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reponse);
    resultat.codeServeur = reponse;
    resultat.codeCurl = code;
    if (code != CURLE_OK || !confirme(c)) {
        resultat.etape = session.suivi.etape;
        if (code == CURLE_OK)
            resultat.codeCurl = CURLE_PARTIAL_FILE;
    }
    return resultat;
}

ListeFtp Liste(const ConnexionFtp& connexion, const QString& dossier, bool mlsd, const std::atomic<bool>* annule,
               const SuiviEtapesFtp& suivi)
{
    ListeFtp liste;
    Session session;
    session.suivi.rappel = suivi;
    if (!OuvreSession(session, connexion, dossier, QString(), annule, liste.resultat))
        return liste;
    CURL* c = session.curl.get();
    QByteArray reponse;
    if (mlsd)
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "MLSD");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AjouteOctets);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reponse);
    liste.resultat = Execute(session, [](CURL*) { return true; });
    if (!liste.resultat.reussi())
        return liste;
    liste.entrees = LitReponseListe(reponse, mlsd);
    return liste;
}

// Deletes a file of the remote folder, on a connection of its own; failures are passed over.
void SupprimeFichierDistant(const ConnexionFtp& connexion, const QString& dossier, const QString& nom)
{
    ResultatFtp resultat;
    Session session;
    if (!OuvreSession(session, connexion, dossier, QString(), nullptr, resultat))
        return;
    CURL* c = session.curl.get();
    const QByteArray commande = "DELE " + nom.toUtf8();
    curl_slist* commandes = curl_slist_append(nullptr, commande.constData());
    // After the folder change, which comes before the transfer (none here, with no body).
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, commandes);
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_perform(c);
    curl_slist_free_all(commandes);
}

} // namespace

// One line of an MLSD answer: "fact=value;fact=value; name".
bool LitLigneMlsd(const QString& ligne, EntreeFtp& entree)
{
    const qsizetype espace = ligne.indexOf(QLatin1Char(' '));
    if (espace < 0)
        return false;
    entree.nom = ligne.mid(espace + 1);
    for (const QString& fait : ligne.left(espace).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString cle = fait.section(QLatin1Char('='), 0, 0).toLower();
        const QString valeur = fait.section(QLatin1Char('='), 1);
        if (cle == QLatin1String("type")) {
            const QString type = valeur.toLower();
            if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
                return false;
            entree.dossier = type != QLatin1String("file");
        } else if (cle == QLatin1String("size")) {
            entree.taille = valeur.toULongLong();
        }
    }
    return true;
}

// One line of a LIST answer, Unix form ("-rw-r--r-- 1 u g 123 Jan 01 12:00 name") or DOS form
// ("01-31-24  09:15AM  123 name", "<DIR>" for a folder).
bool LitLigneListe(const QString& ligne, EntreeFtp& entree)
{
    static const QRegularExpression unix(
        QStringLiteral(R"(^([-dl])\S*\s+\S+\s+\S+\s+\S+\s+(\d+)\s+\S+\s+\S+\s+\S+\s(.+)$)"));
    static const QRegularExpression dos(QStringLiteral(R"(^\d\d-\d\d-\d\d+\s+\S+\s+(<DIR>|\d+)\s+(.+)$)"));
    QRegularExpressionMatch m = unix.match(ligne);
    if (m.hasMatch()) {
        entree.dossier = m.captured(1) == QLatin1String("d");
        entree.taille = m.captured(2).toULongLong();
        entree.nom = m.captured(3);
        if (m.captured(1) == QLatin1String("l"))
            entree.nom = entree.nom.section(QStringLiteral(" -> "), 0, 0);
        return true;
    }
    m = dos.match(ligne);
    if (!m.hasMatch())
        return false;
    entree.dossier = m.captured(1) == QLatin1String("<DIR>");
    entree.taille = entree.dossier ? 0 : m.captured(1).toULongLong();
    entree.nom = m.captured(2);
    return true;
}

QList<EntreeFtp> LitReponseListe(const QByteArray& reponse, bool mlsd)
{
    QList<EntreeFtp> entrees;
    for (const QByteArray& octets : reponse.split('\n')) {
        const QString ligne = QString::fromUtf8(octets).remove(QLatin1Char('\r'));
        EntreeFtp entree;
        const bool lue = mlsd ? LitLigneMlsd(ligne, entree) : LitLigneListe(ligne, entree);
        if (lue && entree.nom != QLatin1String(".") && entree.nom != QLatin1String("..") && !entree.nom.isEmpty())
            entrees.append(entree);
    }
    return entrees;
}

bool ResultatFtp::arrete() const
{
    return !reussi() && codeCurl == CURLE_ABORTED_BY_CALLBACK;
}

long ResultatFtp::numeroErreur() const
{
    switch (codeCurl) {
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        // The server refused what was asked: its reply says what.
        return codeServeur != 0 ? codeServeur : codeCurl;
    default:
        return codeCurl;
    }
}

QString ResultatFtp::cause() const
{
    if (reussi())
        return {};
    switch (codeCurl) {
    case CURLE_FAILED_INIT:
        return QStringLiteral("client FTP indisponible");
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("nom de serveur non valide");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("serveur introuvable");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("connexion refusée");
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
        return QStringLiteral("réponse du serveur incompréhensible");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("accès refusé par le serveur");
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
        return QStringLiteral("connexion de données impossible");
    case CURLE_FTP_COULDNT_SET_TYPE:
        return QStringLiteral("mode binaire refusé par le serveur");
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("transfert incomplet");
    case CURLE_FTP_COULDNT_RETR_FILE:
        return QStringLiteral("fichier refusé par le serveur");
    case CURLE_QUOTE_ERROR:
        return QStringLiteral("commande refusée par le serveur");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("écriture du fichier local impossible");
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("envoi refusé par le serveur");
    case CURLE_READ_ERROR:
        return QStringLiteral("lecture du fichier local impossible");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("délai dépassé");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("échec de la négociation du chiffrement");
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("arrêté par l'utilisateur");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("aucune réponse du serveur");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return QStringLiteral("connexion interrompue");
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return QStringLiteral("certificat non reconnu");
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("certificats du système illisibles");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("chiffrement refusé par le serveur");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("identifiant ou mot de passe refusé");
    case CURLE_REMOTE_DISK_FULL:
        return QStringLiteral("disque du serveur plein");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("fichier introuvable sur le serveur");
    default:
        return QStringLiteral("erreur du client FTP");
    }
}

ResultatFtp DeposeFichier(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& cheminLocal,
                          const QString& nomDistant, const std::atomic<bool>* annule, const SuiviEtapesFtp& suivi,
                          const SuiviOctetsFtp& octets)
{
    ResultatFtp resultat;
    Session session;
    session.suivi.rappel = suivi;
    const QString nomTemporaire = nomDistant + QStringLiteral(".part");
    if (!OuvreSession(session, connexion, dossierDistant, nomTemporaire, annule, resultat))
        return resultat;
    QFile fichier(cheminLocal);
    if (!fichier.open(QIODevice::ReadOnly)) {
        resultat.etape = EtapeFtp::Transfert;
        resultat.codeCurl = CURLE_READ_ERROR;
        return resultat;
    }
    session.octets = octets;
    session.totalEnvoi = fichier.size();
    CURL* c = session.curl.get();
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, LitFichier);
    curl_easy_setopt(c, CURLOPT_READDATA, &fichier);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(fichier.size()));
    // libcurl sends these only once the server confirmed the whole file (a short upload fails
    // before them); a refused rename fails the operation.
    const QByteArray depuis = "RNFR " + nomTemporaire.toUtf8();
    const QByteArray vers = "RNTO " + nomDistant.toUtf8();
    curl_slist* renomme = curl_slist_append(nullptr, depuis.constData());
    renomme = curl_slist_append(renomme, vers.constData());
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, renomme);
    // The whole file went, and the server's last word was the rename's success.
    resultat = Execute(session, [&fichier](CURL* curl) {
        curl_off_t envoye = 0;
        curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &envoye);
        long reponse = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reponse);
        return envoye == static_cast<curl_off_t>(fichier.size()) && reponse == 250;
    });
    curl_slist_free_all(renomme);
    // A cut, refused or stopped transfer may have left the temporary file: remove it once past
    // the folder (before that, nothing was sent).
    if (!resultat.reussi() && resultat.etape == EtapeFtp::Transfert)
        SupprimeFichierDistant(connexion, dossierDistant, nomTemporaire);
    return resultat;
}

ListeFtp ListeDossierFtp(const ConnexionFtp& connexion, const QString& dossierDistant, const std::atomic<bool>* annule,
                         const SuiviEtapesFtp& suivi)
{
    ListeFtp liste = Liste(connexion, dossierDistant, true, annule, suivi);
    // A server without MLSD refuses the command once logged in and in the folder: ask with LIST.
    if (!liste.resultat.reussi() && liste.resultat.etape == EtapeFtp::Transfert && liste.resultat.codeServeur >= 500
        && liste.resultat.codeCurl != CURLE_ABORTED_BY_CALLBACK)
        liste = Liste(connexion, dossierDistant, false, annule, suivi);
    return liste;
}

ResultatFtp RecoitFichier(const ConnexionFtp& connexion, const QString& dossierDistant, const QString& nomDistant,
                          const QString& cheminLocal, const std::atomic<bool>* annule)
{
    ResultatFtp resultat;
    Session session;
    if (!OuvreSession(session, connexion, dossierDistant, nomDistant, annule, resultat))
        return resultat;
    QFile fichier(cheminLocal);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        resultat.etape = EtapeFtp::Transfert;
        resultat.codeCurl = CURLE_WRITE_ERROR;
        return resultat;
    }
    CURL* c = session.curl.get();
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, EcritFichier);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &fichier);
    resultat = Execute(session, [](CURL* curl) {
        long reponse = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reponse);
        return reponse == 226 || reponse == 250;
    });
    if (!fichier.flush() && resultat.reussi()) {
        resultat.etape = EtapeFtp::Transfert;
        resultat.codeCurl = CURLE_WRITE_ERROR;
    }
    return resultat;
}
