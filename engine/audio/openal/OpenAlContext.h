#pragma once

#include <memory>
#include <string>

namespace engine {

// An open OpenAL device and its context. Shared by the device object, its sources and its
// clip buffers, so whatever is freed last closes it.
class OpenAlContext {
  public:
    // Nothing when the device does not open.
    static std::shared_ptr<OpenAlContext> Open(const std::string& deviceName);
    ~OpenAlContext();
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;

    const std::string& DeviceName() const { return name_; }

  private:
    OpenAlContext(void* device, void* context, std::string name);

    void* device_;
    void* context_;
    std::string name_;
};

}  // namespace engine
