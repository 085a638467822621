#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "engine/base/named_enum.h"

namespace wick {

/// The engine's log: standard error and the journal. Safe on any thread.
///
///     Log::Info("Quality Level Selected: {}", quality);
///     Log::Error(anyText);   // a single argument is never a format
struct Log {
    NESTED_ENUM(Level, Info, Warning, Error, Fault);

    static void Write(Level level, std::string_view line);
    /// Lines below this level reach the journal only.
    static void SetLowestPrinted(Level level);

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    /// Something that ordinary play never does: an exception caught at a callback's edge, or a last-resort recovery.
    static void Fault(std::string_view line) { Write(Level::Fault, line); }
    static int FaultCount();

    template <class A, class... More>
    static void Info(fmt::format_string<A, More...> format, A&& first, More&&... more) {
        Info(fmt::vformat(format, fmt::make_format_args(first, more...)));
    }
    template <class A, class... More>
    static void Warning(fmt::format_string<A, More...> format, A&& first, More&&... more) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, more...)));
    }
    template <class A, class... More>
    static void Error(fmt::format_string<A, More...> format, A&& first, More&&... more) {
        Error(fmt::vformat(format, fmt::make_format_args(first, more...)));
    }
};

/// Runs a callback at the edge of the engine: an exception ends only that call, and counts as a fault.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace wick
