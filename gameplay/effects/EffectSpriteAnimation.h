#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace MyManager::GameElements::EffectSystem {

// The part of an effect that moves: grows and fades its sprite each time its object is shown,
// which is what restarting a burst means here.
class EffectSpriteAnimation : public engine::Component {
  public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    float scaleFrom = 0.5f;
    float scaleTo = 1.2f;
    float alphaFrom = 1;
    float alphaTo = 0;
    float duration = 0.4f;
    engine::Ease ease = engine::Ease::OutQuad;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MyManager::GameElements::EffectSystem
