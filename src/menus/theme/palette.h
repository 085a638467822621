#pragma once

#include <string_view>

#include "engine/base/maths.h"

namespace wick::game::theme {

// Deep navy panels and one warm accent.
constexpr Color kInk = Color::Hex(0x0a1735);  // the darkest ground, and text on the accent
constexpr Color kNavy = Color::Hex(0x14295a);
constexpr Color kSteel = Color::Hex(0x27478c);  // controls and rows on a panel
constexpr Color kAccent = Color::Hex(0xffbb2e);
constexpr Color kPaper = Color::Hex(0xe9eef8);  // a light row
constexpr Color kMuted = Color::Hex(0xa9bbe0);  // captions
constexpr Color kGood = Color::Hex(0x2fc273);
constexpr Color kBad = Color::Hex(0xe5404a);

constexpr std::string_view kDisplayFont = "fonts/display.otf";
constexpr std::string_view kBoldFont = "fonts/bold.otf";
constexpr std::string_view kIconFont = "fonts/icons.ttf";

/// How far the top of a bar leans right, as a share of its height.
constexpr float kSlant = 0.2f;

/// Characters of the icon font.
namespace icon {
constexpr std::string_view kApps = "\uF03B", kBack = "\uF04D", kCalendar = "\uF0ED", kCart = "\uF110";
constexpr std::string_view kCheck = "\uF12C", kClock = "\uF150", kClose = "\uF156", kCrown = "\uF1A5";
constexpr std::string_view kDown = "\uF140", kLeft = "\uF141", kRight = "\uF142", kUp = "\uF143";
constexpr std::string_view kFlash = "\uF241", kGamepad = "\uF297", kGift = "\uF2A1", kHelp = "\uF2D7";
constexpr std::string_view kHome = "\uF2DC", kInfo = "\uF2FC", kList = "\uF27B", kLock = "\uF33E";
constexpr std::string_view kPause = "\uF3E4", kPeople = "\uF00E", kPlace = "\uF34E", kPlay = "\uF40A";
constexpr std::string_view kPlus = "\uF415", kRanking = "\uF41F", kRetry = "\uF453", kRun = "\uF46E";
constexpr std::string_view kSettings = "\uF493", kSignOut = "\uF343", kSound = "\uF57E", kStar = "\uF4CE";
constexpr std::string_view kSwap = "\uF4E1", kTarget = "\uF4FE", kTrophy = "\uF538", kUndo = "\uF54C";
constexpr std::string_view kCamera = "\uF100", kVideo = "\uF567";
}  // namespace icon

}  // namespace wick::game::theme
