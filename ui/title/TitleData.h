#pragma once

namespace GameFlows::Title {

// The title scene's two one-time steps, kept in the preference store as 1 or 0.
class TitleData {
  public:
    static constexpr const char* kShowVideoIntro = "Title_ShowVideoIntro";
    static constexpr const char* kShowEULA = "Title_ShowEULA";

    static bool ShowVideoIntro();
    static void ShowVideoIntro(bool value);
    static bool ShowEULA();
    static void ShowEULA(bool value);
};

}  // namespace GameFlows::Title
