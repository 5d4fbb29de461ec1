#pragma once

namespace Analytics {

// The user properties the game sets; the member name is the property name sent.
enum class USER_PROPERTIES_TYPE {
    unlock_level = 0,
    session_start = 1,
    total_duration_play = 2,
    count_open_chest_star = 3,
    user_iap = 4,
    hardcurrency_star = 5,
    hardcurrency_coin = 6,
    user_iap_count = 7,
    user_ads_rewarded = 8,
    user_ads_rewarded_count = 9,
    user_ads_inter_count = 10,
    user_type = 11,
};

}  // namespace Analytics
