#pragma once

#include <functional>
#include <vector>

#include "engine/scene/routine.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The player's country, in upper case, as the country service last gave it. Reading a value that is still unknown
/// starts a look-up and gives "" meanwhile.
class VKCountryUtil {
public:
    static constexpr const char* PREF_KEY_COUNTRY_NAME = "VK_PLUGINS_COUNTRY_NAME";
    static constexpr const char* PREF_KEY_COUNTRY_CODE = "VK_PLUGINS_COUNTRY_CODE";
    static constexpr const char* PREF_KEY_LAST_SERVER_HIT = "VK_COUNTRY_LAST_SERVER_HIT";

    using OnLocation = std::function<void(const MaybeText& name, const MaybeText& code)>;
    using OnValue = std::function<void(const MaybeText&)>;

    VKCountryUtil();
    static VKCountryUtil& Instance();

    static std::string GetCountry() { return Instance().StoredOrAsk(PREF_KEY_COUNTRY_NAME); }
    static std::string GetCountryCode() { return Instance().StoredOrAsk(PREF_KEY_COUNTRY_CODE); }
    static void GetCountryName_Callback(const OnValue& callback);
    static void GetCountryCode_Callback(const OnValue& callback);

    /// Looks the country up when it is unknown, or was last looked up too long ago.
    void Initialize();
    /// Joins the look-up that is under way, if there is one.
    void UpdateUserLocation(OnLocation callback = {});
    static bool CanRefreshUserCountryFromServer();

private:
    std::string StoredOrAsk(const char* key);
    Routine RequestForUserLocation();
    void Finish(const MaybeText& name, const MaybeText& code);

    bool isRequestInProgress = false;
    std::vector<OnLocation> waiting;
};

}  // namespace wick::plugins
