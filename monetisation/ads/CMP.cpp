/*
 * Drives the consent SDK one callback at a time: update the consent information, load a form if
 * the status is Required, show it, and wait for its dismissal. Each SDK callback copies its
 * arguments and queues the next step on the executor, so no step runs inside the SDK's own call.
 * Each outcome of the consent flow ends in CallBack, which hands the yes or no to the
 * continuation. That continuation sits in one static slot, so the flow serves one request at a
 * time.
 */
#include "monetisation/ads/CMP.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "platform/ads/MobileAdsEventExecutor.h"

namespace Orvane::MonetSystem {
namespace {
using platform::ads::ConsentSdk;
using platform::ads::FormError;
using platform::ads::MobileAdsEventExecutor;
}  // namespace

void CMP::ShowConsentForm(ConsentCallback onConsentValidated) {
    _onConsentValidated = std::move(onConsentValidated);
    MobileAdsEventExecutor::Initialize();
    platform::ads::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    ConsentSdk::Instance().Update(parameters, [](const std::optional<FormError>& error) {
        // The error is a reference that may end with this callback; the queued step runs later and
        // needs its own copy.
        std::optional<FormError> e = error;
        MobileAdsEventExecutor::ExecuteInUpdate([e] { OnConsentInfoUpdated(e); });
    });
}

void CMP::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    ConsentSdk& sdk = ConsentSdk::Instance();
    const platform::ads::ConsentStatus status = sdk.GetConsentStatus();
    engine::Log::Info(std::string(kUpdated) + platform::ads::ConsentStatusName(status));
    if (error) {
        engine::Log::Error(kUpdateError + error->message);
        CallBack(false);
        return;
    }
    // Any status but Required counts as settled: the caller gets true and no form is loaded.
    if (status != platform::ads::ConsentStatus::Required) {
        engine::Log::Info(std::string(kStatus) + platform::ads::ConsentStatusName(status));
        CallBack(true);
        return;
    }
    sdk.LoadConsentForm(
        [](std::shared_ptr<platform::ads::ConsentForm> form, const std::optional<FormError>& e) {
            std::optional<FormError> err = e;
            MobileAdsEventExecutor::ExecuteInUpdate([form, err] { OnFormLoaded(form, err); });
        });
}

void CMP::OnFormLoaded(std::shared_ptr<platform::ads::ConsentForm> form,
                       const std::optional<FormError>& error) {
    // A null form without an error counts as a failure too; the log line then ends without a
    // message.
    if (error || !form) {
        engine::Log::Error(kFormError + (error ? error->message : std::string()));
        CallBack(false);
        return;
    }
    form->Show([](const std::optional<FormError>& e) {
        std::optional<FormError> err = e;
        MobileAdsEventExecutor::ExecuteInUpdate([err] { OnFormDismissed(err); });
    });
}

void CMP::OnFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        engine::Log::Error(kFormError + error->message);
        CallBack(false);
        return;
    }
    CallBack(true);
}

void CMP::CallBack(bool validated) {
    // Emptying the slot before the call makes the continuation run at most once, and lets it call
    // ShowConsentForm again without its new continuation being wiped.
    ConsentCallback callback = std::exchange(_onConsentValidated, nullptr);
    if (!callback) return;
    try {
        callback(validated);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kCallbackFailed);
    }
}

bool CMP::RequirePrivacyOptionsForm() {
    return ConsentSdk::Instance().GetPrivacyOptionsRequirementStatus() ==
           platform::ads::PrivacyOptionsRequirementStatus::Required;
}

void CMP::ShowPrivacyOptionsForm() {
    MobileAdsEventExecutor::Initialize();
    ConsentSdk::Instance().ShowPrivacyOptionsForm([](const std::optional<FormError>& error) {
        if (!error) return;
        std::string message = error->message;
        MobileAdsEventExecutor::ExecuteInUpdate([message] { engine::Log::Error(kPrivacyError + message); });
    });
}

}  // namespace Orvane::MonetSystem
