#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "ad_status": a step of an interstitial or rewarded ad.
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_AD_STATUS {
    enum class EVENT_NAME { ad_status = 0 };
    enum class ACTION_NAME { NONE = 0, _ads_reward = 1, _force_ads = 2, _ = 3 };
    enum class STATUS_RESULT { NONE = 0, _start = 1, _fail = 2, _succeed = 3, _rewarded = 4 };
    enum class STATUS_INTERNET { NONE = 0, _yes = 1, _no = 2 };
    enum class STATUS_NETWORK { NONE = 0, _yes = 1, _no = 2 };
    enum class STATUS_REMOVE_ADS { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::ad_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string status_Ad_position;
    std::string status_ad_name;
    STATUS_RESULT status_result = STATUS_RESULT::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;
    STATUS_NETWORK status_network = STATUS_NETWORK::NONE;
    STATUS_REMOVE_ADS status_remove_ads = STATUS_REMOVE_ADS::NONE;
    std::string status_fail_reason;

    static const PropertyList<Feature_AD_STATUS>& Properties();
};

}  // namespace Analytics
