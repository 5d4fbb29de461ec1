#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Looks a key up in a table whenever it is enabled or refreshed (once the tables are read)
// and raises onUpdateString with the text: what a screen binds its "...LSE" handlers to.
// A missing entry raises an empty text.
class LocalizeStringEvent : public Component {
  public:
    std::string table = "Ui";
    std::string key;
    std::vector<std::string> arguments;
    Event<const std::string&> onUpdateString;

    void SetEntry(std::string newKey);
    void RefreshString();
    void OnEnable() override;

  private:
    Task<void> Deliver(std::string table, std::string key, std::vector<std::string> arguments);
};

}  // namespace engine
