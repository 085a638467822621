/*
 * Sorts baked clips by the prefix of their names into three JSON tables. An entry of kTables pairs
 * a prefix with a file, a list name and the function that makes a row; WriteClipTables walks the
 * entries and calls that function for the states a clip names. A state that the character's enum
 * lacks throws, and the tables after it are then not written.
 */
#include "bake/clips/clip_tables.h"

#include "bake/common/baker.h"
#include "engine/base/json.h"
#include "match/delivery/batsman_states.h"
#include "match/fielding/fielder_states.h"
#include "match/fielding/wicket_keeper_states.h"

namespace wick::bake {
namespace {

constexpr std::string_view kBatsmanPrefix = "Batsman@";
constexpr const char* kDataFolder = "VarnockGamesData/game_variable_api_files/cdn_files";

template <class States>
int StateCode(const std::string& name, const BakedClip& clip) {
    if (const auto state = EnumFromName<States>(name)) return ToInt(*state);
    throw std::runtime_error(fmt::format("The clip {} is in the row of an unknown state, {}", clip.name, name));
}

JsonValue AreaJson(Vec2 area) {
    // To the centimetre: 0.126 becomes 0.13.
    const auto rounded = [](float metres) { return std::round(metres * 100) / 100; };
    return JsonValue::Object{{"x", rounded(area.x)}, {"y", rounded(area.y)}};
}

JsonValue BatsmanRow(const std::string& state, const BakedClip& clip) {
    const auto& marks = clip.motion.marks;
    // The hit mark alone makes a clip a shot. A shot must carry both collider marks too, since
    // `at` has no default to fall back on; other clips get frame 0 in all three fields.
    const bool isShot = marks.contains("BallHitFrameEvent");
    const auto frameOf = [&](const char* event) { return isShot ? marks.at(event) : 0; };
    // The name is cut after the prefix, which the caller has already matched: Batsman@Drive is
    // written as Drive. EventRow keeps the whole name.
    return JsonValue::Object{{"m_State", StateCode<game::BATSMAN_STATES>(state, clip)},
                             {"m_HitFrame", frameOf("BallHitFrameEvent")},
                             {"m_HitFrameMin", frameOf("EnableShotColliderEvent")},
                             {"m_HitFrameMax", frameOf("DisableShotColliderEvent")},
                             {"m_clipName", clip.name.substr(kBatsmanPrefix.size())},
                             {"m_IsBattingShot", isShot},
                             {"m_IsAnimOverEventReq", !isShot},
                             {"m_CollisionArea", AreaJson(clip.olderArea)},
                             {"m_CollisionAreaNew", AreaJson(clip.newerArea)}};
}

template <class States>
JsonValue EventRow(const std::string& state, const BakedClip& clip) {
    // Puts the events in order of frame. Marks may share a frame, and a plain map would drop the
    // second of two at frame 12.
    std::multimap<int, std::string> byFrame;
    for (const auto& [name, frame] : clip.motion.marks) byFrame.emplace(frame, name);
    JsonValue::Array events;
    for (const auto& [frame, name] : byFrame) {
        events.emplace_back(JsonValue::Object{{"m_FrameNo", frame}, {"m_EventName", name}});
    }
    return JsonValue::Object{
        {"m_State", StateCode<States>(state, clip)}, {"m_clipName", clip.name}, {"m_EventList", events}};
}

constexpr struct {
    std::string_view clipPrefix;
    const char* file;
    const char* list;
    JsonValue (*row)(const std::string& state, const BakedClip& clip);
} kTables[] = {
    {kBatsmanPrefix, "BatsmanStateData.txt", "m_BatsmanDataList", BatsmanRow},
    {"Fielder@", "FielderStateData.txt", "m_FielderDataList", EventRow<game::FIELDER_STATES>},
    {"Keeper@", "WicketkeeperStateData.txt", "m_WicketkeeperDataList", EventRow<game::WICKET_KEEPER_STATES>},
};

}  // namespace

void WriteClipTables(std::span<const BakedClip> clips, const std::filesystem::path& assets) {
    for (const auto& table : kTables) {
        JsonValue::Array rows;
        for (const BakedClip& clip : clips) {
            // A clip that matches no prefix, or names no states, leaves no row.
            if (!clip.name.starts_with(table.clipPrefix)) continue;
            for (const std::string& state : clip.rows) rows.push_back(table.row(state, clip));
        }
        const std::string text = JsonValue(JsonValue::Object{{table.list, rows}}).Dump(2);
        // One text serves both places, so the two copies agree.
        WriteAsset(assets / kDataFolder / table.file, text);
        WriteAsset((assets / "Configs" / table.file).replace_extension(".json"), text);
    }
}

}  // namespace wick::bake
