/*
 * Pins down exact results of the engine's base layer: rotations, random ranges, records, JSON,
 * text and dates. Bad JSON, and a record that doesn't fit, are refused by throwing JsonError,
 * while ParseInt, ParseFloat and ParseIso give an empty result. The tests share no state, so each
 * can run alone.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace wick {
namespace {

TEST(Maths, RotationsAreLeftHanded) {
    EXPECT_EQ(Quat::Euler(0, 90, 0) * kForward, kRight);
    EXPECT_GT((Quat::Euler(-18, 0, 0) * kForward).y, 0.3f);
    // Turning right by 90 about z gives up, which the turn about y leaves alone. With y first,
    // right would become -kForward and the turn about z would leave it there.
    EXPECT_EQ(Quat::Euler(0, 90, 90) * kRight, kUp) << "z is applied first";
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
    EXPECT_EQ(Angle(Vec3{}, kRight), 0);
}

TEST(Maths, AnglesReadBackFromZeroTo360) {
    // -18 reads back as 342 and -90 as 270. At a pitch of 90, yaw and roll turn about the same
    // axis, so the whole turn is expected in yaw.
    const struct {
        Vec3 set, read;
    } cases[] = {{{-18, 180, 0}, {342, 180, 0}}, {{10, -90, 30}, {10, 270, 30}}, {{90, 40, 0}, {90, 40, 0}}, {{}, {}}};
    for (const auto& [set, read] : cases) {
        EXPECT_LT(Distance(Quat::Euler(set).EulerAngles(), read), 0.01f) << ToText(set);
    }
}

TEST(Maths, LookRotationFacesEveryWayAndStaysUpright) {
    for (const Vec3 way : {kRight, -kForward, kUp, -kUp, Vec3{-3, 1, -2}, Vec3{0.1f, -5, -1}}) {
        const Quat look = Quat::LookRotation(way);
        EXPECT_EQ(look * kForward, way.Normalized()) << ToText(way);
        EXPECT_NEAR((look * kRight).y, 0, 1e-5);
        EXPECT_GE((look * kUp).y, -1e-5);
    }
}

TEST(Random, WholeRangesExcludeTheirEnd) {
    RandomSource random;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

NAMED_ENUM(Side, NONE = -1, HOME, AWAY = 51, GUEST);

struct Player {
    std::string name = "nobody";
    Side side = Side::NONE;
    int64_t id = 0;
    float pace = 0.1f;
    std::optional<std::vector<int>> scores;
    RECORD_FIELDS(name, side, id, pace, scores)
};

TEST(Records, KeepOrderDefaultsAndLongNumbers) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so the id must not pass through
    // one. ID still finds id, stray is skipped and null leaves the default name.
    const auto player = FromJsonText<Player>(R"({"ID": 9007199254740993, "side": "GUEST", "stray": 1, "name": null})");
    EXPECT_EQ(ToJson(player, Absent::LeaveOut).Dump(),
              R"({"name":"nobody","side":52,"id":9007199254740993,"pace":0.1})");
    EXPECT_EQ(ToText(player.side), "GUEST");
}

TEST(Records, RefuseWhatDoesNotFit) {
    // 4000000000 is beyond a 32-bit int and 1e300 beyond int64_t. The 100,000 open brackets could
    // exhaust the stack if nesting were followed without limit.
    for (const std::string& text :
         {std::string("{"), std::string("[]"), std::string(R"({"side": "ELSEWHERE"})"),
          std::string(R"({"scores": [4000000000]})"), std::string(R"({"id": 1e300})"), std::string(100'000, '[')}) {
        EXPECT_THROW(FromJsonText<Player>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Json, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    const JsonValue parsed = JsonValue::Parse(R"({"a": 1, /* a remark */ "b": {"c": 2, "c": 3}, "a": [4], "d": 5})");
    EXPECT_EQ(parsed.Dump(), R"({"a":[4],"b":{"c":3},"d":5})");
    EXPECT_THROW(JsonValue::Parse(R"({"a": 1,})"), JsonError);
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
    EXPECT_EQ(WithThousands(-125000) + " " + WithThousands(999), "-125,000 999");
    EXPECT_EQ(ToText(true) + ToText(3.0f), "True3");
}

TEST(Text, WholeNumbersOfEveryWidthPrintAsDigitsAndACharacterAsItself) {
    EXPECT_EQ(ToText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(ToText(int64_t{9007199254740993}), "9007199254740993");
    EXPECT_EQ(ToText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // The 8-bit types are character types, which a stream would print as characters. The pieces
    // 200, -5 and 0 join to 200-50.
    EXPECT_EQ(ToText(uint8_t{200}) + ToText(int8_t{-5}) + ToText(short{0}), "200-50");
    EXPECT_EQ(ToText('x'), "x");
}

TEST(Dates, MustExist) {
    EXPECT_EQ(DateTime::ParseIso("2024-02-28T23:00:00")->AddHours(2).ToIso(), "2024-02-29T01:00:00");
    // 2026 is no leap year, hour 24 is out of range, and the last text lacks its padding zeros.
    for (const char* text : {"2026-02-29T00:00:00", "2026-01-01T24:00:00", "2026-1-1T0:0:0"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

}  // namespace
}  // namespace wick
