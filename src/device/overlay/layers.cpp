/*
 * Opens the canvases that the device draws on and holds the game while a Modal is enabled. The
 * enabled modals are listed in order of opening, and an empty list releases the game.
 */
#include "device/overlay/layers.h"

#include "engine/engine.h"

namespace wick::device {
namespace {

constexpr int kLowestOrder = 10 * ui::kImmediateOrder;

struct Modals {
    std::vector<Modal*> open;

    // Only after the frame, so that the touch or key that closed the last one never reaches the game.
    Modals() {
        OnPhase(Phase::AfterFrame).Add([this] { Apply(); });
    }
    void Apply() const {
        Input::SetWithheld(!open.empty());
        Time::SetHeld(!open.empty());
    }
};

}  // namespace

View OpenLayer(std::string name, Layer layer) {
    Node& root = Node::Create(std::move(name));
    root.KeepAcrossScenes();
    auto& canvas = root.Add<ui::Canvas>();
    // Layers sort by their place in the enum, so a toast lies over a dialog. The boot image alone
    // goes below zero.
    canvas.sortOrder = layer == Layer::BootImage ? -kLowestOrder : kLowestOrder + ToInt(layer);
    canvas.takesWithheldInput = true;
    return View(root);
}

void CloseLayer(Ref<Node>& root) {
    if (const Ref<Node> closing = std::exchange(root, nullptr)) closing->SetActive(false).Destroy();
}

void Modal::OnEnable() {
    PerRun<Modals>().open.push_back(this);
    // The hold starts at once here, but OnDisable leaves the release to the end of the frame.
    PerRun<Modals>().Apply();
}

void Modal::OnDisable() {
    std::erase(PerRun<Modals>().open, this);
}

void Modal::OnUpdate() {
    const bool pressed = std::ranges::count(Input::Events(), InputEvent::Kind::BackKey, &InputEvent::kind) > 0;
    // The list cannot be empty here, because an enabled modal is on it.
    if (pressed && PerRun<Modals>().open.back() == this) onBackKey();
}

}  // namespace wick::device
