#pragma once

#include <string>
#include <vector>

namespace wick::bake {

// One picture of a sheet, as an SVG document that stands alone.
struct SheetPicture {
    std::string name;
    std::string document;
};

// A sheet is an SVG file in which every <symbol id="name" viewBox="0 0 w h"> is a picture. `data-scale`, on the symbol
// or else on the sheet, gives pixels per unit. `parts` is an SVG file whose definitions every picture may use.
std::vector<SheetPicture> SplitSheet(const std::string& sheet, const std::string& parts);

}  // namespace wick::bake
