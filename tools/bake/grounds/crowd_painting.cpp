/*
 * Paints the crowd as two matching sheets of animation frames set side by side: a picture in fixed
 * colours and a mask of shares. PaintCrowd goes through the frames and, in each, through the rows
 * from the back to the front, so that nearer people cover farther ones. The dice are seeded by row
 * alone, so the same people return in each frame and only their beat moves them. Sheet's origin
 * carries the offset of the current frame and row into both canvases.
 */
#include <cmath>

#include "canvas.h"
#include "noise.h"
#include "paintings.h"
#include "scenes/ground_assets.h"

namespace wick::bake {
namespace {

// Sizes are in pixels. Each row hides all but the head and chest of those behind it, as seen from the field.
constexpr int kFrameWidth = 512;
constexpr int kHeight = 512;
constexpr float kRowHeight = static_cast<float>(kHeight) / kCrowdRows;
constexpr int kSeatsInRow = 21;
constexpr float kAisleWidth = 44;
constexpr float kSeatWidth = (kFrameWidth - kAisleWidth) / kSeatsInRow;

constexpr Rgb kSkins[] = {Hex(0xd9a582), Hex(0xc48a62), Hex(0xa8704a), Hex(0x8c5a3a), Hex(0xb67e56), Hex(0x6f462e)};
constexpr Rgb kHairs[] = {Hex(0x191412), Hex(0x191412), Hex(0x241a14), Hex(0x3a281a), Hex(0x6f6a66)};
constexpr Rgb kEverydayShirts[] = {Hex(0xe6e4de), Hex(0xe6e4de), Hex(0xcfd3d8), Hex(0x2a2e38), Hex(0x39465e),
                                   Hex(0x7d8794), Hex(0xa9bdd1), Hex(0xb8a890), Hex(0x8a3c38), Hex(0x23252a)};

/// A paint is its own colour plus shares of the three colours that are chosen in play.
struct Paint {
    Rgb own{0};
    Rgb shares{0};

    // Shading scales the shares too, so a shadow darkens the colours chosen in play as much as the
    // fixed ones.
    Paint operator*(float shade) const { return {own * shade, shares * shade}; }
};

constexpr Paint kSeat{Rgb(0), {0, 0, 1}};
constexpr Paint kSides[] = {{Rgb(0), {1, 0, 0}}, {Rgb(0), {0, 1, 0}}};

// The order matters: PaintSpectator takes Cheering and what follows it as standing.
enum class Mood { Watching, Clapping, Cheering, Waving };

struct Spectator {
    vec2 neck;
    Paint shirt;
    Paint skin;
    Paint hair;
    Paint flag;
    Mood mood = Mood::Watching;
    float phase = 0;
};

struct Sheet {
    // Both canvases get the same shape, so that an ordinary shirt, whose shares are 0, also wipes
    // the seat behind it from the mask.
    void Stroke(vec2 from, vec2 to, float radius, Paint paint) {
        picture.Stroke(origin + from, origin + to, radius, {paint.own, 1});
        mask.Stroke(origin + from, origin + to, radius, {paint.shares, 1});
    }
    void Box(vec2 topLeft, vec2 size, Paint paint, float alpha = 1) {
        picture.Box(origin + topLeft, size, {paint.own, alpha});
        mask.Box(origin + topLeft, size, {paint.shares, alpha});
    }

    Canvas picture{kFrameWidth * ground::kCrowdFrames, kHeight, {0.1f, 0.1f, 0.11f, 1}};
    Canvas mask{kFrameWidth * ground::kCrowdFrames, kHeight, {0, 0, 0, 1}};
    vec2 origin{0};
};

/// Supporters sit in blocks, which is what keeps a crowd from looking like confetti.
Spectator MakeSpectator(Dice& dice, vec2 seat) {
    const float leaning = Noise(seat / vec2(110, kHeight / 5.0f), {4096, 5}, 7);
    // With a leaning of 0.5 the sum is at least 0.2 and the first side is certain; at -0.5 it is
    // at most -0.2 and the second is. The sides mix only from about -0.45 to 0.15.
    const Paint side = kSides[leaning + dice.Between(-0.3f, 0.3f) > -0.15f ? 0 : 1];
    const bool supporter = dice.Chance(0.3f + 0.55f * std::abs(leaning));

    Spectator spectator;
    spectator.neck = seat + vec2(dice.Between(-2.5f, 2.5f), dice.Between(-2.5f, 2));
    spectator.shirt = (supporter ? side : Paint{dice.Pick(kEverydayShirts)}) * dice.Between(0.72f, 1);
    spectator.skin = {dice.Pick(kSkins)};
    spectator.hair = dice.Chance(0.16f) ? (supporter ? side : Paint{Hex(0xe8e2d0)}) : Paint{dice.Pick(kHairs)};
    spectator.flag = side;
    spectator.phase = static_cast<float>(dice.Below(ground::kCrowdFrames));

    // Those who are not supporters stop at 0.9, so they may cheer but never wave a flag.
    const float spirit = dice.Between(0, supporter ? 1 : 0.9f);
    if (spirit > 0.975f)
        spectator.mood = Mood::Waving;
    else if (spirit > 0.87f)
        spectator.mood = Mood::Cheering;
    else if (spirit > 0.66f)
        spectator.mood = Mood::Clapping;
    return spectator;
}

void PaintArm(Sheet& sheet, const Spectator& who, vec2 shoulder, vec2 elbow, vec2 hand) {
    sheet.Stroke(elbow, hand, 1.7f, who.skin * 0.9f);
    sheet.Stroke(shoulder, elbow, 2.3f, who.shirt * 0.8f);
}

void PaintSpectator(Sheet& sheet, const Spectator& who, int frame) {
    // A frame is a quarter turn, so the motion repeats every four frames. The 0.6 keeps all four
    // apart: phase 0 gives 0.56, 0.83, -0.56, -0.83, where without it two frames would both be 0.
    const float beat = std::sin((who.phase + static_cast<float>(frame)) * glm::half_pi<float>() + 0.6f);
    const bool standing = who.mood >= Mood::Cheering;
    const vec2 neck = who.neck + (standing ? vec2(0, -7 + beat * 1.3f) : vec2(0));

    sheet.Stroke(neck + vec2(0, 8), neck + vec2(0, 30), 7.4f, who.shirt * 0.62f);
    sheet.Stroke(neck + vec2(-0.6f, 7), neck + vec2(-0.6f, 13), 6.2f, who.shirt * 0.86f);
    sheet.Stroke(neck + vec2(-4.6f, 4), neck + vec2(4.6f, 4), 3.6f, who.shirt);
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float x, float y) { return neck + vec2(x * side, y); };
        if (standing)
            PaintArm(sheet, who, at(6, 3), at(10, -3), at(9 + beat * 2.5f, -14));
        else if (who.mood == Mood::Clapping)
            PaintArm(sheet, who, at(7, 4), at(8, 12), at(2.6f + beat * 1.8f, 6));
        else
            PaintArm(sheet, who, at(7, 4), at(8.4f, 11), at(5, 19));
    }
    sheet.Stroke(neck + vec2(0, -1), neck + vec2(0, 1.2f), 2, who.skin * 0.66f);
    // Hair goes on before the face, which is smaller and lower and so leaves about 3 pixels of
    // hair above it.
    sheet.Stroke(neck + vec2(0, -6.4f), neck + vec2(0, -5.4f), 4, who.hair);
    sheet.Stroke(neck + vec2(0, -4.2f), neck + vec2(0, -3.2f), 3.2f, who.skin);
    sheet.Box(neck + vec2(-2.4f, -5.2f), {4.8f, 1.1f}, who.skin * 0.4f, 0.6f);

    if (who.mood != Mood::Waving) return;
    // Columns are 1.5 wide but 1 apart, so they overlap and leave no gaps.
    for (int column = 0; column < 28; ++column) {
        const float ripple = std::sin(static_cast<float>(column) * 0.24f + beat * 1.6f);
        const vec2 top = neck + vec2(column - 14, -27 + ripple * 1.8f);
        sheet.Box(top, {1.5f, 16}, who.flag * (0.86f + 0.14f * ripple));
        sheet.Box(top + vec2(0, 6), {1.5f, 4}, Paint{Hex(0xf0ece0)} * (0.86f + 0.14f * ripple));
    }
}

void PaintRow(Sheet& sheet, int row, int frame) {
    const float top = static_cast<float>(row) * kRowHeight;
    sheet.Box({0, top + 5}, {kFrameWidth, kRowHeight * 2}, {}, 0.22f);  // each row shades the laps behind it
    for (const float step : {0.0f, kRowHeight / 2}) {
        sheet.Box({0, top + step}, {kAisleWidth - 6, kRowHeight}, {Hex(0x8f8d88)});
        sheet.Box({0, top + step}, {kAisleWidth - 6, 3.5f}, {Hex(0xc4c0b6)});
    }

    // The rows beyond the picture's edges repeat those inside it, so that it tiles.
    const int tiledRow = (row + kCrowdRows) % kCrowdRows;
    // For row -2 the tiled row is kCrowdRows - 2 and the origin moves up by kHeight; the first row
    // past the bottom is row 0 moved down by as much. Places are worked out from the tiled row, so
    // a copy gets the same people.
    sheet.origin.y = static_cast<float>(row - tiledRow) * kRowHeight;
    Dice dice(100 + tiledRow);
    for (int seat = 0; seat < kSeatsInRow; ++seat) {
        const vec2 place(kAisleWidth - 4 + (static_cast<float>(seat) + 0.5f) * kSeatWidth,
                         (static_cast<float>(tiledRow) + 0.3f) * kRowHeight);
        sheet.Box(place + vec2(-9.5f, 7), {19, 20}, kSeat * 0.66f);
        sheet.Stroke(place + vec2(-6.5f, 7), place + vec2(6.5f, 7), 3, kSeat);
        if (dice.Chance(0.88f)) PaintSpectator(sheet, MakeSpectator(dice, place), frame);
    }
    // The shade and the steps above are placed by the real row, so the next call needs this back
    // at 0.
    sheet.origin.y = 0;
}

}  // namespace

CrowdSheet PaintCrowd() {
    Sheet sheet;
    for (int frame = 0; frame < ground::kCrowdFrames; ++frame) {
        sheet.origin.x = static_cast<float>(frame * kFrameWidth);
        // A flag at the last seat can reach about x 514, beyond the frame's 512, so both canvases
        // are first held to the frame's own columns.
        for (Canvas* canvas : {&sheet.picture, &sheet.mask})
            canvas->Confine(frame * kFrameWidth, (frame + 1) * kFrameWidth);
        for (int row = -2; row < kCrowdRows + 2; ++row) PaintRow(sheet, row, frame);
    }
    return {sheet.picture.ToImage(), sheet.mask.ToImage()};
}

}  // namespace wick::bake
