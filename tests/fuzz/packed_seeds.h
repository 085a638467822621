#pragma once

#include <span>
#include <string_view>

namespace wick::fuzz {

/// How a target's input is made of a packed data file.
enum class SeedForm {
    kAsPacked,           // the file as it is
    kPickedByFirstByte,  // the file's place in the target's table in front, as the first byte that picks it
};

/// Run as `fuzz_<target> --make-seeds <packed folder> <seed folder>`, a target whose inputs are packed data files makes
/// its seeds of them and ends: one a file of its table, under the file's name, in the seed folder. The table is the
/// target's own, so that a seed cannot reach the wrong reader. Otherwise this does nothing. Called from
/// LLVMFuzzerInitialize, which runs before libFuzzer reads its options.
void MakeSeedsIfAsked(int argc, char** argv, std::span<const std::string_view> files, SeedForm form);

}  // namespace wick::fuzz
