#pragma once

#include <memory>

#include "framework/data/DataUtilities.h"

namespace MyManager::DataSystem {

// A deep copy made through the record's JSON form.
class DataClone {
  public:
    template <class T>
    static std::unique_ptr<T> Clone(const T& obj) {
        return DataUtilities::FromJsonText<T>(DataUtilities::ToJsonText(obj));
    }
};

}  // namespace MyManager::DataSystem
