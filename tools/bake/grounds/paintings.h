#pragma once

#include "engine/render/image.h"
#include "vectors.h"

// The textures that are painted by rule. Those drawn by hand are the SVG files of art/grounds.
namespace wick::bake {

inline constexpr float kGrassTile = 7;             // units that the grass texture covers
inline constexpr vec2 kPitchPicture{4.0f, 27.0f};  // units that the pitch's picture covers, across and along
inline constexpr int kCrowdRows = 24;              // rows of seats in the crowd sheet, which is one bay wide

struct CrowdSheet {
    render::Image picture;
    render::Image mask;
};

CrowdSheet PaintCrowd();
render::Image PaintGrass();
render::Image PaintPitch();
render::Image PaintClouds();
/// A broad-leaved tree on the left and a palm on the right.
render::Image PaintTrees();
/// Sixteen by sixteen windows, some of them lit.
render::Image PaintLitWindows();
render::Image PaintGlow();

render::Image PaintLensDirt();
/// The lookup table of a broadcast's look: more contrast, cool shadows and warm light.
render::Image PaintColourGrade();

}  // namespace wick::bake
