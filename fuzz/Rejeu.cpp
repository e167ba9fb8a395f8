// Replays inputs once through a harness, without libFuzzer: every file named, and every file
// of every folder named, in name order. Used by the normal test run on the seed corpora, so
// that an input that once broke a parser keeps being tried.
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> entrees;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin(argv[i]);
        if (fs::is_directory(chemin)) {
            for (const fs::directory_entry& e : fs::directory_iterator(chemin))
                if (e.is_regular_file())
                    entrees.push_back(e.path());
        } else {
            entrees.push_back(chemin);
        }
    }
    std::sort(entrees.begin(), entrees.end());
    if (entrees.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    for (const fs::path& chemin : entrees) {
        std::ifstream f(chemin, std::ios::binary);
        const std::vector<char> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s\n", chemin.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    }
    std::printf("%zu inputs replayed\n", entrees.size());
    return 0;
}
