/*
 * Registers and loads one sound table at start, plays the background sound, and turns button
 * presses into calls on the audio manager. Every method fetches the manager anew and does nothing
 * when there is none. The button methods all act on buttonAudio; bgAudio is used only in Start.
 */
#include "audio/lightweight/TestLightweightSystem.h"

#include "audio/lightweight/AudioLightweightManager.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {
namespace {
// Shared by the cross, fade-in and fade-out buttons, so all three take half a second.
constexpr float kFadeSeconds = 0.5f;
}

void TestLightweightSystem::Start() {
    auto* facade = AudioLightweightManager::Instance();
    if (!facade) return;
    // The table is added and its load requested before Play, so a background sound that belongs to
    // this table is already registered when it is asked for.
    facade->AddSoundAsset(testAsset);
    AudioLightweightManager::LoadSoundAsset(testAsset.get());
    facade->Play(bgAudio);
}

void TestLightweightSystem::OnDestroy() {
    auto* facade = AudioLightweightManager::Instance();
    if (!facade) return;
    // Undoes Start in reverse, unloading before removing. The testAsset member keeps the table
    // alive through both calls.
    AudioLightweightManager::UnloadSoundAsset(testAsset.get());
    facade->RemoveSoundAsset(testAsset);
}

void TestLightweightSystem::PlayAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->Play(buttonAudio);
}
void TestLightweightSystem::PauseAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->Pause(buttonAudio);
}
void TestLightweightSystem::ResumeAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->Resume(buttonAudio);
}
void TestLightweightSystem::StopAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->Stop(buttonAudio);
}
void TestLightweightSystem::LockAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->Lock(buttonAudio);
}
void TestLightweightSystem::UnlockAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->Unlock(buttonAudio);
}
void TestLightweightSystem::CrossAudio() {
    if (auto* facade = AudioLightweightManager::Instance())
        facade->Cross(buttonAudio, kFadeSeconds, false, FadeBehaviour::Stop);
}
void TestLightweightSystem::FadeInAudio() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->FadeIn(buttonAudio, kFadeSeconds, false);
}
void TestLightweightSystem::FadeOutAudio() {
    if (auto* facade = AudioLightweightManager::Instance())
        facade->FadeOut(buttonAudio, kFadeSeconds, false, FadeBehaviour::Stop);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
