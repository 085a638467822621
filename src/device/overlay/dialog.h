#pragma once

#include <functional>
#include <string>

namespace wick::device {

/// A button without a text is left out.
struct DialogButtons {
    std::string positive, negative, neutral;
};

/// The system's dialog. It answers once: "positive", "negative" or "neutral", or "" when it is cancelled by the back
/// key, by CancelDialog or by the next dialog.
void ShowDialog(const std::string& message, const DialogButtons& buttons,
                std::function<void(const std::string&)> answer);
void CancelDialog();

}  // namespace wick::device
