/*
 * Answers from the application's offline flag first, then the override if one is set, and only
 * then from the interfaces the system lists.
 */
#include "platform/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/Application.h"

namespace platform {
namespace {
std::optional<bool> g_override;
}  // namespace

void NetworkReachability::SetOverride(std::optional<bool> reachable) {
    g_override = reachable;
}

bool NetworkReachability::IsReachable() {
    if (engine::Application::offline()) return false;
    if (g_override) return *g_override;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // Some entries carry no address, so the pointer is tested before the family is read below.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) ||
            !(i->ifa_flags & IFF_RUNNING))
            continue;
        found = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    // getifaddrs allocated the list, so it is freed whether or not an interface matched.
    freeifaddrs(list);
    return found;
}

}  // namespace platform
