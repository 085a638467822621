/*
 * Lays out the six touch buttons for four cases, by the striker's hand and the camera's view. A
 * row gives the pictures, the places of the touch area and of the picture, the first stroke with
 * its sector and, for some buttons, a second stroke with the condition for playing it. ShotButtons
 * only selects a table; choosing between the two strokes is left to the caller.
 */
#include "match/delivery/shot_buttons.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;
using enum ShotButton::Second;

constexpr ShotButton::Pictures kLeftTop{IMAGE_TYPE::BTN_LFT_TOP_NORMAL, IMAGE_TYPE::BTN_LFT_TOP_ACTIVE};
constexpr ShotButton::Pictures kLeftMiddle{IMAGE_TYPE::BTN_LFT_MID_NORMAL, IMAGE_TYPE::BTN_LFT_MID_ACTIVE};
constexpr ShotButton::Pictures kLeftBottom{IMAGE_TYPE::BTN_LFT_BTM_NORMAL, IMAGE_TYPE::BTN_LFT_BTM_ACTIVE};
constexpr ShotButton::Pictures kRightTop{IMAGE_TYPE::BTN_RH_TOP_NORMAL, IMAGE_TYPE::BTN_RH_TOP_ACTIVE};
constexpr ShotButton::Pictures kRightMiddle{IMAGE_TYPE::BTN_RH_MID_NORMAL, IMAGE_TYPE::BTN_RH_MID_ACTIVE};
constexpr ShotButton::Pictures kRightBottom{IMAGE_TYPE::BTN_RH_BTM_NORMAL, IMAGE_TYPE::BTN_RH_BTM_ACTIVE};

// Where the last two fields are omitted, playsSecond is Never and second repeats first. The top
// left button plays LATE_CUT with sector 4, but UPPER_CUT with sector 5 to a bouncer.
constexpr ShotButton kRightHandFront[] = {
    {kLeftTop, {225, 185}, {239, 215}, {LATE_CUT, 4}, ToABouncer, {UPPER_CUT, 5}},
    {kLeftMiddle, {160, 312}, {190, 338}, {FRONTFOOT_COVER_DRIVE, 5}},
    {kLeftBottom, {230, 440}, {249, 460}, {STRAIGHT_DRIVE, 7}, SixTimesInTen, {OFF_DRIVE, 6}},
    {kRightTop, {600, 185}, {630, 215}, {SCOOP, 0}, SixTimesInTen, {LEG_GLANCE, 10}},
    {kRightMiddle, {650, 312}, {679, 338}, {PULL, 9}},
    {kRightBottom, {580, 440}, {620, 460}, {STRAIGHT_DRIVE, 7}, SixTimesInTen, {BIG_SHOT, 8}},
};

// Seen from behind, the sides change over: PULL moves from the right column to the left but keeps
// sector 9.
constexpr ShotButton kRightHandBack[] = {
    {kRightTop, {600, 140}, {630, 170}, {COVER_DRIVE, 6}},
    {kRightMiddle, {650, 280}, {679, 300}, {OFF_DRIVE, 5}},
    {kRightBottom, {580, 415}, {620, 430}, {SCOOP, 12}, SixTimesInTen, {LATE_CUT, 4}},
    {kLeftTop, {215, 140}, {239, 170}, {BIG_SHOT, 8}},
    {kLeftMiddle, {170, 280}, {190, 300}, {PULL, 9}},
    {kLeftBottom, {230, 415}, {249, 430}, {SCOOP, 12}, SixTimesInTen, {LEG_GLANCE, 10}},
};

// Buttons in a column are at least 127 apart in all four tables, more than the 110 of a touch
// area's height, so a touch falls in one at most.
constexpr ShotButton kLeftHandFront[] = {
    {kRightTop, {600, 185}, {630, 215}, {LATE_CUT, 8}, ToABouncer, {UPPER_CUT, 9}},
    {kRightMiddle, {650, 312}, {679, 338}, {FRONTFOOT_COVER_DRIVE, 9}},
    {kRightBottom, {580, 440}, {620, 460}, {STRAIGHT_DRIVE, 7}, SixTimesInTen, {OFF_DRIVE, 10}},
    {kLeftTop, {225, 185}, {239, 215}, {LEG_GLANCE, 6}},
    {kLeftMiddle, {160, 312}, {190, 338}, {PULL, 5}},
    {kLeftBottom, {230, 440}, {249, 460}, {STRAIGHT_DRIVE, 7}, SixTimesInTen, {BIG_SHOT, 4}},
};

constexpr ShotButton kLeftHandBack[] = {
    {kLeftTop, {225, 140}, {239, 170}, {STRAIGHT_DRIVE, 8}},
    {kLeftMiddle, {160, 270}, {190, 300}, {OFF_DRIVE, 9}},
    {kLeftBottom, {230, 400}, {249, 430}, {SCOOP, 12}, SixTimesInTen, {LATE_CUT, 10}},
    {kRightTop, {600, 140}, {630, 170}, {BIG_SHOT, 6}},
    {kRightMiddle, {650, 280}, {679, 300}, {PULL, 5}},
    {kRightBottom, {580, 415}, {620, 430}, {STRAIGHT_DRIVE, 8}, SixTimesInTen, {LEG_GLANCE, 4}},
};

}  // namespace

// The spans look at constant tables that live as long as the program, so they may be kept.
std::span<const ShotButton> ShotButtons(bool leftHanded, bool backView) {
    if (leftHanded) return backView ? kLeftHandBack : kLeftHandFront;
    return backView ? kRightHandBack : kRightHandFront;
}

}  // namespace wick::game
