/*
 * Owns one game session per test and gives derived tests the moves to work it: press, go back,
 * wait for a screen and look for words. The moves run some frames before they return, so a test
 * can look at the result at once.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "engine/ui/inspection.h"
#include "playtest/session.h"

namespace wick::test {

using game::MenuState;

/// The whole game on a fresh profile, worked by touch. A fault fails the test.
class Menus : public testing::Test {
public:
    // The members are destroyed after this body, so the session is still alive when the faults are
    // counted.
    ~Menus() override { EXPECT_EQ(Log::FaultCount(), 0); }

protected:
    static constexpr int kFramesToSettle = 20;

    // The session is built by its own initialiser before this body runs, although it is declared
    // last.
    Menus() { WaitFor(MenuState::LEGAL_AGREEMENT); }

    static game::GameManager& Game() { return *game::GameManager::SharedInstance(); }

    /// Whether some widget has that name or text.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(ui::VisibleWidgets(), [&](const ui::VisibleWidget& widget) {
            return widget.name == words || widget.text == words;
        });
    }

    // Throws when the screen does not come, which ends the test even from a constructor or a
    // helper, where a fatal assertion would not do so.
    void WaitFor(MenuState screen) {
        if (!session.StepUntil([&] { return game::CurrentScreen() == screen; })) {
            throw std::runtime_error(fmt::format("on {}, not {}", game::CurrentScreen(), screen));
        }
        session.Step(kFramesToSettle);
    }

    void Press(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) {
            session.Press(widget);
            session.Step(kFramesToSettle);
        }
    }

    void Back() {
        session.Back();
        session.Step(kFramesToSettle);
    }

    // Fits only a profile still at the agreement screen with the wheel on its blank row. It enters
    // as a player of 13.
    void GoHome() { Press({"Earlier", "Confirm", "Accept", "Claim"}); }

    playtest::Session session{[] {
        playtest::SessionOptions options;
        options.lowestPrinted = Log::Level::Fault;
        return options;
    }()};
};

}  // namespace wick::test
