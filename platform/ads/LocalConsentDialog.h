#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "platform/ads/LocalConsentStore.h"

namespace platform::ads {

// The desktop consent dialog: personalised ads or not, on a top-most card. Without a window it
// answers by itself after a moment with the choice that shares the least (non-personalised).
class LocalConsentDialog : public engine::Component {
  public:
    using AnswerCallback = std::function<void(LocalConsentStore::Answer)>;

    static LocalConsentDialog* Open(AnswerCallback onAnswer);

    void Update() override;
    void Answer(LocalConsentStore::Answer answer);

    static constexpr int kSortingOrder = 32500;
    static constexpr double kHeadlessAnswerSeconds = 1.0;
    static constexpr const char* kObjectName = "Local Consent Dialog";
    static constexpr const char* kTitle = "Your privacy";
    static constexpr const char* kBody =
        "This game shows ads. May our ad partner use data about you to pick ads that suit you?";

  private:
    AnswerCallback onAnswer_;
    bool closesItself_ = false;
    double waited_ = 0;
    bool answered_ = false;
};

}  // namespace platform::ads
