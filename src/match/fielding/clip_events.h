#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "match/fielding/event_frame_info.h"

// The fielders and the keeper take their clips' events from tables, which may have been downloaded.
namespace wick::game {

void AddClipEvents(anim::Clip& clip, std::span<const EventFrameInfo> events, Node& receiver);

// Gives each clip the events of the first row that names it.
template <class Row>
void AddClipEvents(const anim::Animator& animator, const std::vector<Row>& rows, Node& receiver) {
    for (const anim::ClipRef& clip : animator.Clips()) {
        const auto row = std::ranges::find(rows, clip->name, &Row::m_clipName);
        if (row != rows.end()) AddClipEvents(*clip, row->m_EventList, receiver);
    }
}

template <class Actor>
struct ClipEventMethod {
    std::string_view name;
    void (Actor::*method)();
};

// Runs the named method at the next update, outside the animator. A table can reach only what `methods` lists.
template <class Actor, std::size_t Count>
void DispatchClipEvent(Actor& actor, const ClipEventMethod<Actor> (&methods)[Count], const std::string& name) {
    const auto known = std::ranges::find(methods, name, &ClipEventMethod<Actor>::name);
    if (known == std::end(methods)) return Log::Warning("Ignoring the unknown clip event \"{}\"", name);
    actor.CallAfter(0, [&actor, method = known->method] { (actor.*method)(); });
}

}  // namespace wick::game
