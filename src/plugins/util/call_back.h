#pragma once

#include <string>

#include "plugins/logs/vk_plugins_logs.h"

namespace wick::plugins {

/// Hands a result to a caller's callback, or logs the line when the caller gave none.
template <class Callback, class... Results>
void CallBack(const Callback& callback, const std::string& lineWithoutCallback, const Results&... results) {
    if (callback) {
        callback(results...);
    } else {
        Logs::Log(lineWithoutCallback);
    }
}

}  // namespace wick::plugins
