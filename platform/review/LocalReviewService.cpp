#include "platform/review/LocalReviewService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/review/LocalReviewDialog.h"
#include "platform/sdk/LayeredConfig.h"

namespace platform::review {
namespace {
using nlohmann::json;

void ApplyError(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    const std::string name = it->is_string() ? it->get<std::string>() : it->dump();
    if (name.empty() || LocalReviewConfig::ErrorNamed(name))
        out = name;
    else
        engine::Log::Warning(std::string(LocalReviewConfig::kBadError) + name);
}
}  // namespace

std::optional<ReviewErrorCode> LocalReviewConfig::ErrorNamed(const std::string& name) {
    for (ReviewErrorCode code : {ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::ErrorLaunchingFlow,
                                 ReviewErrorCode::PlayStoreNotFound})
        if (name == ReviewErrorName(code)) return code;
    return std::nullopt;
}

bool LocalReviewConfig::Apply(const std::string& jsonText) {
    json object = json::parse(jsonText, nullptr, false);
    if (!object.is_object()) return false;
    LocalReviewConfig next = *this;
    if (auto it = object.find("answerSeconds"); it != object.end() && it->is_number())
        next.answerSeconds = std::clamp(it->get<double>(), 0.0, 60.0);
    if (auto it = object.find("headlessSeconds"); it != object.end() && it->is_number())
        next.headlessSeconds = std::clamp(it->get<double>(), 0.0, 60.0);
    ApplyError(object, "requestError", next.requestError);
    ApplyError(object, "launchError", next.launchError);
    *this = std::move(next);
    return true;
}

LocalReviewConfig LocalReviewConfig::Load() {
    LocalReviewConfig config;
    sdk::ApplyLayeredConfig(
        kAssetFile, kDataFile, [&config](const std::string& text) { return config.Apply(text); },
        kUnreadable);
    return config;
}

LocalReviewService::LocalReviewService() : LocalReviewService(LocalReviewConfig::Load()) {}

LocalReviewService::LocalReviewService(LocalReviewConfig config) : config_(std::move(config)) {}

LocalReviewService::~LocalReviewService() {
    // The dialog answers into this service; it must not outlive it.
    if (LocalReviewDialog* dialog = openDialog()) dialog->Dismiss();
}

LocalReviewDialog* LocalReviewService::openDialog() const {
    return dynamic_cast<LocalReviewDialog*>(dialog_.Get());
}

std::shared_ptr<ReviewOperation> LocalReviewService::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    timers_.After(config_.answerSeconds, [this, op] {
        if (auto code = LocalReviewConfig::ErrorNamed(config_.requestError)) {
            op->error = *code;
        } else {
            liveTicket_ = nextTicket_++;
            op->ticket = liveTicket_;
        }
        op->isDone = true;
    });
    return op;
}

std::shared_ptr<ReviewOperation> LocalReviewService::LaunchReviewFlow(int ticket) {
    auto op = std::make_shared<ReviewOperation>();
    auto fail = [this, op](ReviewErrorCode code) {
        timers_.After(config_.answerSeconds, [op, code] {
            op->error = code;
            op->isDone = true;
        });
    };
    if (ticket == 0 || ticket != liveTicket_) {
        engine::Log::Warning(kLogBadTicket);
        fail(ReviewErrorCode::ErrorLaunchingFlow);
        return op;
    }
    liveTicket_ = 0;
    if (auto code = LocalReviewConfig::ErrorNamed(config_.launchError)) {
        fail(*code);
        return op;
    }
    if (LocalReviewDialog* open = openDialog()) open->Dismiss();
    const double closesAfter = ads::LocalAdCard::HasWindow() ? -1 : config_.headlessSeconds;
    dialog_ = LocalReviewDialog::Open(closesAfter, [op] { op->isDone = true; });
    engine::Log::Info(kLogShown);
    return op;
}

void LocalReviewService::Update() {
    timers_.Pump();
}

}  // namespace platform::review
