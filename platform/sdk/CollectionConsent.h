#pragma once

namespace platform::sdk {

// Whether the player has declined data collection in the consent dialog. Analytics, crash,
// attribution and social collection stay off while this is true.
class CollectionConsent {
  public:
    static bool Declined();
};

}  // namespace platform::sdk
