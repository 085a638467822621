// Makes the seeds of a fuzz target whose first byte picks a data file from its table: each file named, with its place
// in the list in front, under the same name in the folder given. The build makes them from the packed files, so that
// no copy is kept to fall behind them.
//
//   fuzz_make_seeds <folder> <file>...
//
// The files are named in the order of the target's table. Whatever else lies in the folder is removed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kMostFiles = 256;  // one byte picks the file

bool WriteSeed(const fs::path& file, char selector, const fs::path& seed) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "There is no data file %s to make a seed of\n", file.c_str());
        return false;
    }
    std::ofstream out(seed, std::ios::binary | std::ios::trunc);
    out.put(selector);
    out << in.rdbuf();
    if (!out) std::fprintf(stderr, "The seed %s could not be written\n", seed.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc - 2 > kMostFiles) {
        std::fprintf(stderr, "Usage: %s <folder> <file>... (at most %d files)\n", argv[0], kMostFiles);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);

    std::set<fs::path> seeds;
    for (int i = 2; i < argc; ++i) {
        const fs::path file = argv[i];
        const fs::path seed = folder / file.filename();
        if (!seeds.insert(seed).second) {
            std::fprintf(stderr, "Two data files are named %s\n", file.filename().c_str());
            return 1;
        }
        if (!WriteSeed(file, static_cast<char>(i - 2), seed)) return 1;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!seeds.contains(entry.path())) fs::remove_all(entry.path());
    }
    return 0;
}
