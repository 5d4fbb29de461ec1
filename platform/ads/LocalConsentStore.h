#pragma once

#include <optional>
#include <string>

namespace platform::ads {

// The player's answer to the desktop consent dialog, kept in "ads_consent.json" in the data
// folder so the dialog is asked once. The answer of a run with nobody at the window is kept
// for that run only.
class LocalConsentStore {
  public:
    enum class Answer { Personalised, NonPersonalised };

    static std::optional<Answer> Stored();
    static void Store(Answer answer, bool remember);
    // Forgets the run's answer (the file is left alone); for tests and new worlds.
    static void ResetRun();

    static constexpr const char* kFile = "ads_consent.json";
    static constexpr const char* kUnreadable = "Consent answer unreadable, asking again: ";
    static constexpr const char* kNotSaved = "Consent answer not saved: ";
};

}  // namespace platform::ads
