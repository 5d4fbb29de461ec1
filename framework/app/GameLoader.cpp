/*
 * Shows a loading screen while a scene loads in the background, then fades it out. Run resets the
 * screen, and the coroutine moves the bar through fixed shares: up to 25% for loading, 50% for
 * activation, 99% for the minimum display time and 100% at the end. Completed then starts the fade
 * and raises its event. isLoading and isUnloading block hiding while work is under way.
 */
#include "framework/app/GameLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Keep the size equal to the number of strings: missing entries would be null pointers, and Run
// may pick any index.
const std::array<const char*, 7> GameLoader::conentStrs = {
    "If it was easy,\nit would not be worth it!",
    "Change your thoughts and you change your world.",
    "That which does not kill us makes us stronger!",
    "Do what you can, with what you have, where you are.",
    "Be yourself, everyone else is already taken.",
    "Everything has beauty, but not everyone can see",
    "You only live once, but if you do it right, once is enough.",
};

namespace {
// Listeners serve one run only and must be added again before the next. One added while the event
// is being raised is removed too.
void RaiseOnce(engine::Event<>& e) {
    if (!e.HasListeners()) return;
    e.Invoke();
    e.RemoveAllListeners();
}
}  // namespace

void GameLoader::Start() {
    if (loadingProgress_TMP) loadingProgress_TMP->SetText(std::string(kLoadingPrefix) + "0%");
    if (loadingProgress_Slider) loadingProgress_Slider->SetValueWithoutNotify(0);
    progress_ = 0;
    isInitialized = true;
    if (isEnable_Simulation) LoadSingleScene_Legacy(0);
}

// The screen may be a separate object; without one, the loader's own object is shown and hidden.
engine::GameObject* GameLoader::ScreenObject() const {
    if (screen) return screen.Get();
    return &gameObject();
}

bool GameLoader::IsShown() const {
    return ScreenObject()->activeSelf();
}

void GameLoader::SetShown(bool shown) {
    ScreenObject()->SetActive(shown);
}

// Finds the fades by the target that Fade gave them.
void GameLoader::KillFades() {
    engine::TweenManager& tweens = gameObject().world().tweens();
    if (bg_CanvasGroup) tweens.Kill(bg_CanvasGroup.Get());
    if (canvasGroup) tweens.Kill(canvasGroup.Get());
}

void GameLoader::Run() {
    if (contentTMP)
        contentTMP->SetText(
            conentStrs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(conentStrs.size())))]);
    // Must come before alpha is set, or a fade left from the previous load would go on pulling it
    // to 0.
    KillFades();
    if (bg_CanvasGroup) bg_CanvasGroup->alpha = 1;
    if (canvasGroup) canvasGroup->alpha = 1;
    SetShown(true);
    if (loadingProgress_TMP) loadingProgress_TMP->SetText(std::string(kLoadingPrefix) + "0%");
    if (loadingProgress_Slider) loadingProgress_Slider->SetValueWithoutNotify(0);
    progress_ = 0;
    RaiseOnce(OnRun);
}

void GameLoader::ShowProgress(float value) {
    progress_ = value;
    if (loadingProgress_Slider) loadingProgress_Slider->SetValueWithoutNotify(value);
    // "##0%": a whole percentage, rounded.
    if (loadingProgress_TMP)
        loadingProgress_TMP->SetText(std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%");
}

void GameLoader::LoadSingleScene_Legacy(int sceneIndex) {
    Run();
    isLoading = true;
    // Stops an unfinished load's routine, so two of them never drive the same bar.
    if (loadRoutine_) StopCoroutine(loadRoutine_);
    loadRoutine_ = StartCoroutine(IELoadSingleScene(sceneIndex));
}

engine::Task<void> GameLoader::IELoadSingleScene(int sceneIndex) {
    const float startTime = engine::Time::time();
    co_await engine::EndOfFrame();

    std::shared_ptr<engine::AsyncOperation> op = gameObject().world().LoadSceneAsync(sceneIndex);
    if (!op) {
        // Nothing to load: the screen stays up, as it would over a scene that never arrives.
        engine::Log::Error(std::string(kLogNoScene) + std::to_string(sceneIndex));
        co_return;
    }
    // Activation is held back, so the scene waits near 0.9 until the bar has caught up. A progress
    // of 0.45 shows as 0.45 / 0.9 * 0.25 = 12.5%.
    op->allowSceneActivation = false;
    while (op->progress() < 0.9f) {
        ShowProgress(std::min(op->progress() / 0.9f * 0.25f, 0.25f));
        co_await engine::WaitRealSeconds(0.1);
    }
    ShowProgress(0.25f);
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();

    op->allowSceneActivation = true;
    // Taken before activation, so the time activation needs does not shorten the wait below.
    const float elapsed = engine::Time::time() - startTime;
    const float speed = elapsed > minLoadTime ? 2.0f : 1.0f;
    while (!op->isDone()) {
        ShowProgress(std::min(op->progress() * 0.25f + 0.25f, 0.5f));
        co_await engine::EndOfFrame();
    }

    // With minLoadTime 3 and delay 1, a load of 2 seconds waits 2 more at normal speed, while one
    // of 4 seconds waits only the delay, at double speed: half a second.
    const float total = std::max(minLoadTime - elapsed, 0.0f) + delay;
    float remaining = total;
    // A total of 0 skips the loop, and with it the division by total. The last step can take
    // remaining below 0, which is why the bar is capped at 99%.
    while (remaining > 0) {
        remaining -= engine::Time::unscaledDeltaTime() * speed;
        ShowProgress(std::min((1.0f - remaining / total) * 0.49f + 0.5f, 0.99f));
        co_await engine::EndOfFrame();
    }

    // The bar stays where it is until other code sets canCompleted.
    while (!canCompleted)
        co_await engine::NextFrame();

    ShowProgress(1.0f);
    co_await engine::EndOfFrame();
    // Must be cleared before Completed, which returns at once while a load is marked as running.
    isLoading = false;
    loadRoutine_ = 0;
    Completed();
}

// OnCompleted is raised as the fade begins, not when it ends, so the screen may still be visible
// to its listeners.
void GameLoader::Completed() {
    if (isLoading || isUnloading) return;
    DoDeactive();
    RaiseOnce(OnCompleted);
}

void GameLoader::DoDeactive() {
    if (isLoading || isUnloading) return;
    // The fade can outlast the loader, so its callback holds a Ref and checks it, not a bare
    // pointer.
    engine::Ref<GameLoader> self(this);
    Fade(bg_CanvasGroup, {});
    // Fade ignores a missing group without calling done, so the screen has to be hidden directly
    // here.
    if (!canvasGroup) {
        Deactive();
        return;
    }
    Fade(canvasGroup, [self] {
        if (self) self->Deactive();
    });
}

void GameLoader::Fade(const engine::Ref<engine::ui::CanvasGroup>& group, std::function<void()> done) {
    if (!group) return;
    // The callbacks run after this call has returned, so they capture a copy and not the reference
    // parameter.
    engine::Ref<engine::ui::CanvasGroup> g = group;
    engine::Tweens::To([g] { return g ? g->alpha : 0.0f; },
                       [g](float a) {
                           if (g) g->alpha = a;
                       },
                       0.0f, kFadeSeconds)
        ->SetUpdate(true)
        .SetTarget(g.Get())
        .OnComplete(std::move(done));
}

void GameLoader::Deactive() {
    // Checked again because a new load may have begun during the fade, and its screen must stay
    // up.
    if (isLoading || isUnloading) return;
    SetShown(false);
}
