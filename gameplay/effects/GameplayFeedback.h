#pragma once

#include <cstdint>
#include <vector>

#include "audio/lightweight/AudioSoundIdentify.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "gameplay/controller/LevelEvents.h"

namespace MyManager::GameElements::EffectSystem {
class EffectManager;
}

namespace Gameplays::Zorvik {

// What the player sees, hears and feels of a level: the tap, collect and reveal effects, the
// level's sounds and its haptics. It follows the level's events and changes nothing in the rules.
class GameplayFeedback : public engine::Component {
  public:
    using AudioSoundIdentify = MyManager::GameElements::AudioSystem::LightweightSystem::AudioSoundIdentify;

    static const int32_t fxTap;
    static const int32_t fxCollect;
    static const int32_t fxUnknow;

    AudioSoundIdentify pickup_ASI, undo_ASI, hint_ASI, suffle_ASI;
    std::vector<AudioSoundIdentify> collect_ASIs;
    MyManager::GameElements::EffectSystem::EffectManager* effects = nullptr;

    // Follows these events until this component goes away.
    void Listen(LevelEvents& events);

    void PlayAudio_Pickup();
    void PlayAudio_Collect(int index);
    void PlayAudio_Undo();
    void PlayAudio_Hint();
    void PlayAudio_Shuffle();

    void OnDestroy() override;

  private:
    void OnTileTapped(const TileTapped& e);
    void OnTileFaceChanged(const TileFaceChanged& e);
    void OnTripleCleared(const TripleCleared& e);
    void OnBoosterUsed(const BoosterUsed& e);
    void PlayAudio(const AudioSoundIdentify& sound) const;
    void PlayEffect(int32_t id, engine::Vec3 pos) const;

    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Gameplays::Zorvik
