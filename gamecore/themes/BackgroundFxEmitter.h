#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene2d/Sprite.h"

namespace engine {
class SpriteRenderer;
}

// The ambient effect of a background: a few sprites that fall and sway (leaves, blossoms) or
// drift across and fade (wind lines), in the background's local frame. Runs on unscaled time
// while its object is shown, so a paused game still looks alive.
class BackgroundFxEmitter : public engine::Component {
  public:
    enum class Motion { Fall, Drift };
    struct Settings {
        std::string sprite;
        Motion motion = Motion::Fall;
        int count = 8;
        float sizeMin = 0.3f, sizeMax = 0.5f;
        float speedMin = 0.4f, speedMax = 0.8f;
        // sideways swing of falling sprites, in units
        float sway = 0.4f;
        // turn speed in degrees per second, either way
        float spin = 60;
        // life of a drifting sprite, in seconds
        float life = 3;
        engine::Color color = engine::Color::White();
    };

    Settings settings;
    // The area covered, centred on the object, in local units.
    engine::Vec2 area{7.2f, 12.8f};
    int sortingOrder = -980;

    void OnEnable() override;
    void Update() override;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

  private:
    struct Particle {
        engine::SpriteRenderer* renderer = nullptr;
        engine::Vec2 position;
        float speed = 0, spin = 0, phase = 0, age = 0, swayX = 0;
    };
    void Spawn(Particle& p, bool anywhere);
    void Place(Particle& p);
    std::vector<Particle> particles;
};
