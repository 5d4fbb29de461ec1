/*
 * Shows the button in two stages, a coroutine that waits and then a tween that scales it up. Each
 * SetActive call first cancels whichever stage is under way.
 */
#include "gameplay/controller/AddSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace {
// Back-out easing with a chosen overshoot.
float BackOut(float t, float s) {
    // Runs from 0 at t = 0 to 1 at t = 1, passing above 1 on the way: with s = 5, t = 0.5 gives 1
    // - 0.75 + 1.25 = 1.5.
    float u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
}
}  // namespace

void AddSlot::SetActive(bool active) {
    if (ieSetActive) StopCoroutine(std::exchange(ieSetActive, 0));
    if (addSlotBt) {
        engine::World::Current().tweens().Kill(addSlotBt);
        addSlotBt->gameObject().SetActive(false);
    }
    if (!active) return;
    if (addSlotFx) {
        addSlotFx->SetActive(false);
        addSlotFx->SetActive(true);
    }
    ieSetActive = StartCoroutine(IESetActive());
}

bool AddSlot::IsButtonShown() const {
    return addSlotBt && addSlotBt->gameObject().activeSelf();
}

engine::Task<void> AddSlot::IESetActive() {
    co_await engine::WaitSeconds(kPopInDelay);
    // The wait is over, so there is no coroutine left to stop; from here a new SetActive ends the
    // pop-in by killing the tween.
    ieSetActive = 0;
    if (!addSlotBt) co_return;
    engine::Transform* bt = addSlotBt;
    bt->SetLocalScale({0, 0, 0});
    bt->gameObject().SetActive(true);
    auto progress = std::make_shared<float>(0.f);
    engine::Tweens::To([progress] { return *progress; },
                       [progress, bt](float t) {
                           *progress = t;
                           bt->SetLocalScale(engine::Vec3::One() * BackOut(t, kPopInOvershoot));
                       },
                       1.f, kPopInTime)
        ->SetEase(engine::Ease::Linear)
        .SetTarget(bt);
}
