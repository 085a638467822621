/*
 * Writes one seed for each packed file in a target's table and ends the process, when the command
 * line asks for it. MakeSeedsIfAsked checks the arguments and turns the outcome into the exit
 * code, MakeSeeds walks the table, and WriteSeed copies one file. The first failure stops the
 * walk, and the seeds written before it stay in the folder.
 */
#include "packed_seeds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace wick::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMostPickedFiles = 256;  // one byte picks the file

bool WriteSeed(const fs::path& file, const std::string& front, const fs::path& seed) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "There is no data file %s to make a seed of\n", file.c_str());
        return false;
    }
    std::ofstream out(seed, std::ios::binary | std::ios::trunc);
    // An empty data file counts as a failure, since streaming a buffer that yields no characters
    // sets failbit.
    out << front << in.rdbuf();
    if (!out) std::fprintf(stderr, "The seed %s could not be written\n", seed.c_str());
    return static_cast<bool>(out);
}

bool MakeSeeds(const fs::path& packed, const fs::path& folder, std::span<const std::string_view> files, SeedForm form) {
    if (form == SeedForm::kPickedByFirstByte && files.size() > kMostPickedFiles) {
        std::fprintf(stderr, "A first byte cannot pick among %zu files\n", files.size());
        return false;
    }
    fs::create_directories(folder);
    std::set<fs::path> seeds;
    for (size_t place = 0; place < files.size(); ++place) {
        const fs::path file = packed / files[place];
        const fs::path seed = folder / file.filename();
        // Only the last part of the path names the seed, so a/x.bin and b/x.bin would both become
        // x.bin; the second is refused before it overwrites the first.
        if (!seeds.insert(seed).second) {
            std::fprintf(stderr, "Two data files are named %s\n", file.filename().c_str());
            return false;
        }
        // Place 0 gives a string of one zero byte, not an empty one, so the file's own bytes still
        // begin at the second.
        const std::string front = form == SeedForm::kPickedByFirstByte ? std::string(1, static_cast<char>(place)) : "";
        if (!WriteSeed(file, front, seed)) return false;
    }
    return true;
}

}  // namespace

void MakeSeedsIfAsked(int argc, char** argv, std::span<const std::string_view> files, SeedForm form) {
    if (argc < 2 || std::string_view(argv[1]) != "--make-seeds") return;
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s --make-seeds <packed folder> <seed folder>\n", argv[0]);
        std::exit(2);
    }
    std::exit(MakeSeeds(argv[2], argv[3], files, form) ? 0 : 1);
}

}  // namespace wick::fuzz
