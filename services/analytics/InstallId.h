#pragma once

#include <string>

namespace Analytics {

// The analytics user id: a random id made on the first start of this install and kept with the
// settings. Not a device identifier, and never written to the log.
class InstallId {
  public:
    // The id, made and stored now if this install has none yet.
    static std::string Get();
    // The stored id, or empty before the first Get.
    static std::string Current();
    // A fresh random id (UUID version 4 text).
    static std::string Make();

    static constexpr const char* kPreferenceKey = "analytics_install_id";
};

}  // namespace Analytics
