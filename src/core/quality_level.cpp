/*
 * Rates the graphics chip by its name and turns the rating into a quality level, a shader level
 * and a preset. Initialize finds the chip's family and model, then lets memory, screen height and
 * the device setting change the result. The choice is kept in one per-run record, which the two
 * getters read, so Initialize must run before anything relies on them.
 */
#include "core/quality_level.h"

#include <algorithm>
#include <span>

#include "engine/engine.h"
#include "engine/render/render_settings.h"

namespace wick::game {
namespace {

constexpr int kDetailedShaders = 500;
constexpr int kPlainShaders = 110;
constexpr int kLeastScreenHeight = 700;  // pixels; anything smaller gets the lowest quality
constexpr int kRoomyTegraMemoryMb = 1500;
constexpr int kSmallMemoryMb = 2100;

// Starts at the highest level; AdjustQualitySettings replaces both values together.
struct Chosen {
    int quality = QualityLevel::EHighLOD_HighPP;
    int shaderLevel = kDetailedShaders;
};

// Each table of these must stay in ascending order of model, because GetQualityLevel uses a binary
// search.
struct ChipRating {
    int model;
    int quality;
};

constexpr ChipRating kAdreno[] = {{200, 0}, {205, 0}, {220, 0}, {225, 0}, {302, 0}, {305, 0},
                                  {306, 0}, {320, 3}, {330, 4}, {405, 2}, {420, 4}, {430, 5}};
constexpr ChipRating kPowerVR[] = {{520, 0}, {530, 0}, {531, 0}, {535, 0}, {540, 0},
                                   {543, 2}, {544, 2}, {545, 4}, {554, 4}, {600, 4}};
constexpr ChipRating kMali[] = {{400, 0}, {450, 0}, {610, 0}, {628, 3}, {710, 3},
                                {720, 3}, {759, 4}, {760, 4}, {860, 3}, {880, 5}};
constexpr ChipRating kTegra[] = {{2, 0}, {3, 0}, {4, 1}};

struct ChipFamily {
    std::string_view mark;
    std::span<const ChipRating> ratings;
};

// The marks are in lower case, so the name must be lowered before the search. The first mark found
// anywhere in it wins.
constexpr ChipFamily kFamilies[] = {{"adreno", kAdreno}, {"sgx", kPowerVR}, {"mali", kMali}, {"tegra", kTegra}};

const ChipFamily* FamilyOf(std::string_view gpu) {
    const auto* family =
        std::ranges::find_if(kFamilies, [&](const ChipFamily& one) { return Contains(gpu, one.mark); });
    return family == std::end(kFamilies) ? nullptr : family;
}

// The first run of digits in the name; -1 when there is none that fits.
int ModelNumber(std::string_view gpu) {
    constexpr std::string_view kDigits = "0123456789";
    // Without a digit the search gives npos, and removing more than the whole text is undefined,
    // so the length is capped. "mali-t760 mp8" becomes "760 mp8", and the next line cuts it to
    // 760.
    gpu.remove_prefix(std::min(gpu.find_first_of(kDigits), gpu.size()));
    return ParseInt(gpu.substr(0, gpu.find_first_not_of(kDigits))).value_or(-1);
}

void SetShaderSwitches(int quality, bool mali) {
    auto& settings = render::RenderSettings::Current();
    settings.softVegetation = quality > 0;
    auto& globals = settings.globals;
    globals.ChooseKeyword(quality > 0, "HIGH_QUALITY", "LOW_QUALITY");
    if (quality > 0) globals.SetFloat("ShadowIntensityMult", 1);
    globals.ChooseKeyword(mali, "SELF_SHADOW_OFF", "SELF_SHADOW_ON");
    globals.EnableKeyword("STENCIL_SUPPORTED");  // every device that runs the renderer has a stencil buffer
}

void AdjustQualitySettings(int quality) {
    // Levels 4 and 5 get the detailed shaders, lower ones the plain set.
    PerRun<Chosen>() = {quality, quality >= QualityLevel::EHighLOD_LowPP ? kDetailedShaders : kPlainShaders};
    // Level 0 takes preset 0 whatever the memory. Above it, 2100 MB or less gives 1 and more gives
    // 2.
    const int presetByMemory = Application::SystemMemoryMb() <= kSmallMemoryMb ? 1 : 2;
    render::RenderSettings::Current().qualityPreset = quality <= 0 ? 0 : presetByMemory;
}

}  // namespace

int QualityLevel::m_iQualityLevel() {
    return PerRun<Chosen>().quality;
}

int QualityLevel::m_iShaderLODLevel() {
    return PerRun<Chosen>().shaderLevel;
}

int QualityLevel::GetQualityLevel(std::string_view lowerCaseGpuName) {
    const ChipFamily* family = FamilyOf(lowerCaseGpuName);
    // Outside the four families, only names containing "intel" get level 4; all others get the
    // lowest.
    if (!family) return Contains(lowerCaseGpuName, "intel") ? EHighLOD_LowPP : ELowLOD;
    // An unlisted model takes the rating of the next higher one listed: Adreno 308 lands on 320
    // and gets 3. One past the end takes the last rating, so Adreno 640 gets 5. A name without a
    // number searches for -1 and lands on the first entry, rated 0 in each table.
    const auto rating =
        std::ranges::lower_bound(family->ratings, ModelNumber(lowerCaseGpuName), {}, &ChipRating::model);
    return rating == family->ratings.end() ? family->ratings.back().quality : rating->quality;
}

void QualityLevel::Initialize() {
    const std::string gpu = ToLower(Application::GraphicsDeviceName());
    const std::string_view family = FamilyOf(gpu) ? FamilyOf(gpu)->mark : "";
    const bool ForceHighQuality = DeviceSettings::GetBool("highQuality", false);

    int quality = GetQualityLevel(gpu);
    // The switches follow the chip's own rating, taken before memory and screen height change it.
    SetShaderSwitches(ForceHighQuality ? EHighLOD_HighPP : quality, family == "mali");
    if (family == "tegra" && Application::SystemMemoryMb() > kRoomyTegraMemoryMb) quality = EHighLOD_HighPP;
    // Comes after the memory rule so that a small screen overrides it: a Tegra 3 with 2000 MB goes
    // from 0 to 5, and back to 0 on a screen 600 pixels high.
    if (Screen::Height() < kLeastScreenHeight) quality = ELowLOD;
    // The device setting beats every rule above, including the screen height.
    AdjustQualitySettings(ForceHighQuality ? EHighLOD_HighPP : quality);
}

}  // namespace wick::game
