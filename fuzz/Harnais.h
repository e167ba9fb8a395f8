#pragma once
// What every fuzz harness shares.
//
// A harness is one source file that defines LLVMFuzzerInitialize (calling PrepareHarnais) and
// LLVMFuzzerTestOneInput. Built with clang and libFuzzer it runs as a fuzzer; built with the
// normal compiler and Rejeu.cpp it replays its seed corpus once, as a test. A property of the
// code under test that does not hold stops the run through EXIGE, so libFuzzer keeps the input
// and the replay test fails.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Starts the offscreen application every harness runs in, makes every message box answer "Non"
// at once, so that no input can make a harness wait on a window, and opens no document and
// starts no program.
void PrepareHarnais();

// The input as bytes.
QByteArray OctetsDe(const uint8_t* data, size_t size);

// The input read as a file of the program reads it: Windows-1252, one character a byte.
QString TexteDe(const uint8_t* data, size_t size);
QString TexteDe(const QByteArray& octets);

// The input cut at each byte 0x01 into at most n parts (the last one keeps the rest); missing
// parts are empty. Seeds join their parts with that byte.
QList<QByteArray> PartiesDe(const uint8_t* data, size_t size, int n);

// A private folder of this process, made at start-up and removed at exit; ends with "/". The
// folders that earlier runs could not remove (a crash, a time-out, a kill) are removed when the
// next run starts.
QString DossierHarnais();

// Writes the bytes into the file of that name in the private folder; returns its path.
QString EcritFichierHarnais(const QString& nom, const QByteArray& octets);

[[noreturn]] void EchecHarnais(const char* condition, const char* fichier, int ligne);
#define EXIGE(condition) ((condition) ? void(0) : EchecHarnais(#condition, __FILE__, __LINE__))
