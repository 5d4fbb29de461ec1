/*
 * Runs the two consent flows against a scripted consent SDK: the GDPRScript component, which
 * decides whether advertising starts, and the static CMP calls, which report one yes or no to a
 * callback. Each table row sets the errors and statuses the fake will give, lets a few frames pass
 * and checks what followed. For GDPRScript that is the form count, the SDK start and the flag on
 * the ad requests; for CMP it is the answer and the log line. The last test covers the privacy
 * options form.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/core/Log.h"
#include "monetisation/ads/CMP.h"
#include "monetisation/ads/GDPRScript.h"

namespace {
using Orvane::MonetSystem::CMP;
using Orvane::MonetSystem::GDPRScript;
using platform::ads::ConsentStatus;
using platform::ads::FormError;

// The first group of fields scripts the fake SDK: the status after the update and the one after
// the form, each with an optional error. The last three are the expected outcome. Where formShows
// is 0, afterForm is never reached.
struct ConsentCase {
    const char* name;
    std::optional<FormError> updateError;
    ConsentStatus afterUpdate;
    std::optional<FormError> formError;
    ConsentStatus afterForm;
    bool adsStart;
    bool nonPersonalised;
    int formShows;
};

class ConsentTest : public AdsTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, StartsAdvertisingOnlyWhenAllowedAndNeverPersonalisedAfterAnError) {
    const ConsentCase& c = GetParam();
    consent->updateError = c.updateError;
    consent->statusAfterUpdate = c.afterUpdate;
    consent->formError = c.formError;
    consent->statusAfterForm = c.afterForm;
    // Capturing starts before the component exists, so nothing it logs while starting is missed.
    engine::LogCapture log;
    world->CreateGameObject("GDPR")->AddComponent<GDPRScript>();
    Frames(5);

    EXPECT_EQ(consent->updates.size(), 1u);
    EXPECT_EQ(consent->formShows, c.formShows);
    EXPECT_EQ(sdk->initializeCalls, c.adsStart ? 1 : 0);
    // When ads are refused, the manager singleton must not even have been created.
    EXPECT_EQ(AdsManager::IsInstanceExisting(), c.adsStart);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, GDPRScript::kUpdateError), c.updateError.has_value());
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, GDPRScript::kFormError), c.formError.has_value());
    if (!c.adsStart) {
        EXPECT_TRUE(log.Contains(GDPRScript::kAdsNotAllowed));
        return;
    }
    // Without a load the loop below would check nothing and still pass.
    ASSERT_FALSE(sdk->loads.empty());
    for (const auto& load : sdk->loads) {
        // Only the presence of the extra matters here, not its value.
        const auto npa = load.request.Extra(platform::ads::AdRequest::kNonPersonalized);
        EXPECT_EQ(npa.has_value(), c.nonPersonalised) << c.name;
    }
}

// FormFails and AdsNotAllowed both end with the status Required, and the form error alone
// separates them: with it ads start non-personalised, without it they do not start. UpdateFails
// likewise starts non-personalised ads, without showing the form.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConsentTest,
    ::testing::Values(ConsentCase{"UpdateFails", FormError{1, "offline"}, ConsentStatus::Required,
                                  std::nullopt, ConsentStatus::Obtained, true, true, 0},
                      ConsentCase{"NotRequired", std::nullopt, ConsentStatus::NotRequired, std::nullopt,
                                  ConsentStatus::Obtained, true, false, 0},
                      ConsentCase{"FormAnswered", std::nullopt, ConsentStatus::Required, std::nullopt,
                                  ConsentStatus::Obtained, true, false, 1},
                      ConsentCase{"FormFails", std::nullopt, ConsentStatus::Required, FormError{2, "form"},
                                  ConsentStatus::Required, true, true, 1},
                      ConsentCase{"AdsNotAllowed", std::nullopt, ConsentStatus::Required, std::nullopt,
                                  ConsentStatus::Required, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A load error and a show error are scripted apart, since the form can fail at either step;
// validated is the answer expected by the callback.
struct CmpCase {
    const char* name;
    std::optional<FormError> updateError;
    ConsentStatus afterUpdate;
    std::optional<FormError> formLoadError;
    std::optional<FormError> formError;
    bool validated;
    const char* logged;
};

class CmpTest : public AdsTest, public ::testing::WithParamInterface<CmpCase> {};

TEST_P(CmpTest, CallsBackOnceWithTheOutcome) {
    const CmpCase& c = GetParam();
    consent->updateError = c.updateError;
    consent->statusAfterUpdate = c.afterUpdate;
    consent->formLoadError = c.formLoadError;
    consent->formError = c.formError;
    engine::LogCapture log;
    // Collected in a list rather than one bool, so that a second call would show up in the size.
    std::vector<bool> answers;
    CMP::ShowConsentForm([&](bool ok) { answers.push_back(ok); });
    Frames(5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.validated);
    EXPECT_FALSE(consent->updates.at(0).TagForUnderAgeOfConsent);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // The stored callback is static and captures answers by reference, so it has to be empty once
    // the answer is given; otherwise it would outlive this test's locals.
    EXPECT_FALSE(CMP::_onConsentValidated);
}

// FormLoadFails and FormFails log the same prefix, so only the scripted message, "no form" or
// "dismissed", tells which step failed.
INSTANTIATE_TEST_SUITE_P(
    Paths, CmpTest,
    ::testing::Values(CmpCase{"UpdateFails", FormError{1, "offline"}, ConsentStatus::Required, std::nullopt,
                              std::nullopt, false, "OnConsentInfoUpdated === Error: offline"},
                      CmpCase{"NotRequired", std::nullopt, ConsentStatus::NotRequired, std::nullopt,
                              std::nullopt, true, "OnConsentInfoUpdated === ConsentStatus: NotRequired"},
                      CmpCase{"FormLoadFails", std::nullopt, ConsentStatus::Required, FormError{3, "no form"},
                              std::nullopt, false,
                              "OnConsentInfoUpdated === ConsentForm load error: no form"},
                      CmpCase{"FormFails", std::nullopt, ConsentStatus::Required, std::nullopt,
                              FormError{4, "dismissed"}, false,
                              "OnConsentInfoUpdated === ConsentForm load error: dismissed"},
                      CmpCase{"FormAnswered", std::nullopt, ConsentStatus::Required, std::nullopt,
                              std::nullopt, true, "OnConsentInfoUpdated === Required"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, PrivacyOptionsFollowTheConsentSdkAndLogTheirError) {
    // The fake's initial status needs no form; the call must follow the SDK's status once it
    // changes.
    EXPECT_FALSE(CMP::RequirePrivacyOptionsForm());
    consent->privacyOptions = platform::ads::PrivacyOptionsRequirementStatus::Required;
    EXPECT_TRUE(CMP::RequirePrivacyOptionsForm());
    consent->privacyFormError = FormError{5, "broken"};
    engine::LogCapture log;
    CMP::ShowPrivacyOptionsForm();
    Frames(2);
    EXPECT_EQ(consent->privacyFormShows, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShowPrivacyOptionsForm === Error: broken"));
}

}  // namespace
