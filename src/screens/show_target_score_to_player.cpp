#include "screens/show_target_score_to_player.h"

#include "engine/base/per_run.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace wick::game {
namespace {

// One a run, so that a game started again in the same process finds its own.
Ref<ShowTargetScoreToPlayer>& TheInstance() {
    struct Holder {
        Ref<ShowTargetScoreToPlayer> instance;
    };
    return PerRun<Holder>().instance;
}

}  // namespace

Ref<ShowTargetScoreToPlayer> ShowTargetScoreToPlayer::Instance() {
    return TheInstance();
}

void ShowTargetScoreToPlayer::OnCreate() {
    TheInstance() = this;
}

void ShowTargetScoreToPlayer::ShowTarget(const std::string& text) {
    Target[0]->text.clear();
    Target[1]->text = text;
    plate->SetActive(!text.empty());
}

}  // namespace wick::game
