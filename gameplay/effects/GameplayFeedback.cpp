/*
 * Turns level events into effects, sounds and haptics. Listen connects each event to a handler,
 * and the handlers go through PlayEffect and PlayAudio, which do nothing when their manager is
 * absent. Cleared triples take their own path, because their effect needs a colour chosen before
 * it is activated. The subscriptions hold a raw pointer to this component, so OnDestroy drops
 * them.
 */
#include "gameplay/effects/GameplayFeedback.h"

#include <algorithm>

#include "audio/lightweight/AudioLightweightManager.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/FXCollect.h"
#include "platform/haptics/Haptics.h"

namespace Gameplays::Zorvik {
using engine::Vec3;
using MyManager::GameElements::EffectSystem::EffectObjInfo;
using platform::Haptics;
using platform::HapticType;

// Effects are looked up by the hash of their name, so these strings must match the names the
// effects are registered under, odd spelling included.
const int32_t GameplayFeedback::fxTap = EffectObjInfo::StringHash("Tap EffectObjInfo");
const int32_t GameplayFeedback::fxCollect = EffectObjInfo::StringHash("Collect EffectObjInfo");
const int32_t GameplayFeedback::fxUnknow = EffectObjInfo::StringHash("Unknow EffectObjInfo");

void GameplayFeedback::Listen(LevelEvents& events) {
    subscriptions.push_back(events.tileTapped.Subscribe([this](const TileTapped& e) { OnTileTapped(e); }));
    subscriptions.push_back(events.tilePicked.Subscribe([this](const TilePicked&) { PlayAudio_Pickup(); }));
    subscriptions.push_back(
        events.tileFaceChanged.Subscribe([this](const TileFaceChanged& e) { OnTileFaceChanged(e); }));
    subscriptions.push_back(
        events.tripleCleared.Subscribe([this](const TripleCleared& e) { OnTripleCleared(e); }));
    subscriptions.push_back(
        events.levelLost.Subscribe([](const LevelLost&) { Haptics::Play(HapticType::Failure); }));
    subscriptions.push_back(events.boosterUsed.Subscribe([this](const BoosterUsed& e) { OnBoosterUsed(e); }));
}

// The handlers capture this, so no event may reach them once the component is destroyed.
void GameplayFeedback::OnDestroy() {
    subscriptions.clear();
}

void GameplayFeedback::OnTileTapped(const TileTapped& e) {
    PlayEffect(fxTap, e.at);
    Haptics::Play(HapticType::Selection);
}

void GameplayFeedback::OnTileFaceChanged(const TileFaceChanged& e) {
    PlayEffect(fxUnknow, e.at);
}

// Sound and haptics do not depend on the effect manager; without it only the burst is left out.
void GameplayFeedback::OnTripleCleared(const TripleCleared& e) {
    PlayAudio_Collect(e.comboCount);
    if (effects && effects->IsInitialized()) {
        if (auto* fx = effects->GetEffectObjScr<GameFlows::Main::Effet::FXCollect>(fxCollect)) {
            // Three combo steps share one colour: a combo of 7 gives 7 / 3 = 2, the third system.
            // SetType clamps higher values to the last one.
            fx->SetType(e.comboCount / 3);
            fx->SetPos(e.centre + Vec3{0, 0, -0.1f});
            fx->ActiveEffect();
        }
    }
    // Soft, light, medium through a combo; -1 (no combo) is medium too.
    switch ((e.comboCount - 1) % 3) {
        case 0:
            Haptics::Play(HapticType::SoftImpact);
            break;
        case 1:
            Haptics::Play(HapticType::LightImpact);
            break;
        default:
            Haptics::Play(HapticType::MediumImpact);
            break;
    }
}

void GameplayFeedback::OnBoosterUsed(const BoosterUsed& e) {
    switch (e.booster) {
        case Booster::Undo:
            PlayAudio_Undo();
            break;
        case Booster::Hint:
            PlayAudio_Hint();
            break;
        case Booster::Shuffle:
            PlayAudio_Shuffle();
            break;
        // Adding a slot has no sound here.
        case Booster::AddSlot:
            break;
    }
}

void GameplayFeedback::PlayEffect(int32_t id, Vec3 pos) const {
    if (!effects || !effects->IsInitialized()) return;
    auto* fx = effects->GetEffectObjScr(id);
    if (!fx) return;
    fx->SetPos(pos);
    fx->ActiveEffect();
}

void GameplayFeedback::PlayAudio(const AudioSoundIdentify& sound) const {
    if (auto* audio =
            MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager::Instance())
        audio->Play(sound);
}

void GameplayFeedback::PlayAudio_Pickup() {
    PlayAudio(pickup_ASI);
}

// The combo count picks the sound and is clamped to the list: with four sounds, a combo of 9 plays
// index 3, the last, and 0 plays the first.
void GameplayFeedback::PlayAudio_Collect(int index) {
    if (collect_ASIs.empty()) return;
    PlayAudio(
        collect_ASIs[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(collect_ASIs.size()) - 1))]);
}

void GameplayFeedback::PlayAudio_Undo() {
    PlayAudio(undo_ASI);
}

void GameplayFeedback::PlayAudio_Hint() {
    PlayAudio(hint_ASI);
}

void GameplayFeedback::PlayAudio_Shuffle() {
    PlayAudio(suffle_ASI);
}

}  // namespace Gameplays::Zorvik
