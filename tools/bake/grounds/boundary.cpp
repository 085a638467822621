/*
 * Builds what rings the field: a rope of cushions, advertising boards, two sight screens and two
 * podiums. Each piece is placed by bearing in degrees and goes into the model that the ground
 * returns for that bearing. BoardFace supplies the part of the shared board texture that a piece
 * shows.
 */
#include "builders.h"

namespace wick::bake {
namespace {

constexpr int kCushions = 160;
constexpr int kBoards = 60;
constexpr float kBoardHeight = 1.1f;
constexpr vec2 kSightScreen{15, 6.5f};

void AddRope(GroundModel& ground) {
    constexpr float kStep = 360.0f / kCushions;
    for (int cushion = 0; cushion < kCushions; ++cushion) {
        const float from = static_cast<float>(cushion) * kStep;
        // A cushion fills 99% of its 2.25 degrees, which leaves a thin gap before the next.
        const float to = from + kStep * 0.99f;
        // Four cushions in a row show the same panel, then the next four show the other one.
        const Finish finish{ground::kBoards, Rgb(1), 1, BoardFace(BoardKind::Cushion, cushion / 4)};
        // Both slopes meet in this ridge, midway between feet 0.4 apart.
        const vec3 ridge[] = {Polar(from, kRopeRadius + 0.2f, 0.24f), Polar(to, kRopeRadius + 0.2f, 0.24f)};
        Model& model = ground.StandsAt(from);
        model.Quad({Polar(from, kRopeRadius, -0.02f), ridge[0], ridge[1], Polar(to, kRopeRadius, -0.02f)}, finish);
        model.Quad({Polar(to, kRopeRadius + 0.4f, -0.02f), ridge[1], ridge[0], Polar(from, kRopeRadius + 0.4f, -0.02f)},
                   finish);
    }
}

void AddBoards(GroundModel& ground) {
    constexpr float kStep = 360.0f / kBoards;
    for (int board = 0; board < kBoards; ++board) {
        // Leaves out boards 59 and 0, around bearing 0, and boards 29 and 30, around 180: a gap of
        // 12 degrees each.
        if ((board + 1) % (kBoards / 2) < 2) continue;  // the sight screens stand here
        const float from = static_cast<float>(board) * kStep;
        const auto at = [&](float share, float depth, float height) {
            return Polar(from + share * kStep, kBoardsRadius + depth, height);
        };
        Model& model = ground.StandsAt(from);
        // Two neighbouring boards share a panel. Steps of 5 through 12 panels give 0, 5, 10, 3 and
        // so on, reaching all twelve before repeating.
        model.Quad({at(0, 0, -0.02f), at(0, 0.2f, kBoardHeight), at(1, 0.2f, kBoardHeight), at(1, 0, -0.02f)},
                   {ground::kBoards, Rgb(0.95f), 1, BoardFace(BoardKind::Sponsor, board / 2 * 5), {0.85f, 1}, true});
        model.Quad({at(0, 0.2f, kBoardHeight), at(0, 0.9f, -0.02f), at(1, 0.9f, -0.02f), at(1, 0.2f, kBoardHeight)},
                   {ground::kPlain, Hex(0x2b2f36), 1});
    }
}

/// Black, for a white ball. It has no back, so that a camera behind it still sees the play.
void AddSightScreen(GroundModel& ground, float bearing, Rgb frame) {
    constexpr int kSlats = 10;
    constexpr float kSlatWidth = kSightScreen.x / kSlats;
    Site site(ground.StandsAt(bearing), bearing, kBoardsRadius + 0.6f);
    site.Panel({0, 0, 0.3f}, kSightScreen + vec2(0.6f, 0.3f), {ground::kPlain, frame, 0.8f});
    for (int slat = 0; slat < kSlats; ++slat) {
        // Centres of slats 1.5 wide, running from -6.75 to 6.75.
        const float x = (static_cast<float>(slat) + 0.5f) * kSlatWidth - kSightScreen.x / 2;
        site.Panel({x, 0, 0}, {kSlatWidth, kSightScreen.y},
                   Finish{ground::kPlain, Hex(slat % 2 ? 0x1b1d22 : 0x202228), 0.8f}.Shaded(0.8f, 1.15f));
    }
}

void AddPodium(GroundModel& ground, float bearing) {
    Site site(ground.StandsAt(bearing), bearing, ground::kPodiumDistance);
    site.Block({0, -0.1f, 0}, {8, ground::kPodiumHeight + 0.1f, 3}, {ground::kPlain, Hex(0xb9bec8), 1});
    site.Panel({0, 0, 1.5f}, {8, 4.6f}, Finish{ground::kPlain, Hex(0x27468e), 1}.Shaded(1.5f, 0.6f));
    // Covers the top 1 of the backdrop and stands 0.05 off it, so that the two do not share a
    // plane and flicker.
    site.Panel({0, 3.6f, 1.45f}, {8, 1}, {ground::kBoards, Rgb(1), 1, BoardFace(BoardKind::Fascia, 0), {1, 1}, true});
}

}  // namespace

Rect BoardFace(BoardKind kind, int number) {
    constexpr float kRows = 8;
    constexpr float kInset = 0.004f;  // keeps a neighbour from bleeding in
    // Panels 0 to 11 are for sponsors, 12 and 13 for fascias, 14 and 15 for cushions; larger
    // numbers wrap within their kind.
    const int panel = kind == BoardKind::Sponsor ? number % 12 : (kind == BoardKind::Fascia ? 12 : 14) + number % 2;
    const int row = panel / 2;
    // Rows count from the top but v from the bottom. Sponsor 5 is in row 2 on the right, so its
    // rectangle starts at 0.504, 0.629.
    return {static_cast<float>(panel % 2) / 2 + kInset, 1 - static_cast<float>(row + 1) / kRows + kInset,
            0.5f - 2 * kInset, 1 / kRows - 2 * kInset};
}

void BuildBoundary(const GroundPlan& plan, GroundModel& ground) {
    AddRope(ground);
    AddBoards(ground);
    for (const float bearing : {90.0f, 270.0f}) AddPodium(ground, bearing);
    for (const float bearing : {0.0f, 180.0f}) AddSightScreen(ground, bearing, Hex(plan.wall));
}

}  // namespace wick::bake
