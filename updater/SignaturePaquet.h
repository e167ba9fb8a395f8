#pragma once
// Checking that an update pack comes from its publisher: a detached Ed25519 signature in
// minisign's format, "X.zip.minisig" beside "X.zip".
//
// A signature file holds four lines: "untrusted comment: ...", the signature (base64 of "Ed" for
// the file itself or "ED" for its BLAKE2b-512 hash, the 8-byte key id and the 64-byte
// signature), "trusted comment: ..." and the global signature (base64 of the 64-byte signature of
// the first signature followed by the trusted comment). The trusted comment must name the pack
// ("file:" and its exact file name, as minisign writes it), so that a signed pack served under
// another name is refused.
#include <QString>

// What the update program trusts, from the settings both programs read (core/ClesBrouillage).
struct RegleSignature {
    QString clePublique;              // minisign's base64 public key line; "" when none is set
    bool nonSignesAcceptes = false;   // without a key, packs are taken unsigned

    bool signatureExigee() const { return !clePublique.isEmpty(); }
    // Nothing may be fetched or installed: no key and unsigned packs not accepted.
    bool refuseTout() const { return clePublique.isEmpty() && !nonSignesAcceptes; }
};

// The rule of the settings file "Cles.txt".
RegleSignature RegleSignatureParametres();

// The sentence that tells the user which rule holds.
QString TexteRegleSignature(const RegleSignature& regle);

// "" when the pack file, whose name is nomPaquet, is accepted under the rule with the signature
// file given (which may be missing); otherwise the reason of the refusal, in French.
QString ControleSignature(const RegleSignature& regle, const QString& cheminPaquet, const QString& cheminSignature,
                          const QString& nomPaquet);
