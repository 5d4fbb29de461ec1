#include "platform/social/LocalSocialSdk.h"

#include "engine/core/Log.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/sdk/InstallIdentity.h"
#include "platform/sdk/ShortId.h"

namespace platform::social {

LocalSocialSdk::LocalSocialSdk(std::shared_ptr<collector::EventSink> sink)
    : sink_(sink ? std::move(sink) : collector::EventSink::Shared("analytics")) {}

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideGame*/) {
    const cloud::CloudSettings settings = cloud::CloudSettings::Load();
    if (settings.socialAppId.empty())
        engine::Log::Debug(kNoAppId);
    else
        engine::Log::Debug("Social SDK app id: " + sdk::ShortId(settings.socialAppId));
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
    nlohmann::ordered_json line;
    line["install_id"] = sdk::InstallIdentity::Get();
    line["service"] = "social";
    line["name"] = name;
    if (valueToSum) line["value"] = *valueToSum;
    line["parameters"] = nlohmann::ordered_json::object();
    sink_->Write(line);
}

}  // namespace platform::social
