#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class World;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

  private:
    friend class World;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
};

// Creates a scene's objects, as an editor's saved scene would.
using SceneBuilder = std::function<void(World&)>;

// A scene load in progress. Activation waits while allowSceneActivation is false.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<> completed;

  private:
    friend class World;
    std::string sceneName;
    int framesLoaded = 0;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
