/*
 * Refreshes the consent information when the component starts, lets the SDK show its form if one
 * is needed, then starts AdsManager or leaves it off. Both SDK answers pass through the executor
 * before they are acted on.
 */
#include "monetisation/ads/GDPRScript.h"

#include "engine/core/Log.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/ads/MobileAdsEventExecutor.h"

namespace Orvane::MonetSystem {
namespace {
using platform::ads::ConsentSdk;
using platform::ads::FormError;
using platform::ads::MobileAdsEventExecutor;
}  // namespace

void GDPRScript::Start() {
    MobileAdsEventExecutor::Initialize();
    ConsentSdk::Instance().Update(
        platform::ads::ConsentRequestParameters{}, [](const std::optional<FormError>& error) {
            std::optional<FormError> e = error;
            MobileAdsEventExecutor::ExecuteInUpdate([e] { OnConsentInfoUpdated(e); });
        });
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        engine::Log::Error(kUpdateError + error->message);
        // Nothing is known about the player's consent, so nothing may be personalised.
        AdsManager::Instance()->Init(true);
        return;
    }
    // The SDK itself decides whether a form is needed, so OnConsentFormDismissed is also the way
    // on when none was shown.
    ConsentSdk::Instance().LoadAndShowConsentFormIfRequired([](const std::optional<FormError>& formError) {
        std::optional<FormError> e = formError;
        MobileAdsEventExecutor::ExecuteInUpdate([e] { OnConsentFormDismissed(e); });
    });
}

void GDPRScript::OnConsentFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        engine::Log::Error(kFormError + error->message);
        AdsManager::Instance()->Init(true);
        return;
    }
    // A form closed without an error is not yet a permission; the SDK's own answer decides between
    // Init and no advertising.
    if (ConsentSdk::Instance().CanRequestAds()) {
        AdsManager::Instance()->Init(false);
        return;
    }
    engine::Log::Info(kAdsNotAllowed);
}

}  // namespace Orvane::MonetSystem
