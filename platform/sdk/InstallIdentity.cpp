#include "platform/sdk/InstallIdentity.h"

#include <mutex>

namespace platform::sdk {
namespace {
std::mutex g_mutex;
std::string g_id;
}  // namespace

void InstallIdentity::Set(const std::string& id) {
    std::lock_guard lock(g_mutex);
    g_id = id;
}

std::string InstallIdentity::Get() {
    std::lock_guard lock(g_mutex);
    return g_id;
}

}  // namespace platform::sdk
