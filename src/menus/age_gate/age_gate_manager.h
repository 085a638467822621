#pragma once

namespace wick::game {

/// The player's age and the legal age, in years. Both are stored.
struct AgeGateManager {
    static constexpr float kUnknown = -1;

    /// `kUnknown` until the player has given one.
    static float Age();
    static void SetAge(float age);
    static float LegalAge();
    static void SetLegalAge(float age);
    static bool IsMinor();

    /// Stores the remote variable "Legal_Age" when the device is online and it is a whole number. False otherwise.
    static bool TakeRemoteLegalAge();
};

}  // namespace wick::game
