#pragma once
// The one random generator of the process, seeded once from the clock; tests seed it.
#include <cstdint>

// A number drawn uniformly in [0, 1).
double TirageAleatoire();
// A whole number drawn uniformly from 0 to n - 1 (0 when n is 0 or less).
int TirageEntier(int n);
// Seeds the generator (tests, to make a draw repeatable).
void GraineAleatoire(std::uint64_t graine);
