/*
 * Sends named events to the attribution SDK and turns the attribution result into a stored user
 * type. A name is first exchanged for its token in the bound table; without a token, a started SDK
 * or consent, the event is dropped silently. The table binds itself on first use, so lookups work
 * even before LateStart.
 */
#include "services/adjust/AdjustManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/settings/GameSettingData.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/sdk/CollectionConsent.h"
#include "services/analytics/AnalyticsText.h"
#include "services/analytics/Tracker.h"

namespace MyManager::Plugin::MAdjust {
namespace {
using platform::attribution::AttributionEvent;
using platform::attribution::AttributionSdk;

// Sends all pairs or nothing: a single empty key or value drops the whole event, because the
// return comes before TrackEvent.
template <class Pairs>
void LogWithPairs(const Pairs& keyValuePairs, const std::string& token) {
    if (token.empty()) return;
    AttributionEvent event(token);
    for (const auto& [key, value] : keyValuePairs) {
        if (key.empty() || value.empty()) return;
        event.AddCallbackParameter(key, value);
    }
    AttributionSdk::Instance().TrackEvent(event);
}

std::string Upper(std::string text) {
    // The character goes through unsigned char because toupper is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

void AdjustManager::LateStart() {
    Bind();
    SetInitialized(true);
}

const std::vector<AdjustEvents::Row>& AdjustManager::Bind() {
    // The pointer is kept for good. It stays valid across a reload, which assigns new rows to the
    // same vector, but references to single rows do not.
    if (type == nullptr) type = &AdjustEvents::Rows();
    return *type;
}

bool AdjustManager::SdkReady() {
    // Asked anew for every event, so declining consent later stops the events that follow.
    return AttributionSdk::Instance().IsStarted() && !platform::sdk::CollectionConsent::Declined();
}

std::string AdjustManager::GetEventKey(const std::string& eventName) {
    // The first row with exactly this name wins; an unknown name gives an empty text, which the
    // callers take as nothing to send.
    for (const auto& [name, token] : Bind())
        if (name == eventName) return token;
    return {};
}

void AdjustManager::LogEvent(const std::string& eventName) {
    std::string token = GetEventKey(eventName);
    if (token.empty() || !SdkReady()) return;
    AttributionSdk::Instance().TrackEvent(AttributionEvent(token));
}

void AdjustManager::LogEvent(const std::string& eventName,
                             const std::map<std::string, std::string>& keyValuePairs) {
    if (!SdkReady()) return;
    LogWithPairs(keyValuePairs, GetEventKey(eventName));
}

void AdjustManager::LogEvent(const std::string& eventName,
                             const std::vector<std::pair<std::string, std::string>>& keyValuePairs) {
    if (!SdkReady()) return;
    LogWithPairs(keyValuePairs, GetEventKey(eventName));
}

void AdjustManager::LogRevenue(const std::string& eventName, const std::string& currency, double value) {
    std::string token = GetEventKey(eventName);
    if (token.empty() || !SdkReady()) return;
    AttributionEvent event(token);
    event.SetRevenue(value, currency);
    AttributionSdk::Instance().TrackEvent(event);
}

AdjustManager::UserType AdjustManager::ClassifyAttribution(
    const std::optional<platform::attribution::Attribution>& attribution) {
    // No attribution at all is treated like the organic network: type 1, and reported.
    if (!attribution || attribution->network == kOrganic) return {1, true};
    std::string campaign = Upper(attribution->campaign);
    // The order decides when several marks occur: "summer_iap_iaa" becomes "SUMMER_IAP_IAA" and
    // gives 2, as IAA is tested before IAP. With no mark the type is 1 and is not reported.
    if (campaign.find("RAT") != std::string::npos) return {11, true};
    if (campaign.find("IAA") != std::string::npos) return {2, true};
    if (campaign.find("IAP") != std::string::npos) return {3, true};
    return {1, false};
}

void AdjustManager::GetTypeUser() {
    if (engine::Application::isEditor()) return;
    // Without a started SDK there is no attribution to read; the stored type stays.
    if (!AttributionSdk::Instance().IsStarted()) return;
    // A purchaser stays a purchaser: attribution never turns type 4 back into a campaign type.
    if (MyManager::GameSetting::GameSettingData::Type_User() == kPurchaserType) return;
    UserType result = ClassifyAttribution(AttributionSdk::Instance().GetAttribution());
    MyManager::GameSetting::GameSettingData::SetType_User(result.type);
    // The type has been stored by now; this only holds back the user property.
    if (!result.report) return;
    Analytics::Tracker::SetUserProperties(Analytics::USER_PROPERTIES(
        Analytics::USER_PROPERTIES_TYPE::user_type, Analytics::AnalyticsText::Of(result.type)));
}

void AdjustManager::CheckEvent() {
    const auto& rows = Bind();
    for (const auto& [name, token] : rows)
        if (token.empty()) engine::Log::Error(std::string(kEmptyToken) + name);
    // Compares each pair of rows once and logs their positions from zero, so rows 0 and 2 with the
    // same token give "0 | 2". Two empty tokens count as equal as well.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].second == rows[j].second)
                engine::Log::Error(std::to_string(i) + " | " + std::to_string(j));
}

}  // namespace MyManager::Plugin::MAdjust
