/*
 * Runs each installer in turn, then fills the game's two service slots.
 */
#include "device/device.h"

#include "device/adverts/sample_clients.h"
#include "device/analytics_library.h"
#include "device/gallery.h"
#include "device/games/local_games_service.h"
#include "device/java/java_classes.h"
#include "device/local_analytics.h"
#include "device/local_offers.h"

namespace wick::device {

void Install() {
    InstallUtilities();
    InstallDeviceFacts();
    InstallPermissions();
    InstallNotifications();
    InstallIntents();
    InstallOverlays();
    InstallGallery();
    InstallAnalytics();
    InstallLocalOffers();
    InstallSampleAdverts();
    // These two are objects owned by the game's own slots, not handlers on the bridge. Assigning
    // destroys whatever service a slot held, so nothing may keep a pointer to the earlier one.
    game::AnalyticsService::Installed() = std::make_unique<LocalAnalytics>();
    game::GamesService::Installed() = std::make_unique<LocalGamesService>();
}

}  // namespace wick::device
