#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace wick::bake {

inline constexpr float kCentimetre = 0.01f;

/// A text file of art, read word by word. "#" starts a comment, and line ends mean nothing.
/// `define NAME ... end` makes NAME stand for those words from there on, and `include FILE` for a neighbouring file.
class Script {
public:
    explicit Script(const std::filesystem::path& file);

    bool AtEnd() const { return next_ == words_.size(); }
    bool AtNumber() const;
    /// Consumes the next word if it is `word`.
    bool Accept(std::string_view word);

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return AtNumber() ? Number() : fallback; }
    int Integer() { return static_cast<int>(Number()); }
    Vec3 Triple() { return {Number(), Number(), Number()}; }
    /// Centimetres in the file, metres in the answer.
    float Length() { return Number() * kCentimetre; }
    Vec3 Point() { return Triple() * kCentimetre; }

    /// Throws, naming the file and the line of the last word read.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Token {
        std::string text;
        std::string place;
    };

    void Read(const std::filesystem::path& file);
    static std::vector<Token> Split(const std::filesystem::path& file);

    std::vector<Token> words_;
    std::map<std::string, std::vector<Token>> definitions_;
    std::size_t next_ = 0;
};

}  // namespace wick::bake
