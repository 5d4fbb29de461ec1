#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class PlatformKind { Desktop, Editor, Android, IPhone };

// Who the running program is. The engine knows no game: the host options bring these in.
struct AppIdentity {
    std::string name = "Game";                       // window title, placeholder card
    std::string applicationId = "org.example.game";  // store pages, links
    std::string dataFolder = "game";                 // under $XDG_DATA_HOME when no folder is given
    std::string logFileName = "game.log";            // in the data folder; rolls to game.1.log and on
};

// What the game asks of the running program.
class Application {
  public:
    static std::string version();
    static std::string identifier();
    static const AppIdentity& identity();
    static void SetIdentity(AppIdentity identity);
    static PlatformKind platform() { return PlatformKind::Desktop; }
    static bool isEditor() { return false; }
    static bool isMobile() { return false; }

    // Asks the loop to end after this frame (the window close takes the same road).
    static void Quit();
    // Opens https and mailto links with the desktop's opener, never through a shell.
    // Returns false (and logs) for any other scheme or a malformed link.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Tests and headless runs record links instead of opening them.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Raised by the platform layer; the world's components get OnApplicationFocus as well.
    static Event<>& lowMemory();
    static bool offline();
    static void SetOffline(bool offline);
};

}  // namespace engine
