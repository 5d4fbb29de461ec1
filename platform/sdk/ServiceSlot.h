#pragma once

#include <memory>

namespace platform::sdk {

// Holds the installed implementation of one outside service; the desktop stand-in is made on
// first use unless a test or the program installed another.
template <class Service, class LocalService>
class ServiceSlot {
  public:
    static Service& Get() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<LocalService>();
        return *slot;
    }
    static Service* IfCreated() { return Slot().get(); }
    static void Install(std::unique_ptr<Service> service) { Slot() = std::move(service); }

  private:
    static std::unique_ptr<Service>& Slot() {
        static std::unique_ptr<Service> slot;
        return slot;
    }
};

}  // namespace platform::sdk
