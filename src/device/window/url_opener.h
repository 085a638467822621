#pragma once

#include <string>

namespace wick::device {

/// Hands the address to the desktop's opener, as one argument and with no shell in between.
void OpenInBrowser(const std::string& address);

}  // namespace wick::device
