#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "iap_status": a step of an in-app purchase.
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_IAP_STATUS {
    enum class EVENT_NAME { iap_status = 0 };
    enum class STATUS_RESULT { NONE = 0, _start = 1, _fail = 2, _succeed = 3 };
    enum class STATUS_INTERNET { NONE = 0, _yes = 1, _no = 2 };
    enum class STATUS_NETWORK { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::iap_status;
    std::string status_iap_position;
    std::string status_iap_name;
    STATUS_RESULT status_result = STATUS_RESULT::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;
    STATUS_NETWORK status_network = STATUS_NETWORK::NONE;
    std::string status_fail_reason;

    static const PropertyList<Feature_IAP_STATUS>& Properties();
};

}  // namespace Analytics
