/*
 * Holds the preset fields as rows of named spots, which FieldSettings hands out as a read-only
 * view. The spots are shared between rows, so moving one moves that man in every field that uses
 * it. A row with fewer than nine spots would still compile, and the rest would stand at the centre
 * of the ground.
 */
#include "match/fielding/field_settings.h"

namespace wick::game {
namespace {

// Catching positions.
constexpr FieldSpot kSlip{-4.5f, 18};
constexpr FieldSpot kGully{-11, 17};
constexpr FieldSpot kShortCover{-14, -1};
constexpr FieldSpot kShortMidWicket{14, -1};

// The ring.
constexpr FieldSpot kShortThird{-17, 28};
constexpr FieldSpot kPoint{-25, 12};
constexpr FieldSpot kCover{-25, -4};
constexpr FieldSpot kExtraCover{-21, -15};
constexpr FieldSpot kMidOff{-11, -25};
constexpr FieldSpot kMidOn{11, -25};
constexpr FieldSpot kMidWicket{24, -7};
// With the batsman at z = 9 facing -z, a larger z is behind him: this spot, at 11, is two metres
// behind square, while mid-wicket, at -7, is sixteen in front.
constexpr FieldSpot kSquareLeg{25, 11};
constexpr FieldSpot kShortFineLeg{15, 28};

// The boundary.
constexpr FieldSpot kThirdMan{-38, 61};
// The spots in this group all lie about 72 metres from the centre; here the root of 71 * 71 + 12 *
// 12 is 72.0.
constexpr FieldSpot kDeepPoint{-71, 12};
constexpr FieldSpot kDeepCover{-63, -34};
constexpr FieldSpot kLongOff{-23, -68};
constexpr FieldSpot kLongOn{23, -68};
constexpr FieldSpot kDeepMidWicket{60, -39};
constexpr FieldSpot kDeepSquareLeg{70, 15};
constexpr FieldSpot kFineLeg{32, 64};

// A normal field has three or four men back. An open one has two at most, and leaves the outfield open to a lofted
// shot. A defensive one has five.
constexpr FieldSetting kSettings[] = {
    {"Normal 1", {kThirdMan, kPoint, kCover, kMidOff, kLongOn, kMidWicket, kDeepMidWicket, kSquareLeg, kFineLeg}},
    {"Normal 2", {kThirdMan, kPoint, kDeepCover, kExtraCover, kLongOff, kMidOn, kMidWicket, kSquareLeg, kFineLeg}},
    {"Normal 3",
     {kShortThird, kDeepPoint, kCover, kMidOff, kLongOn, kMidOn, kMidWicket, kDeepSquareLeg, kShortFineLeg}},
    {"Open 1", {kSlip, kThirdMan, kPoint, kCover, kMidOff, kMidOn, kMidWicket, kSquareLeg, kFineLeg}},
    {"Open 2", {kSlip, kGully, kPoint, kShortCover, kExtraCover, kMidOff, kMidOn, kMidWicket, kFineLeg}},
    {"Open 3",
     {kShortThird, kPoint, kCover, kMidOff, kMidOn, kShortMidWicket, kDeepMidWicket, kDeepSquareLeg, kShortFineLeg}},
    {"Open 4", {kShortThird, kPoint, kCover, kExtraCover, kMidOff, kMidOn, kMidWicket, kSquareLeg, kShortFineLeg}},
    {"Defend 1",
     {kShortThird, kPoint, kDeepCover, kExtraCover, kLongOff, kLongOn, kDeepMidWicket, kDeepSquareLeg, kShortFineLeg}},
    {"Defend 2", {kThirdMan, kDeepPoint, kPoint, kDeepCover, kCover, kLongOff, kLongOn, kMidWicket, kShortFineLeg}},
    {"Defend 3", {kThirdMan, kPoint, kCover, kMidOff, kLongOn, kMidWicket, kDeepMidWicket, kDeepSquareLeg, kFineLeg}},
};

}  // namespace

// The table has static storage, so the span and the names in it stay valid for the whole run.
std::span<const FieldSetting> FieldSettings() {
    return kSettings;
}

}  // namespace wick::game
