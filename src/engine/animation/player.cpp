#include "engine/animation/player.h"

#include <cstdint>

#include "engine/animation/rig.h"
#include "engine/base/per_run.h"
#include "engine/scene/frame_loop.h"

namespace wick::anim {
namespace {

// Frame times add up with rounding, and an event on a whole frame must not slip into the next.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

/// Every player that has been created, in the order created, so that the pass walks plain pointers and skips, by a
/// flag beside each, the players that are not live or are resting. A player takes itself off as it is destroyed, and
/// the list lets go of the players that outlive it, so neither is left pointing at the other.
struct PlayerList {
    enum Flag : uint8_t { kLive = 1, kResting = 2 };

    PlayerList() {
        OnPhase(Phase::Animation).Add([this] { AdvanceAll(); });
    }
    PlayerList(const PlayerList&) = delete;
    PlayerList& operator=(const PlayerList&) = delete;
    ~PlayerList() {
        for (Player* player : players) {
            if (player) player->list_ = nullptr;
        }
    }

    void Add(Player& player) {
        player.list_ = this;
        player.place_ = players.size();
        players.push_back(&player);
        flags.push_back(0);
    }

    // Left as a gap, as a pass may be walking the list.
    void Remove(const Player& player) {
        players[player.place_] = nullptr;
        flags[player.place_] = 0;
        hasGaps = true;
    }

    void Set(const Player& player, Flag flag, bool on) {
        uint8_t& held = flags[player.place_];
        held = on ? held | flag : held & ~flag;
    }

    void AdvanceAll() {
        if (std::exchange(hasGaps, false)) CloseGaps();
        // By index, as a clip's event may create more players.
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (flags[i] != kLive) continue;
            Player* player = players[i];
            if (player->IsBeingDestroyed()) continue;
            const float seconds = player->useUnscaledTime ? Time::RealDelta() : Time::Delta();
            player->Guard("animation", [&] { player->Advance(seconds); });
        }
    }

    void CloseGaps() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (!players[i]) continue;
            players[kept] = players[i];
            flags[kept] = flags[i];
            players[kept]->place_ = kept;
            ++kept;
        }
        players.resize(kept);
        flags.resize(kept);
    }

    std::vector<Player*> players;
    std::vector<uint8_t> flags;  // for each player, kLive between its OnEnable and OnDisable, and kResting
    bool hasGaps = false;
};

Player::~Player() {
    if (list_) list_->Remove(*this);
}

void Player::OnCreate() {
    PerRun<PlayerList>().Add(*this);
}

void Player::OnEnable() {
    if (list_) list_->Set(*this, PlayerList::kLive, true);
}

void Player::OnDisable() {
    if (list_) list_->Set(*this, PlayerList::kLive, false);
    OnSwitchedOff();
}

void Player::SetResting(bool resting) {
    if (list_) list_->Set(*this, PlayerList::kResting, resting);
}

Rig* Player::OwnRig() {
    if (!rig_) rig_ = node().Get<Rig>();
    return rig_.Get();
}

void Player::Begin(ClipRef clip, float fadeSeconds) {
    clip_ = std::move(clip);
    elapsed_ = 0;
    fadeLeft_ = fadeSeconds;
    atStart_ = true;
    if (clip_ && clip_->motion && OwnRig()) rig_->Show(clip_->motion, fadeSeconds);
}

void Player::PlayOn(float seconds) {
    if (rig_) rig_->Advance(seconds);
    if (!clip_) return;
    // Held while its tracks run, as what they drive may begin another clip. Its events are copied out before any
    // listener hears them.
    const ClipRef held = clip_->HasTracks() ? clip_ : nullptr;
    const Clip* clip = clip_.get();

    const float from = atStart_ ? -1 : elapsed_ + kTimeTolerance;
    atStart_ = false;
    elapsed_ += seconds;
    clip->Apply(node(), clip->TimeAfter(elapsed_), fadeLeft_ > seconds ? seconds / fadeLeft_ : 1);
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);

    for (const ClipEvent& event : clip->EventsBetween(from, elapsed_ + kTimeTolerance)) {
        Guard("clip event", [&] { eventFired(event); });
    }
}

float Player::Progress() const {
    if (!clip_ || clip_->length <= 0) return 1;
    const bool justEnded = elapsed_ < clip_->length && elapsed_ + kTimeTolerance >= clip_->length;
    return justEnded ? 1 : elapsed_ / clip_->length;
}

}  // namespace wick::anim
