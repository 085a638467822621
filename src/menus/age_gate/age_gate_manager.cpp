/*
 * Answers whether the player is a minor from two ages, loaded from the preferences into state that
 * lasts for the run. The setters write to both places, so the next start finds the same values.
 */
#include "menus/age_gate/age_gate_manager.h"

#include "core/navigation.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr char kAgeKey[] = "Age_Gate_User_Age";
constexpr char kLegalAgeKey[] = "Age_Gate_Legal_Age";
constexpr float kUsualLegalAge = 13;

struct Ages {
    float age = Prefs::GetFloat(kAgeKey, AgeGateManager::kUnknown);
    float legalAge = Prefs::GetFloat(kLegalAgeKey, kUsualLegalAge);
};

}  // namespace

float AgeGateManager::Age() {
    return PerRun<Ages>().age;
}

void AgeGateManager::SetAge(float age) {
    PerRun<Ages>().age = age;
    Prefs::SetFloat(kAgeKey, age);
}

float AgeGateManager::LegalAge() {
    return PerRun<Ages>().legalAge;
}

void AgeGateManager::SetLegalAge(float age) {
    PerRun<Ages>().legalAge = age;
    Prefs::SetFloat(kLegalAgeKey, age);
}

bool AgeGateManager::IsMinor() {
#ifndef NDEBUG
    Log::Info("Age: {}, LegalAge: {}", Age(), LegalAge());
#endif
    // The usual age goes in first, in memory only, so that a failed fetch still leaves a limit:
    // against -1 even an age of 5 would pass.
    if (LegalAge() == kUnknown) {
        PerRun<Ages>().legalAge = kUsualLegalAge;
        TakeRemoteLegalAge();
    }
    // An age not yet given is -1, which counts as a minor under a legal age of 13.
    return Age() < LegalAge();
}

bool AgeGateManager::TakeRemoteLegalAge() {
    if (!IsOnline()) return false;
    const std::optional<int> years = ParseInt(plugins::PluginsManager::GetVariableValue("Legal_Age").value_or(""));
    if (years) SetLegalAge(static_cast<float>(*years));
    return years.has_value();
}

}  // namespace wick::game
