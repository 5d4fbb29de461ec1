/*
 * Runs a scale tween and, when a sprite renderer is set, an alpha tween beside it each time the
 * object is enabled. Both begin at their from-values, whatever the last run left behind, and carry
 * this component as their target so that disabling kills them together.
 */
#include "gameplay/effects/EffectSpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace MyManager::GameElements::EffectSystem {

void EffectSpriteAnimation::OnEnable() {
    engine::Transform& t = transform();
    t.SetLocalScale(engine::Vec3::One() * scaleFrom);
    engine::Tweens::To([&t] { return t.localScale(); }, [&t](engine::Vec3 v) { t.SetLocalScale(v); },
                       engine::Vec3::One() * scaleTo, duration)
        ->SetEase(ease)
        .SetTarget(this);
    if (!spriteRenderer) return;
    engine::SpriteRenderer* r = spriteRenderer;
    r->color = r->color.WithAlpha(alphaFrom);
    engine::Tweens::To([r] { return r->color.a; }, [r](float a) { r->color = r->color.WithAlpha(a); },
                       alphaTo, duration)
        ->SetEase(ease)
        .SetTarget(this);
}

void EffectSpriteAnimation::OnDisable() {
    // CurrentOrNull may give no world, and then there is no tween list to clear.
    if (engine::World* w = engine::World::CurrentOrNull()) w->tweens().Kill(this);
}

}  // namespace MyManager::GameElements::EffectSystem
