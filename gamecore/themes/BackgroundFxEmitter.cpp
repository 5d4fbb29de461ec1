/*
 * Runs a fixed pool of sprite particles over a rectangle centred on this object. OnEnable creates
 * the pool once and scatters it, Update ages and moves each particle, and Spawn recycles one that
 * has left the area or outlived its life. Place copies the particle's state to its transform and
 * colour, so it has to run after every change of state. Motion::Fall drops swaying particles; the
 * other motion sends wide ones to the right while they fade in and out.
 */
#include "gamecore/themes/BackgroundFxEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace {
constexpr float kPi = 3.14159265f;
}

void BackgroundFxEmitter::OnEnable() {
    // The pool survives disabling, so enabling again respawns the same objects. Later changes to
    // the count or sprite therefore do not reach it.
    if (particles.empty()) {
        const engine::SpritePtr sprite =
            settings.sprite.empty() ? nullptr : engine::Sprites::Load(settings.sprite);
        // A negative count is treated as zero.
        for (int i = 0; i < std::max(0, settings.count); ++i) {
            engine::GameObject* obj =
                gameObject().world().CreateGameObject("Fx " + std::to_string(i), &transform());
            Particle p;
            p.renderer = obj->AddComponent<engine::SpriteRenderer>();
            p.renderer->sprite = sprite;
            p.renderer->sortingOrder = sortingOrder;
            particles.push_back(p);
        }
    }
    // each showing starts scattered over the whole area
    for (Particle& p : particles)
        Spawn(p, true);
}

void BackgroundFxEmitter::Spawn(Particle& p, bool anywhere) {
    const float halfW = area.x / 2, halfH = area.y / 2;
    p.speed = engine::Random::Range(settings.speedMin, settings.speedMax);
    p.spin = engine::Random::Range(-settings.spin, settings.spin);
    p.phase = engine::Random::Range(0.0f, 2 * kPi);
    const float size = engine::Random::Range(settings.sizeMin, settings.sizeMax);
    if (settings.motion == Motion::Fall) {
        p.renderer->size = {size, size};
        // swayX is the centre line of the swing and stays fixed until the next spawn.
        p.swayX = engine::Random::Range(-halfW, halfW);
        // A recycled particle starts one size above the top edge, so it drifts into view; only the
        // first scatter uses the full height.
        p.position = {p.swayX, anywhere ? engine::Random::Range(-halfH, halfH) : halfH + size};
        p.age = 0;
    } else {
        // Eight times as wide as it is high, which makes a streak.
        p.renderer->size = {size * 8, size};
        p.position = {engine::Random::Range(-halfW, halfW), engine::Random::Range(-halfH, halfH)};
        // Random starting ages keep the streaks of a fresh showing from fading in step; a recycled
        // one starts at 0, where its alpha is zero.
        p.age = anywhere ? engine::Random::Range(0.0f, settings.life) : 0;
    }
    Place(p);
}

void BackgroundFxEmitter::Place(Particle& p) {
    engine::Transform& t = p.renderer->transform();
    t.SetLocalPosition({p.position.x, p.position.y, 0});
    if (settings.motion == Motion::Fall) {
        // Here spin is in degrees per second, while phase is in radians and is multiplied by 57.3
        // to give the starting angle in degrees.
        t.SetLocalEulerAngles({0, 0, p.spin * p.age + p.phase * 57.3f});
        p.renderer->color = settings.color;
    } else {
        // fades in and out over its life
        const float life = std::max(0.01f, settings.life);
        // Half a sine wave over the life: for a life of 4 seconds alpha is 0 at age 0, full at 2
        // and back to about 0 at 4. The lower bound on life prevents a division by zero.
        p.renderer->color =
            settings.color.WithAlpha(settings.color.a * std::sin(kPi * std::clamp(p.age / life, 0.0f, 1.0f)));
    }
}

void BackgroundFxEmitter::Update() {
    // Unscaled time keeps the background moving when the game's time scale is lowered or set to
    // zero.
    const float dt = engine::Time::unscaledDeltaTime();
    const float halfH = area.y / 2, halfW = area.x / 2;
    for (Particle& p : particles) {
        p.age += dt;
        if (settings.motion == Motion::Fall) {
            p.position.y -= p.speed * dt;
            // Computed from the centre line rather than added to the last position, so the swing
            // cannot drift sideways.
            p.position.x = p.swayX + settings.sway * std::sin(p.phase + p.age * 1.3f);
            // Waiting for one more height below the edge lets the particle leave the area before
            // it is recycled.
            if (p.position.y < -halfH - p.renderer->size.y) {
                Spawn(p, false);
                // Spawn has already placed the particle, so the call below is skipped.
                continue;
            }
        } else {
            p.position.x += p.speed * dt;
            if (p.age >= settings.life || p.position.x > halfW + p.renderer->size.x) {
                Spawn(p, false);
                continue;
            }
        }
        Place(p);
    }
}
