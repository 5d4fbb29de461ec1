#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform::store {

// The desktop store's confirmation: "Buy <title> for <price>?" with Buy and Cancel, on a
// top-most card that takes every press. The store's texts are shown as plain text.
class LocalStoreDialog : public engine::Component {
  public:
    enum class Choice { Buy, Cancel };
    using AnswerCallback = std::function<void(Choice)>;

    static LocalStoreDialog* Open(const std::string& title, const std::string& price, bool testStore,
                                  AnswerCallback onAnswer);
    static std::string Question(const std::string& title, const std::string& price);

    void Answer(Choice choice);
    // Closes without an answer (its store is going away).
    void Dismiss();
    engine::ui::Button* buyButton() const { return buy_.Get(); }
    engine::ui::Button* cancelButton() const { return cancel_.Get(); }
    engine::ui::Text* questionText() const { return question_.Get(); }

    static constexpr int kSortingOrder = 32200;
    static constexpr const char* kObjectName = "Local Store Dialog";
    static constexpr const char* kHeader = "Store";
    static constexpr const char* kTestHeader = "Store (test mode)";

  private:
    AnswerCallback onAnswer_;
    bool answered_ = false;
    engine::Ref<engine::ui::Button> buy_;
    engine::Ref<engine::ui::Button> cancel_;
    engine::Ref<engine::ui::Text> question_;
};

}  // namespace platform::store
