/*
 * Keeps process-wide application state: identity, offline switch, link opener and low-memory
 * event. Opening a link brings several together: the link is checked first, then goes to the
 * opener that was set, or else to xdg-open unless the program is offline.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"

extern char** environ;

namespace engine {
namespace {
std::function<bool(const std::string&)> g_opener;
// Unset: follow ZORVIK_OFFLINE, so every program run by the tests is offline unless it says otherwise.
std::optional<bool> g_offline;

bool SpawnOpener(const std::string& url) {
    pid_t pid = 0;
    // The link is one argument with no shell in between, so & or ; in it stays plain text. The
    // list must end with null.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    // posix_spawnp returns the error number itself. Zero means the opener was started, not that
    // the link was shown.
    if (rc != 0) {
        Log::Warning("No link opener available (xdg-open)");
        return false;
    }
    return true;
}
}  // namespace

std::string Application::version() {
    return ZORVIK_VERSION;
}
std::string Application::identifier() {
    return identity().applicationId;
}

namespace {
AppIdentity& IdentityState() {
    static AppIdentity identity;
    return identity;
}
}  // namespace

const AppIdentity& Application::identity() {
    return IdentityState();
}

void Application::SetIdentity(AppIdentity identity) {
    IdentityState() = std::move(identity);
}

void Application::Quit() {
    // Without a current world this does nothing.
    if (World* w = World::CurrentOrNull()) w->Quit();
}

bool Application::IsOpenableUrl(const std::string& url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    auto starts = [&](const char* p) {
        std::string prefix(p);
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return starts("https://") || starts("mailto:");
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open link (only https and mailto): " + url.substr(0, 64));
        return false;
    }
    // Comes before the offline check, so a set opener receives links even when offline.
    if (g_opener) return g_opener(url);
    if (Application::offline()) {
        Log::Info("Offline: link not opened");
        return false;
    }
    return SpawnOpener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    // An empty function brings back the default opener.
    g_opener = std::move(opener);
}

Event<>& Application::lowMemory() {
    static Event<> e;
    return e;
}

// A value from SetOffline wins. Otherwise the variable is read on each call and must be exactly
// "1"; "true" counts as online.
bool Application::offline() {
    if (!g_offline) {
        const char* env = std::getenv("ZORVIK_OFFLINE");
        return env && std::string(env) == "1";
    }
    return *g_offline;
}
void Application::SetOffline(bool offline) {
    g_offline = offline;
}

}  // namespace engine
