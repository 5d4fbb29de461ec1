/*
 * Reads the reward tables from JSON and checks the numbers on the way. Load fetches the text and
 * passes it to FromJsonText, which fills a local table and moves it into the result only after the
 * last check. The caller therefore gets either the whole table or the defaults, and a non-null
 * pointer in both cases.
 */
#include "engine/core/JsonReader.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsAsset.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
// Throws when the key is absent or the value is not an integer from least to 1000000; the cap also
// makes the final narrowing to int lossless.
int WholeAtLeast(const nlohmann::json& j, const char* key, int least) {
    const nlohmann::json& v = j.at(key);
    if (!v.is_number_integer() || v.get<long long>() < least || v.get<long long>() > 1000000)
        throw std::runtime_error(std::string(key) + " is not a whole number of " + std::to_string(least) +
                                 " or more");
    return v.get<int>();
}
}  // namespace

std::shared_ptr<UnlimitedRewardsAsset> UnlimitedRewardsAsset::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(std::string(kLogMissing) + path);
        return std::make_shared<UnlimitedRewardsAsset>();
    }
    return FromJsonText(*text, path);
}

std::shared_ptr<UnlimitedRewardsAsset> UnlimitedRewardsAsset::FromJsonText(const std::string& text,
                                                                           const std::string& source) {
    auto out = std::make_shared<UnlimitedRewardsAsset>();
    try {
        const auto doc = engine::JsonReader::ParseOrThrow(text);
        UnlimitedRewardsAsset read;
        for (const auto& s : doc.at("sortRewards")) {
            SortReward r;
            r.coinsMin = WholeAtLeast(s, "coinsMin", 0);
            // The minimum just read is the lower limit here, so a range of 50 to 40 is refused
            // instead of reaching the roll.
            r.coinsMax = WholeAtLeast(s, "coinsMax", r.coinsMin);
            r.freeChance = s.at("freeChance").get<double>();
            if (r.freeChance < 0 || r.freeChance > 1) throw std::runtime_error("freeChance outside 0 to 1");
            read.sortRewards.push_back(r);
        }
        for (const auto& l : doc.at("longRewards")) {
            LongReward r;
            r.coins = WholeAtLeast(l, "coins", 0);
            r.boosters = WholeAtLeast(l, "boosters", 0);
            r.boosterMin = WholeAtLeast(l, "boosterMin", 0);
            r.boosterMax = WholeAtLeast(l, "boosterMax", r.boosterMin);
            read.longRewards.push_back(r);
        }
        // Optional, unlike the two lists. A step of 0 is refused because it would put every
        // milestone's threshold at 0.
        read.longRewardStep = doc.contains("longRewardStep") ? WholeAtLeast(doc, "longRewardStep", 1) : 10;
        *out = std::move(read);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kLogMalformed) + source + ": " + e.what());
    }
    return out;
}
