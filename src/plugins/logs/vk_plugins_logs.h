#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

namespace wick::plugins {

/// The library's log. Ordinary lines go to the run's log file and the native log, and only while debug logging is on.
/// Log, LogImportant and LogException may be called on any thread: the writing is queued for the main thread.
class VKPluginsLogs {
public:
    static bool DebugLogEnabled();
    static void SetDebugLogEnabled(bool value);
    static void SetIsEditor(bool value);

    /// Gives the last line that was written.
    static std::string Log(const std::string& message);
    template <class First, class... Rest>
    static void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        if (DebugLogEnabled()) Log(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
    static void LogImportant(const std::string& msg);  // always written, and only to the native log
    static void LogException(const std::exception& failure);

    static void Log_Native(const std::string& message);
    static void PrintLogData(const std::string& message);
    static void WriteLogDataToFile(const std::string& dataToWrite);

    /// Keeps the reply in "Debug_Data" in place of earlier ones of that name. Does nothing unless debug logging is on.
    static bool SaveServerResponse(const std::string& fileName, const std::string& data);
    static void Destroy();
};

using Logs = VKPluginsLogs;

}  // namespace wick::plugins
