/*
 * Holds a load's outcome as flags, an error text and an owned record; it starts out loading until
 * Completed or Error settles it.
 */
#pragma once

#include <memory>
#include <string>

namespace MyManager::DataSystem {

// The outcome of loading one record.
template <class T>
class DataResult {
  public:
    bool isLoading = true;
    bool isCompleted = false;
    bool isError = false;
    std::string error;
    std::unique_ptr<T> data;

    bool IsCompleted() const { return isCompleted; }
    bool IsError() const { return isError; }
    T* Data() const { return data.get(); }
    // Ownership passes to the caller and Data() is null from then on, though IsCompleted() still
    // answers true.
    std::unique_ptr<T> TakeData() { return std::move(data); }

    void Completed(std::unique_ptr<T> value) {
        data = std::move(value);
        isLoading = false;
        isCompleted = true;
        isError = false;
    }
    void Error(std::string text = {}) {
        error = std::move(text);
        isLoading = false;
        isCompleted = false;
        isError = true;
    }
};

}  // namespace MyManager::DataSystem
