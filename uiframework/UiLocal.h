#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

namespace MyManager::GameUI {

// Texts are keys of the localisation table "Ui", looked up asynchronously; a key the table
// has no text for is shown as written, so plain sentences serve as keys.
class UiLocal {
  public:
    static constexpr const char* kTable = "Ui";

    // The text of key, or the key itself when the table has none.
    static engine::Task<std::string> TGet(std::string key);
    // Shows the text of key in text once the lookup comes back; a text gone meanwhile is left,
    // and a failed lookup leaves the text as it was.
    static void Set(engine::Ref<engine::ui::Text> text, std::string key);
    // A text-changed binding on owner: handler gets the text of key (or the key itself)
    // whenever owner is shown.
    static engine::LocalizeStringEvent* Bind(engine::GameObject* owner, std::string key,
                                             std::function<void(const std::string&)> handler);

  private:
    static engine::Task<void> TSet(engine::Ref<engine::ui::Text> text, std::string key);
};

}  // namespace MyManager::GameUI
