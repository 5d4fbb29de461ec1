#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamecore/dailychallenge/MonthlyPrizeInfo.h"

// The content of one month: a date inside it, its prizes and one level text a day.
struct MonthChallengeAsset {
    std::string dateTimeStr;
    std::vector<MonthlyPrizeInfo> monthlyPrizeInfos;
    // Entry i is the level of day i + 1; an entry that is not a text is kept empty (no level).
    std::vector<std::string> textAssets;

    // {"dateTimeStr": text, "monthlyPrizeInfos": [{"name", "winRequest", "iconEnableSpr",
    // "iconDisableSpr" (kit sprite names), "rewardPackageInfo"}], "textAssets": [level text, ...]}.
    // Nothing (with the reason in `error`) when the text is not such an object or a prize is
    // unreadable.
    static std::optional<MonthChallengeAsset> FromJson(const std::string& text, std::string* error = nullptr);
};
