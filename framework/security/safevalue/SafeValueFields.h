#pragma once

#include <string_view>

namespace MyManager::Security::SafeValue {

// The saved form the three masked value types share, in this order. Each type makes it a friend.
template <class Self, class F>
void SafeValueFields(Self& self, F&& field) {
    field("isInitialized", self.isInitialized);
    field("value", self.value);
    field("value_Encode", self.value_Encode);
    field("value_Key", self.value_Key);
}

}  // namespace MyManager::Security::SafeValue
