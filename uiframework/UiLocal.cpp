/*
 * Looks texts up through coroutines: Set checks the text and detaches TSet, which awaits TGet and
 * writes the result, while Bind applies the same fallback in a listener on a component.
 */
#include "uiframework/UiLocal.h"

#include "engine/localization/Localization.h"

namespace MyManager::GameUI {

// The key is taken by value because the caller's string may be gone by the time the lookup
// resumes.
engine::Task<std::string> UiLocal::TGet(std::string key) {
    // Named tasks: GCC 12 may destroy string temporaries inside a co_await twice.
    engine::Task<std::string> lookup = engine::Localization::GetLocalizedStringAsync(kTable, key);
    std::string found = co_await lookup;
    co_return found.empty() ? key : found;
}

engine::Task<void> UiLocal::TSet(engine::Ref<engine::ui::Text> text, std::string key) {
    engine::Task<std::string> lookup = TGet(std::move(key));
    std::string shown = co_await lookup;
    if (auto* t = text.Get()) t->text = shown;
}

void UiLocal::Set(engine::Ref<engine::ui::Text> text, std::string key) {
    if (!text) return;
    TSet(std::move(text), std::move(key)).Detach();
}

engine::LocalizeStringEvent* UiLocal::Bind(engine::GameObject* owner, std::string key,
                                           std::function<void(const std::string&)> handler) {
    auto* binding = owner->AddComponent<engine::LocalizeStringEvent>();
    binding->table = kTable;
    binding->key = key;
    // The listener keeps its own copy of the key for the fallback, so changing binding->key later
    // doesn't change it.
    binding->onUpdateString.AddListener([key, handler = std::move(handler)](const std::string& value) {
        if (handler) handler(value.empty() ? key : value);
    });
    return binding;
}

}  // namespace MyManager::GameUI
