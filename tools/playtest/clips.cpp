/*
 * Renders character clips into picture files through one shared `Studio`. For a strip, `Effort`
 * measures how much a clip moves, `FramesToShow` picks eight frames from that, and `ShootStrip`
 * draws them side by side. Close-ups come from a fixed table, and one more picture lines up the
 * sides' jerseys. Each shooting function first places its views as fractions of the picture and
 * then calls `Shoot` once to write the file.
 */
#include "playtest/clips.h"

#include "playtest/studio.h"
#include "scenes/cast/repertoire.h"

namespace wick::playtest {
namespace {

namespace cast = game::cast;

constexpr int kPosesInStrip = 8;
// A strip's column is 2000 / 8 = 250 pixels wide, and each of its two views is 320 high.
constexpr int kPictureWidth = 2000, kPictureHeight = 640;
constexpr float kCaptionHeight = 0.08f;

// An entry that leaves out `seconds` is posed at the very start of its clip.
constexpr struct {
    const char* name;
    const char* clip;
    const char* side;
    const char* skin;
    float seconds = 0;
} kCloseUps[] = {
    {"close-up-batsman", "Batsman@Idle_Stand", "INDIA", "ASIAN_01"},
    {"close-up-bowler", "Bowler@Idle", "AUSTRALIA", "ENGLISH_01"},
    {"close-up-fielder", "Fielder@Idle", "WESTINDIES", "BLACK_03"},
    {"close-up-keeper", "Keeper@AwaitThrow", "ENGLAND", "ENGLISH_03"},
    {"close-up-drive", "Batsman@CoverDrive", "PAKISTAN", "ASIAN_05", 0.3f},
    {"close-up-release", "Bowler@PaceDelivery", "SOUTHAFRICA", "BLACK_01", 0.87f},
    {"close-up-six", "Umpire@Six", "INDIA", "ENGLISH_04", 1},
    {"close-up-cheerleader", "Cheerleader@Dance", "INDIA", "ASIAN_03"},
    {"close-up-umpire", "Umpire@Idle", "INDIA", "ASIAN_04"},
};

/// How far the hands, the feet and the bat have moved by each frame.
std::vector<float> Effort(const anim::Motion& motion) {
    // It also keeps the sums strictly rising, which the binary search in `FramesToShow` relies on.
    constexpr float kLeastEffort = 0.02f;  // a frame: spreads the poses of a clip that barely moves
    std::vector<float> effort{0};
    for (int frame = 1; frame < motion.FrameCount(); ++frame) {
        float moved = kLeastEffort;
        for (const char* bone : {"hand_L", "hand_R", "foot_L", "foot_R", "middle_R"}) {
            const auto at = [&](int f) {
                return cast::BonePoseAt(motion, bone, static_cast<float>(f) / anim::kMotionRate);
            };
            moved += Distance(at(frame).position, at(frame - 1).position);
        }
        // A running sum: entry n is all the movement from frame 0 up to frame n, so the last entry
        // is the whole clip's effort.
        effort.push_back(effort.back() + moved);
    }
    return effort;
}

/// Frames an equal effort apart, with those nearest to the clip's events moved onto them.
std::vector<int> FramesToShow(const anim::Motion& motion) {
    const std::vector<float> effort = Effort(motion);
    std::vector<int> frames;
    for (int i = 0; i < kPosesInStrip; ++i) {
        // The factor keeps the last target just under the total. Without it, rounding could lift
        // the target past the last entry, and the search would give a frame beyond the clip's end.
        const float due = effort.back() * 0.999f * static_cast<float>(i) / (kPosesInStrip - 1);
        // Takes the first frame that has reached the target. Sums of 0, 1, 3, 4, 8 give frames 0,
        // 2, 2, 3, 4, 4, 4, 4, so a short clip or a sudden move repeats frames.
        frames.push_back(static_cast<int>(std::ranges::lower_bound(effort, due) - effort.begin()));
    }
    // Holds addresses of elements, not frame numbers, because two poses may show the same frame.
    // `frames` must therefore not grow or be reordered until the marks are done.
    std::set<const int*> taken;
    for (const auto& mark : motion.marks) {
        // False sorts before true, so poses not yet given to an event come first, and then the
        // nearest. With frames 0, 5, 9 and events at 6 and 7, the 5 becomes 6 and the 9 becomes 7.
        // When there are more events than poses, later ones overwrite poses already taken. The
        // parameter must stay a reference, or its address would not be the element's.
        const auto cost = [&](const int& frame) {
            return std::pair(taken.contains(&frame), std::abs(frame - mark.second));
        };
        int& nearest = *std::ranges::min_element(frames, {}, cost);
        nearest = mark.second;
        taken.insert(&nearest);
    }
    // A pose moved onto an event may have passed its neighbour, so the order in time is restored
    // here.
    std::ranges::sort(frames);
    return frames;
}

void ShootStrip(Studio& studio, const std::string& clip, const anim::Motion& motion,
                const std::filesystem::path& file) {
    constexpr float kWidth = 1.0f / kPosesInStrip;
    float left = 0;
    for (const int frame : FramesToShow(motion)) {
        const Node& figure = studio.Pose(clip, static_cast<float>(frame) / anim::kMotionRate, "INDIA", "ASIAN_03");
        studio.Frame(figure, {90, {0, 1.3f, 0.1f}, 2.9f}, {left, 0.5f, kWidth, 0.5f});
        studio.Frame(figure, {0, {0, 1.2f, 0}, 2.9f}, {left, 0, kWidth, 0.5f});

        // Comparing with 0 exactly is sound because eighths add up without rounding; only the
        // first column carries the clip's name.
        std::string caption = fmt::format("{} {}\n", left == 0 ? clip : "", frame);
        for (const auto& [event, at] : motion.marks) caption += at == frame ? event : "";
        studio.Caption(caption, {left, 1 - kCaptionHeight, kWidth, kCaptionHeight});
        left += kWidth;
    }
    studio.Shoot(file);
}

void ShootCloseUp(Studio& studio, const Node& figure, const std::filesystem::path& file) {
    // Subtracting the figure's position puts the face in the same terms as `middle`, relative to
    // the figure, wherever the head is in this pose.
    const Vec3 face =
        figure.GetInChildren<anim::Rig>()->Attach("Face", "head", {0, 0.08f, 0})->Position() - figure.Position();
    const Vec3 middle{0, 0.96f, 0};
    // The five widths, 0.16 three times, 0.27 and 0.25, add up to 1. Widening one view means
    // narrowing another.
    studio.Frame(figure, {25, middle, 2.05f}, {0, 0, 0.16f, 1});
    studio.Frame(figure, {100, middle, 2.05f}, {0.16f, 0, 0.16f, 1});
    studio.Frame(figure, {200, middle, 2.05f}, {0.32f, 0, 0.16f, 1});
    studio.Frame(figure, {5, face - kUp * 0.4f, 1.2f}, {0.48f, 0, 0.27f, 1});
    studio.Frame(figure, {32, face, 0.46f}, {0.75f, 0, 0.25f, 1});
    studio.Shoot(file);
}

/// Every side's colours in one line, to see that they can be told apart.
void ShootSides(Studio& studio, const std::filesystem::path& file) {
    std::vector<std::string> sides;
    for (const std::filesystem::path path : Assets::List("TEXTURES/CricketTeamTextures")) {
        if (path.parent_path().filename() == "Jersey") sides.push_back(path.filename());
    }
    const std::vector<std::string> skins = Assets::List("Materials/Player_Skins_Materials");
    const float width = 1 / static_cast<float>(sides.size());
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // Skins are reused in turn when there are more sides than skins: with 3 skins, the fourth
        // side gets the first again.
        const std::string skin = std::filesystem::path(skins.at(i % skins.size())).filename();
        const float left = width * static_cast<float>(i);
        studio.Frame(studio.Pose("Fielder@Idle", 0, sides[i], skin), {0, {0, 0.96f, 0}, 2.1f},
                     {left, 0.5f, width, 0.5f});
        studio.Frame(studio.Pose("Batsman@Walk", 0, sides[i], skin), {0, {0, 0.96f, 0}, 2.1f}, {left, 0, width, 0.5f});
    }
    studio.Shoot(file);
}

}  // namespace

int Clips(const SessionOptions&, app::Arguments& arguments) {
    const std::string only = arguments.Take("--only").value_or("");
    const std::filesystem::path folder = arguments.TakeWord("a folder for the pictures");
    arguments.ExpectNoMore();
    // The text may stand anywhere in the name, and case counts: `drive` keeps close-up-drive but
    // not a name that has only `Drive`.
    const auto wanted = [&](std::string_view name) { return name.find(only) != std::string_view::npos; };

    Studio studio(kPictureWidth, kPictureHeight);
    for (const auto& [name, motion] : cast::Repertoire().motions) {
        if (wanted(name)) ShootStrip(studio, name, *motion, folder / (name + ".png"));
    }
    for (const auto& [name, clip, side, skin, seconds] : kCloseUps) {
        if (wanted(name))
            ShootCloseUp(studio, studio.Pose(clip, seconds, side, skin), folder / (name + std::string(".png")));
    }
    if (wanted("sides")) ShootSides(studio, folder / "sides.png");
    return 0;
}

}  // namespace wick::playtest
