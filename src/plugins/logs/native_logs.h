/*
 * Declares the abstract sink, whose static functions reach the installed instance through its
 * virtual ones, and the sink for iOS and Android devices.
 */
#pragma once

#include <memory>
#include <string>

namespace wick::plugins {

/// The sink through which the library's log reaches the device's own.
class NativeLogs {
public:
    // Virtual because the sink is owned, and deleted, through a pointer to this base.
    virtual ~NativeLogs() = default;

    static void SetInstance(std::unique_ptr<NativeLogs> instance, std::string baseFolderPath, bool isEditor);
    static void PrintLog(const std::string& message);
    static std::string GetBaseFolderPath();
    static void SetNativeLogStateFlag(bool value);

protected:
    virtual void PrintNativeLog(const std::string& message) = 0;
    virtual void SetNativeLogState(bool value) = 0;

    // Set by SetInstance, so neither field is meaningful in a constructor of a derived class.
    bool isEditor = false;
    std::string baseFolderPath;
};

class VKNativeLogs final : public NativeLogs {
public:
    static void Initialize();

private:
    void PrintNativeLog(const std::string& message) override;
    void SetNativeLogState(bool value) override;
};

}  // namespace wick::plugins
