#pragma once

#include <sys/wait.h>

#include <cstdio>

#include "engine/engine.h"

namespace wick::test {

struct Outcome {
    int status;
    std::string output;
};

/// Runs a command line in the folder of the built programs.
inline Outcome RunShell(const std::string& command) {
    FILE* pipe = popen(fmt::format("cd '{}' && {}", ProgramFolder().string(), command).c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace wick::test
