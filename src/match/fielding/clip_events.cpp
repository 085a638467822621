/*
 * Adds table events to a clip, turning frames into seconds: frame 45 falls at 1.5.
 */
#include "match/fielding/clip_events.h"

#include "engine/scene/node.h"
#include "match/delivery/anim_event_listener.h"

namespace wick::game {

void AddClipEvents(anim::Clip& clip, std::span<const EventFrameInfo> events, Node& receiver) {
    for (const EventFrameInfo& event : events) {
        // A name already present for this receiver is skipped, even at another frame, so adding
        // the same table twice changes nothing.
        const bool isThere = std::ranges::any_of(clip.Events(), [&](const anim::ClipEvent& present) {
            return present.stringParameter == event.m_EventName && present.objectReference.Get() == &receiver;
        });
        if (!isThere)
            clip.AddEvent(AnimEventListener::AnimEvent(ClipSeconds(event.m_FrameNo), event.m_EventName, receiver));
    }
}

}  // namespace wick::game
