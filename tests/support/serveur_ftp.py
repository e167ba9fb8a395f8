"""An FTP server for the tests, on 127.0.0.1 and a free port, which it prints on its first line.

    serveur_ftp.py --racine DIR --utilisateur U --mot-passe P [--tls CERT] [--coupe N]

--tls CERT: speaks TLS only (control and data), with a self-signed certificate written to CERT.
--coupe N: drops the data connection of an upload once N bytes have come in.
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--racine", required=True)
parser.add_argument("--utilisateur", required=True)
parser.add_argument("--mot-passe", required=True)
parser.add_argument("--tls")
parser.add_argument("--coupe", type=int, default=0)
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
else:
    gestionnaire = FTPHandler
    gestionnaire.dtp_handler = coupant(DTPHandler)
gestionnaire.authorizer = autorisations

serveur = FTPServer(("127.0.0.1", 0), gestionnaire)
print(serveur.socket.getsockname()[1], flush=True)
serveur.serve_forever()
