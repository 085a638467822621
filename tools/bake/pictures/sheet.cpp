/*
 * Cuts an SVG sheet into one standalone document per symbol by searching the text, with no XML
 * parser. SplitSheet walks the symbol tags, reads their attributes and wraps each name in a new
 * root that draws it with a use element. The helpers return views into the given text, which must
 * outlive them.
 */
#include "bake/pictures/sheet.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace wick::bake {
namespace {

std::string_view TagAt(std::string_view text, size_t start) {
    const size_t end = text.find('>', start);
    // A search that failed passes npos as the start and ends up here too. An attribute value must
    // not hold a '>', which would end the tag early.
    if (end == std::string_view::npos) throw std::runtime_error("a tag is missing or not closed");
    return text.substr(start, end + 1 - start);
}

std::string Attribute(std::string_view tag, std::string_view name, std::string_view fallback = "") {
    // The leading space keeps "id" from matching the end of a longer name such as "data-id".
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t found = tag.find(opening);
    if (found == std::string_view::npos) return std::string(fallback);
    const size_t start = found + opening.size();
    return std::string(tag.substr(start, tag.find('"', start) - start));
}

std::string_view RootTag(std::string_view svg) {
    return TagAt(svg, svg.find("<svg"));
}

std::string_view Inside(std::string_view svg) {
    // RootTag throws if there is no root, so the sum is sound.
    const size_t start = svg.find("<svg") + RootTag(svg).size();
    return svg.substr(start, svg.rfind("</svg>") - start);
}

}  // namespace

std::vector<SheetPicture> SplitSheet(const std::string& sheet, const std::string& parts) {
    const std::string sheetScale = Attribute(RootTag(sheet), "data-scale", "1");
    std::vector<SheetPicture> pictures;
    for (size_t at = sheet.find("<symbol"); at != std::string::npos; at = sheet.find("<symbol", at + 1)) {
        const std::string_view tag = TagAt(sheet, at);
        const std::string name = Attribute(tag, "id");
        // Box and scale are read as one run of five numbers: "0 0 64 32" and "2" give a picture of
        // 128 by 64 pixels. Without a viewBox the run is too short and the read fails.
        std::istringstream numbers(Attribute(tag, "viewBox") + " " + Attribute(tag, "data-scale", sheetScale));
        float left = 0, top = 0, width = 0, height = 0, scale = 0;
        if (name.empty() || !(numbers >> left >> top >> width >> height >> scale)) {
            throw std::runtime_error(fmt::format("{} needs an id and a viewBox", tag));
        }
        // The whole sheet goes in, so a symbol may use its neighbours as well as the parts.
        pictures.push_back(
            {name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" )"
                               R"(viewBox="0 0 {2} {3}">{4}{5}<use href="#{6}" width="{2}" height="{3}"/></svg>)",
                               width * scale, height * scale, width, height, Inside(parts), Inside(sheet), name)});
    }
    return pictures;
}

}  // namespace wick::bake
