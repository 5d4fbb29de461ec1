/*
 * Routes the application object's static access points to one slot and implements the local
 * dependency check. Each check runs its callback on a worker thread owned by the object, and at
 * most one such thread exists at a time.
 */
#include "platform/cloud/CloudApp.h"

#include <thread>

#include "platform/sdk/ServiceSlot.h"

namespace platform::cloud {
namespace {
using Slot = sdk::ServiceSlot<CloudApp, LocalCloudApp>;
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

CloudApp& CloudApp::Instance() {
    return Slot::Get();
}

void CloudApp::Install(std::unique_ptr<CloudApp> app) {
    Slot::Install(std::move(app));
}

// Completed here, ahead of the destructor, because the unique_ptr can delete it only where the
// type is complete.
struct LocalCloudApp::Worker {
    std::thread thread;
};

LocalCloudApp::~LocalCloudApp() {
    // Destroying a joinable thread would end the program, so this waits for a running callback.
    if (worker_ && worker_->thread.joinable()) worker_->thread.join();
}

void LocalCloudApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) {
    // Waits for the previous answer before its thread object is replaced.
    if (worker_ && worker_->thread.joinable()) worker_->thread.join();
    worker_ = std::make_unique<Worker>();
    worker_->thread = std::thread([answer = std::move(onAnswer)] {
        if (answer) answer(DependencyStatus::Available);
    });
}

}  // namespace platform::cloud
