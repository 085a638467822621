/*
 * Shows one system dialog at a time on a layer of its own and reports how it ended. Buttons, back
 * key, CancelDialog and a following dialog all end in Close, which takes the layer down before it
 * answers.
 */
#include "device/overlay/dialog.h"

#include "device/overlay/layers.h"
#include "engine/engine.h"

namespace wick::device {
namespace {

using namespace game::theme;

struct State {
    Ref<Node> shown;
    std::function<void(const std::string&)> answer;
};

void Close(const std::string& button) {
    CloseLayer(PerRun<State>().shown);
    // The answer is taken out of the state before it is called, so it is given once and may itself
    // open another dialog. With no dialog open there is nothing to call.
    if (const auto answer = std::exchange(PerRun<State>().answer, {})) answer(button);
}

void AddButton(const View& row, const std::string& name, const std::string& text, Look look) {
    if (!text.empty()) row.Button(name, text, look).Size(200, 64).OnClick([name] { Close(name); });
}

}  // namespace

void ShowDialog(const std::string& message, const DialogButtons& buttons,
                std::function<void(const std::string&)> answer) {
    // The earlier dialog gets its "" here, before its answer is overwritten below.
    CancelDialog();
    const View root = OpenLayer("SystemDialog", Layer::Dialog);
    root.Shape("Dimmer", Color{0, 0, 0, 0.6f}).Blocking();
    const View card = root.Panel("Card", kSlate).At(Centre, 0, 0, 720, 300);
    card.Label("Message", message, 28).Fill(40, 30, 40, 120).Wrap();
    const View row = card.Group("Buttons").Band(Bottom, -32, 64).Row(20);
    AddButton(row, "neutral", buttons.neutral, Look::Secondary);
    AddButton(row, "negative", buttons.negative, Look::Secondary);
    AddButton(row, "positive", buttons.positive, Look::Primary);
    root.node().Add<Modal>().onBackKey.Add(CancelDialog);
    PerRun<State>() = {root.node(), std::move(answer)};
}

void CancelDialog() {
    Close("");
}

}  // namespace wick::device
