/*
 * Supplies the stream's fallback configuration, as an ordered map or as JSON text.
 */
#include "plugins/services/analytics/vka_vocabulary.h"

#include "plugins/root/project_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {

OrderedMap<std::string> DefaultVKACheckJSONData::createOfflineVKACheckData() {
    // Numbers and switches are texts too, such as "5" and "yes". The address depends on the
    // platform, and its getter throws for None.
    return {
        {VKAKeys::STATUS, "ok"},
        {VKAKeys::ENABLED, "yes"},
        {VKAKeys::BULK_VKA_EVENT_CAP, "5"},
        {VKAKeys::OFFLINE_EVENT_LIMIT, "400"},
        {VKAKeys::EVENT_FILTER_VERSION, "0"},
        {VKAKeys::URL_VKA, ProjectManager::Current().GetDefaultUrlToSendVKA()},
    };
}

std::string DefaultVKACheckJSONData::GetDefaultLocalVKAJSON() {
    return Json::Serialize(createOfflineVKACheckData());
}

}  // namespace wick::plugins
