#include "screens/show_target_score_to_player.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace wick::game {
namespace {

Ref<ShowTargetScoreToPlayer> theInstance;

}  // namespace

Ref<ShowTargetScoreToPlayer> ShowTargetScoreToPlayer::Instance() {
    return theInstance;
}

void ShowTargetScoreToPlayer::OnCreate() {
    theInstance = this;
}

void ShowTargetScoreToPlayer::ShowTarget(const std::string& text) {
    Target[0]->text.clear();
    Target[1]->text = text;
    plate->SetActive(!text.empty());
}

}  // namespace wick::game
