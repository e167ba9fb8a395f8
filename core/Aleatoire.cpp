/*
 * Serves all draws from one generator, created at the first call, so that reseeding it changes
 * every later draw.
 */
#include "core/Aleatoire.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64& Generateur()
{
    static std::mt19937_64 generateur(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ std::random_device{}());
    return generateur;
}

} // namespace

double TirageAleatoire()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(Generateur());
}

int TirageEntier(int n)
{
    if (n <= 0)
        return 0;
    // Both bounds are inclusive, hence n - 1: 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, n - 1)(Generateur());
}

void GraineAleatoire(std::uint64_t graine)
{
    Generateur().seed(graine);
}
