#include "platform/social/LocalSocialSdk.h"

#include "platform/sdk/InstallIdentity.h"

namespace platform::social {

LocalSocialSdk::LocalSocialSdk(std::shared_ptr<collector::EventSink> sink)
    : sink_(sink ? std::move(sink) : collector::EventSink::Shared("analytics")) {}

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideGame*/) {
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
