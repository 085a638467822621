/*
 * Makes textures from tables of values: each row fills the blanks of SVG patterns, and the results
 * are rendered to PNG. The script is read in sequence first, collecting only pictures that are out
 * of date, and those are then drawn in parallel. No two pictures should share an output path, as
 * they would also share the temporary SVG beside it.
 */
#include "bake/cast/wardrobe.h"

#include <map>

#include "bake/figure/script.h"

namespace wick::bake {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

struct Picture {
    std::string document;
    fs::path png;
};

/// Replaces each "{name}".
std::string FillIn(std::string text, const Values& values) {
    for (const auto& [name, value] : values) {
        const std::string blank = "{" + name + "}";
        // The search goes on behind the inserted value, so a value that contains its own blank
        // can't loop for ever.
        for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size())) {
            text.replace(at, blank.size(), value);
        }
    }
    return text;
}

// Takes the closing word from the script too, but leaves it out of the answer.
std::vector<std::string> WordsUpTo(std::string_view last, Script& script) {
    std::vector<std::string> words;
    while (!script.Accept(last)) words.push_back(script.Word());
    return words;
}

/// "table PATTERN ASSET ... columns NAME ... rows VALUE ... ;"
void ReadTable(Script& script, const Folders& folders, std::vector<Picture>& pictures) {
    const std::vector<std::string> outputs = WordsUpTo("columns", script);
    const std::vector<std::string> columns = WordsUpTo("rows", script);
    while (!script.Accept(";")) {
        Values row;
        // Words can't hold spaces, so "dark~red" in the table becomes "dark red".
        for (const std::string& column : columns) std::ranges::replace(row[column] = script.Word(), '~', ' ');
        // Outputs go in pairs, a pattern and then an asset name; the name has blanks as well,
        // which lets each row write a file of its own.
        for (std::size_t i = 0; i + 1 < outputs.size(); i += 2) {
            const fs::path pattern = folders.Art() / "cast" / outputs[i];
            const fs::path png = folders.assets / (FillIn(outputs[i + 1], row) + ".png");
            // The table counts as a source too, because a changed value alters the picture as much
            // as a changed pattern.
            if (IsStale(png, {pattern, folders.Art() / "cast/wardrobe.txt"})) {
                pictures.push_back({FillIn(ReadSource(pattern), row), png});
            }
        }
    }
}

void Rasterise(const Picture& picture) {
    const fs::path source = fs::path(picture.png).replace_extension(".svg");
    WriteAsset(source, picture.document);
    RunTool({"rsvg-convert", "-o", picture.png, source});
    fs::remove(source);
}

}  // namespace

void BakeWardrobe(const Folders& folders) {
    Script script(folders.Art() / "cast/wardrobe.txt");
    std::vector<Picture> pictures;
    while (!script.AtEnd()) {
        if (script.Word() != "table") script.Fail("expected \"table\"");
        ReadTable(script, folders, pictures);
    }
    InParallel(pictures.size(), [&](std::size_t i) { Rasterise(pictures[i]); });
}

}  // namespace wick::bake
