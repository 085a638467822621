#pragma once

// What a game ordinarily calls of the plug-in library, in one include.

#include "plugins/logs/vk_plugins_logs.h"
#include "plugins/platform/android_permission_util.h"
#include "plugins/platform/android_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/platform/native_bg_image_manager.h"
#include "plugins/remote/game_balancing_plugin.h"
#include "plugins/remote/game_variable_api.h"
#include "plugins/root/vk_plugins_manager.h"
#include "plugins/services/analytics/vk_firebase_manager.h"
#include "plugins/services/analytics/vka_event.h"
#include "plugins/services/notifications/vk_push_notification.h"
#include "plugins/services/offers/vk_gow_manager.h"
#include "plugins/util/json_helper.h"
#include "plugins/util/util.h"
