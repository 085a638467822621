#pragma once

#include <functional>
#include <memory>

#include "engine/base/record.h"
#include "engine/scene/component.h"
#include "plugins/util/text.h"

namespace wick::plugins {

struct VKLocation {
    double longitude = 0, latitude = 0;
    MaybeText name, countryCode, country, postalAddress, postalCode, administrativeArea, subAdministrativeArea;
    MaybeText locality, subLocality, throughFare, subThroughFare;

    RECORD_FIELDS(longitude, latitude, name, countryCode, country, postalAddress, postalCode, administrativeArea,
                  subAdministrativeArea, locality, subLocality, throughFare, subThroughFare)
};

struct LocationPopupParams {
    std::string permissionDisabledTitle, permissionDisabledMsg, serviceDisabledTitle, serviceDisabledMsg;
    std::string appSettingsEducationalMsg, appSettingText, settingsText, cancelText, okText;
};

/// Where the device's location comes from. The library's own reader reports nothing as granted and knows no place;
/// a game that needs real answers supplies another.
class LocationReader {
public:
    virtual ~LocationReader() = default;

    virtual bool IsLocationServiceEnabled() { return false; }
    virtual bool IsLocationPermissionGranted() { return false; }
    /// Its answer is the message "OnLocationServiceNativeCallback" to the node "VKLocationManager".
    virtual void AskForLocationService() {}
    /// A VKLocation as JSON.
    virtual MaybeText GetUserLastKnownLocation() { return std::nullopt; }
};

/// Asks for the location permission and service, and keeps the last known place.
class VKLocationManager final : public Component {
public:
    using OnAnswer = std::function<void(bool serviceEnabled, bool permissionGranted)>;

    static void Initialize();
    static void SetReader(std::unique_ptr<LocationReader> reader);

    /// Answers once. A request that is still open is replaced, and never answered.
    static void AskForLocationPermissionAndService(const LocationPopupParams& popupMessagesParams, OnAnswer callback);
    /// Both are true on a platform that has no reader.
    static bool IsLocationPermissionGranted();
    static bool IsLocationServiceEnabled();
    /// The empty record until a place other than (0, 0) has been read.
    static VKLocation GetUserLocation();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
};

}  // namespace wick::plugins
