#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace GameFlows::Main::UI {

// A small burst of sparkles flying out from the middle and fading, on real time: the particle
// effect of a reward tile's pop.
class UiSparkleBurst : public engine::Component {
  public:
    static constexpr float kSeconds = 0.6f;

    std::vector<engine::Ref<engine::ui::Image>> sparks;

    bool IsPlaying() const { return playing; }
    void Play();
    void OnDisable() override;

    // The burst's node under parent with `count` sparkles.
    static UiSparkleBurst* Build(engine::GameObject* parent, int count = 10, float radius = 110);

  private:
    void Stop();
    float radius = 110;
    bool playing = false;
};

}  // namespace GameFlows::Main::UI
