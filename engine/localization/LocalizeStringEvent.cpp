/*
 * Sends the localized text to listeners at once when the tables are ready, and otherwise from a
 * coroutine that waits for initialisation.
 */
#include "engine/localization/LocalizeStringEvent.h"

#include "engine/localization/Localization.h"

namespace engine {

// While the component is disabled only the key is stored; OnEnable delivers its text later.
void LocalizeStringEvent::SetEntry(std::string newKey) {
    key = std::move(newKey);
    RefreshString();
}

void LocalizeStringEvent::OnEnable() {
    RefreshString();
}

void LocalizeStringEvent::RefreshString() {
    if (!isActiveAndEnabled()) return;
    if (Localization::IsReady()) {
        onUpdateString.Invoke(Localization::GetLocalizedString(table, key, arguments));
        return;
    }
    StartCoroutine(Deliver(table, key, arguments));
}

// Works on copies taken at the request, so k can be compared with the current key after the wait.
Task<void> LocalizeStringEvent::Deliver(std::string t, std::string k, std::vector<std::string> args) {
    auto init = Localization::InitializationOperation();
    co_await init->Wait();
    // The key may have changed while the tables were read; the newest one wins.
    if (k != key) co_return;
    onUpdateString.Invoke(Localization::GetLocalizedString(t, k, args));
}

}  // namespace engine
