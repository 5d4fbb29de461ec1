#pragma once

namespace GameFlows::Main::UI::Theme {

// The tabs of the theme screen.
enum class ThemePanelType { Background = 0, Icon = 1 };

}  // namespace GameFlows::Main::UI::Theme
