#pragma once

namespace GameFlows::Main::UI {

// Only Infomation is used.
enum class UINotificationType { Infomation = 0, Warning = 1, Error = 2 };

}  // namespace GameFlows::Main::UI
