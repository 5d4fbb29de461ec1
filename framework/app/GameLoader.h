#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/core/DontDestroySingletonAbstract.h"

namespace engine {
class AsyncOperation;
}
namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

// The persistent loading screen: covers the display while the main scene loads, with a staged
// progress bar, a percentage and a random tip, and fades out only once the main scene's start-up
// allows it (CanCompleted).
class GameLoader : public DontDestroySingletonAbstract<GameLoader> {
  public:
    static constexpr float minLoadTime = 1.0f;
    static constexpr float delay = 1.0f;
    static constexpr float kFadeSeconds = 1.0f;
    static const std::array<const char*, 7> conentStrs;

    // --- editor values
    bool isEnable_Simulation = false;
    // The object shown and hidden with the screen (the canvas); this object when unset.
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::ui::CanvasGroup> bg_CanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Text> loadingProgress_TMP;
    engine::Ref<engine::ui::Slider> loadingProgress_Slider;
    engine::Ref<engine::ui::RectTransform> logoTrans;
    engine::Ref<engine::ui::Text> contentTMP;

    bool isLoading = false;
    bool isUnloading = false;

    bool CanCompleted() const { return canCompleted; }
    void CanCompleted(bool value) { canCompleted = value; }

    void LoadSingleScene_Legacy(int sceneIndex);
    void DoDeactive();
    void Deactive();
    bool IsShown() const;
    // The value the bar shows now.
    float Progress() const { return progress_; }

    // One-shot: raised at most once, then every listener is dropped.
    inline static engine::Event<> OnRun;
    inline static engine::Event<> OnCompleted;

    void Start() override;
    void LateStart() override {}

    static constexpr const char* kLoadingPrefix = "Loading...";
    static constexpr const char* kLogNoScene = "GameLoader: no scene to load at index ";

  protected:
    void LateAwake() override {}

  private:
    void Run();
    void Completed();
    void ShowProgress(float value);
    void SetShown(bool shown);
    engine::GameObject* ScreenObject() const;
    void KillFades();
    void Fade(const engine::Ref<engine::ui::CanvasGroup>& group, std::function<void()> done);
    engine::Task<void> IELoadSingleScene(int sceneIndex);

    bool canCompleted = false;
    float progress_ = 0;
    int loadRoutine_ = 0;
};
