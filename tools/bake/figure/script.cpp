/*
 * Turns a file into one flat list of words before anything is read from it, with includes and
 * definitions already expanded. The reading methods then only move `next_` along that list, and
 * each word carries its place so that errors can point to it.
 */
#include "bake/figure/script.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wick::bake {

Script::Script(const std::filesystem::path& file) {
    Read(file);
}

std::vector<Script::Token> Script::Split(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));

    std::vector<Token> tokens;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        // The place survives expansion, so an error inside a definition names the line where the
        // word was written.
        for (std::string word; words >> word;) tokens.push_back({word, fmt::format("{}:{}", file.string(), number)});
    }
    return tokens;
}

void Script::Read(const std::filesystem::path& file) {
    const std::vector<Token> tokens = Split(file);
    std::vector<Token>* into = &words_;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& word = tokens[i].text;
        if (word == "include") {
            // at() throws if the file ends right after the keyword. Definitions made in the
            // included file remain known here.
            Read(file.parent_path() / tokens.at(++i).text);
        } else if (word == "define") {
            // Defining a name again drops its old words. The pointer stays valid because a map
            // does not move its entries.
            into = &(definitions_[tokens.at(++i).text] = {});
        } else if (word == "end") {
            into = &words_;
        } else if (const auto known = definitions_.find(word); known != definitions_.end()) {
            into->insert(into->end(), known->second.begin(), known->second.end());
        } else {
            into->push_back(tokens[i]);
        }
    }
}

bool Script::AtNumber() const {
    if (AtEnd()) return false;
    char* rest = nullptr;
    std::strtof(words_[next_].text.c_str(), &rest);
    // The whole word must be used up: "12" is a number and "12a" is not.
    return *rest == '\0';
}

bool Script::Accept(std::string_view word) {
    if (AtEnd() || words_[next_].text != word) return false;
    ++next_;
    return true;
}

std::string Script::Word() {
    if (AtEnd()) Fail("the file ends too soon");
    return words_[next_++].text;
}

float Script::Number() {
    // Tested before Word() moves on, yet failing after it, so that Fail names the offending word's
    // line.
    const bool isNumber = AtNumber();
    const std::string word = Word();
    if (!isNumber) Fail(fmt::format("expected a number, not \"{}\"", word));
    return std::strtof(word.c_str(), nullptr);
}

void Script::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", next_ > 0 ? words_[next_ - 1].place : "at the start", problem));
}

}  // namespace wick::bake
