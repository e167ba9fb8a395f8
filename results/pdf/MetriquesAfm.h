#pragma once
// Character widths of a standard Type 1 font, read from its Adobe font metrics file (".afm").
//
// The PDF files declare every font with the Windows-1252 (WinAnsi) encoding, so a width is
// wanted for each Windows-1252 code. Text fonts are looked up by glyph name ("N eacute")
// through the WinAnsi code-to-glyph table, which reaches the accented letters that the file
// lists without a code ("C -1"); fonts with their own encoding (Symbol, ZapfDingbats) keep the
// codes of the file. Metrics are read up to "EndCharMetrics": a file that stops before it gives
// 0 for every code. Widths are rounded down to whole thousandths; a line whose width is no number,
// or past a million thousandths, gives none.
#include <QString>

#include <array>
#include <optional>

// Widths in thousandths of the font size, indexed by Windows-1252 code (0 to 255).
using LargeursPolice = std::array<int, 256>;

// The widths of the file; nothing when the file cannot be opened.
std::optional<LargeursPolice> LitMetriquesAfm(const QString& chemin);

// The widths read from the text of a metrics file.
LargeursPolice AnalyseMetriquesAfm(const QByteArray& contenu);

// The glyph name of a Windows-1252 code in the WinAnsi encoding; "" for codes without a glyph.
const char* NomGlyphe1252(int code);
