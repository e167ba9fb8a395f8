#pragma once
// Registers the two results windows by name with the window launcher: "Bilan_Histogramme"
// (the pupil's results) and "Bilan" (the groups' results).
void InscritFenetresBilans();
