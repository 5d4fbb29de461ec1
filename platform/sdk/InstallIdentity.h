#pragma once

#include <string>

namespace platform::sdk {

// The install id the game created (never a device identifier); the local service stand-ins stamp
// it on the lines they write. Empty until the game has loaded or made it.
class InstallIdentity {
  public:
    static void Set(const std::string& id);
    static std::string Get();
};

}  // namespace platform::sdk
