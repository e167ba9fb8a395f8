"""An FTP server for the tests, on 127.0.0.1 and a free port, which it prints on its first line.

    serveur_ftp.py --racine DIR --utilisateur U --mot-passe P [--tls CERT] [--coupe N]
                   [--coupe-envoi N] [--sans-mlsd] [--debit N] [--debit-depot N]

--tls CERT: speaks TLS only (control and data), with a self-signed certificate written to CERT.
--coupe N: drops the data connection of an upload once N bytes have come in.
--coupe-envoi N: drops the data connection of a download once N bytes have gone out.
--sans-mlsd: answers MLSD as an unknown command, as older servers do.
--debit N: sends downloads at N bytes a second at most, as a slow line would.
--debit-depot N: takes uploads in at N bytes a second at most, as a slow line would.
"""
import argparse
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--racine", required=True)
parser.add_argument("--utilisateur", required=True)
parser.add_argument("--mot-passe", required=True)
parser.add_argument("--tls")
parser.add_argument("--coupe", type=int, default=0)
parser.add_argument("--coupe-envoi", type=int, default=0)
parser.add_argument("--sans-mlsd", action="store_true")
parser.add_argument("--debit", type=int, default=0)
parser.add_argument("--debit-depot", type=int, default=0)
args = parser.parse_args()
logging.basicConfig(level=logging.WARNING)


def certificat(chemin):
    from OpenSSL import crypto
    cle = crypto.PKey()
    cle.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(0)
    cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(cle)
    cert.sign(cle, "sha256")
    with open(chemin, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, cle))
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))


def coupant(base):
    """A data handler that drops an upload half-way, as a broken network would."""
    class Coupant(base):
        def handle_read_event(self):
            super().handle_read_event()
            if args.coupe and self.receive and not self._closed and self.get_transmitted_bytes() >= args.coupe:
                self.transfer_finished = False
                self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
                self.close()

        def send(self, data):
            envoye = super().send(data)
            if args.coupe_envoi and not self.receive and not self._closed \
                    and self.get_transmitted_bytes() >= args.coupe_envoi:
                self.transfer_finished = False
                self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
                self.close()
            return envoye
    return Coupant


autorisations = DummyAuthorizer()
autorisations.add_user(args.utilisateur, args.mot_passe, args.racine, perm="elradfmwMT")

if args.tls:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class DonneesTLS(TLS_DTPHandler):
        # libcurl makes the data channel's TLS handshake before it sends the transfer command:
        # until that command comes, the channel stays open and readable for the handshake.
        def readable(self):
            if not self.receive and not self._initialized:
                return not self._closed
            return super().readable()

    certificat(args.tls)
    gestionnaire = TLS_FTPHandler
    gestionnaire.certfile = args.tls
    gestionnaire.tls_control_required = True
    gestionnaire.tls_data_required = True
    gestionnaire.dtp_handler = coupant(DonneesTLS)
elif args.debit or args.debit_depot:
    from pyftpdlib.handlers import ThrottledDTPHandler

    class Lent(ThrottledDTPHandler):
        write_limit = args.debit
        read_limit = args.debit_depot
    gestionnaire = FTPHandler
    gestionnaire.dtp_handler = coupant(Lent)
else:
    gestionnaire = FTPHandler
    gestionnaire.dtp_handler = coupant(DTPHandler)
gestionnaire.authorizer = autorisations
if args.coupe_envoi:
    # Plain sends, so that the data handler sees each block going out.
    gestionnaire.use_sendfile = False
if args.sans_mlsd:
    gestionnaire.proto_cmds = {k: v for k, v in gestionnaire.proto_cmds.items() if k != "MLSD"}

serveur = FTPServer(("127.0.0.1", 0), gestionnaire)
print(serveur.socket.getsockname()[1], flush=True)
# Stops by itself should the test that started it die without stopping it.
arret = threading.Timer(300, serveur.close_all)
arret.daemon = True
arret.start()
serveur.serve_forever()
