// Rasterises the sheets of art/pictures into PNG assets, and packs the interface's fonts.

#include "bake/common/baker.h"
#include "bake/pictures/sheet.h"

namespace wick::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartsFile = "parts.svg";

constexpr struct {
    const char* installed;
    const char* packed;
} kFonts[] = {
    {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", "fonts/display.otf"},
    {"/usr/share/fonts/opentype/inter/Inter-Medium.otf", "fonts/body.otf"},
    {"/usr/share/fonts/opentype/inter/Inter-Bold.otf", "fonts/bold.otf"},
    {"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf", "fonts/icons.ttf"},
};

struct Job {
    std::string document;
    fs::path png;
};

// The document lies beside its PNG while the tool runs. Jobs run side by side, so each needs a PNG
// path of its own, and with it picture names that differ within a sheet.
void Rasterise(const Job& job) {
    const fs::path source = fs::path(job.png).replace_extension(".svg");
    WriteAsset(source, job.document);
    RunTool({"rsvg-convert", "-o", job.png, source});
    fs::remove(source);
}

void BakeSheets(const fs::path& art, const fs::path& assets) {
    const fs::path parts = art / kPartsFile;
    std::vector<Job> jobs;
    for (const fs::path& sheet : FilesIn(art, ".svg")) {
        // The parts go into every picture but are no sheet themselves.
        if (sheet == parts) continue;
        // Each sheet becomes a folder: hud/icons.svg with a picture "ball" gives
        // hud/icons/ball.png.
        const fs::path folder = assets / sheet.lexically_relative(art).replace_extension();
        for (SheetPicture& picture : SplitSheet(ReadSource(sheet), ReadSource(parts))) {
            const fs::path png = folder / (picture.name + ".png");
            // Tested picture by picture, yet against the sheet and the parts alike, so an edit to
            // the parts reaches all sheets.
            if (IsStale(png, {sheet, parts})) jobs.push_back({std::move(picture.document), png});
        }
    }
    // The list is complete before the work is shared out, and the workers only read it.
    InParallel(jobs.size(), [&](size_t index) { Rasterise(jobs[index]); });
}

void PackFonts(const fs::path& assets) {
    for (const auto& font : kFonts) {
        // The installed path is absolute, and the font is copied unchanged under its packed name.
        if (IsStale(assets / font.packed, {font.installed}))
            WriteAsset(assets / font.packed, ReadSource(font.installed));
    }
}

}  // namespace
}  // namespace wick::bake

int main(int argc, char** argv) {
    using namespace wick::bake;
    return RunBaker(argc, argv, [](const Folders& folders) {
        BakeSheets(folders.Art() / "pictures", folders.assets);
        PackFonts(folders.assets);
    });
}
