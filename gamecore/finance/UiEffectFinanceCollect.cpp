/*
 * Plays a payment as a burst of pooled icons and moves the shown balance along with them. Effect
 * starts the TBurst coroutine, which splits the amount, takes icons from the pool and launches
 * them one after another. Each icon calls OnDone_FinanceCollectObj on landing, which adds its
 * share or, for the last icon, sets the final figure. Bursts may overlap, and lastCollectObjActive
 * counts those whose last icon has not landed yet. The true balance is never written here.
 */
#include "gamecore/finance/UiEffectFinanceCollect.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "gamecore/finance/FinanceElementData.h"
#include "gamecore/finance/FinanceManager.h"
#include "uiframework/UiKit.h"

using MyManager::GameUI::UiKit;

// The capacity is only reserved up front; TakeIcon can grow the pool beyond it.
void UiEffectFinanceCollect::LateAwake() {
    uIEffectFinaceCollectObjs.clear();
    uIEffectFinaceCollectObjs.reserve(kPoolCapacity);
    trans = &gameObject();
}

engine::Vec3 UiEffectFinanceCollect::StartPosition() const {
    auto* start = startPosition_Trans.Get();
    return start ? start->transform().position() : gameObject().transform().position();
}

void UiEffectFinanceCollect::Effect(FinanceType financeType, int amount, int oldValue, int newValue) {
    Effect(financeType, amount, oldValue, newValue, StartPosition());
}

void UiEffectFinanceCollect::Effect(FinanceType financeType, int amount, int oldValue, int newValue,
                                    engine::Vec3 startPos) {
    FinanceManager* finance = FinanceManager::Instance();
    // This also keeps TBurst from dividing by zero.
    if (effectCount <= 0) {
        // no icons to carry the payment: show it at once
        if (finance) finance->UpdateDisplayFinance(financeType, newValue);
        return;
    }
    // Only x and y of the caller's point are used; depth comes from the effect's own start so
    // icons stay on its plane.
    startPos.z = StartPosition().z;
    StartCoroutine(TBurst(financeType, amount, oldValue, newValue, startPos));
}

// An inactive icon counts as free. References whose icon is gone are skipped, and a new icon is
// made only when no free one is found. The result is null when there is no template or it makes
// nothing.
UiEffectFinanceCollectObjScr* UiEffectFinanceCollect::TakeIcon() {
    for (auto& ref : uIEffectFinaceCollectObjs)
        if (auto* icon = ref.Get(); icon && !icon->Active()) return icon;
    if (!effectFinanceCollectObj_Prf) return nullptr;
    UiEffectFinanceCollectObjScr* made = effectFinanceCollectObj_Prf(trans ? trans : &gameObject());
    if (!made) return nullptr;
    made->Initialized();
    uIEffectFinaceCollectObjs.emplace_back(made);
    return made;
}

engine::Task<void> UiEffectFinanceCollect::TBurst(FinanceType financeType, int amount, int oldValue,
                                                  int newValue, engine::Vec3 start) {
    ++lastCollectObjActive;
    // Copied once, since the coroutine pauses between icons and the share, the loop and the
    // last-icon test must agree on one count.
    const int count = effectCount;
    const int share = amount / count;
    const double fraction = static_cast<double>(amount) / count - share;
    double carry = 0;
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitRealSeconds(
            engine::Random::Range(delayEffectDuration.min, delayEffectDuration.max));
        // Carries the fraction over so that whole shares add up: 10 over 4 icons has share 2 and
        // fraction 0.5, giving 2, 3, 2, 3.
        carry += fraction;
        const bool last = i == count - 1;
        const int iconShare = static_cast<int>(carry + share);
        if (carry >= 1) carry -= 1;
        UiEffectFinanceCollectObjScr* icon = TakeIcon();
        if (!icon) {
            // no icon to fly: it lands at once
            OnDone_FinanceCollectObj(financeType, iconShare, newValue, last);
            continue;
        }
        icon->Setup(i, financeType, amount, iconShare, oldValue, newValue, last);
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        // The square root spreads the middle points evenly over the disc; a plain random radius
        // would crowd them near the centre.
        const float radius = std::sqrt(engine::Random::value()) * middlePositionRadius;
        const engine::Vec3 middle{start.x + std::cos(angle) * radius, start.y + std::sin(angle) * radius,
                                  start.z};
        auto* end = endPosition_Trans.Get();
        // Without an end node the icon returns to its start and still reports its share.
        icon->Effect(start, middle, end ? end->transform().position() : start);
    }
}

void UiEffectFinanceCollect::OnDone_FinanceCollectObj(FinanceType financeType, int increaseDisplayAmount,
                                                      int newValue, bool isLastestCollectObj) {
    FinanceManager* finance = FinanceManager::Instance();
    if (!finance) return;
    if (isLastestCollectObj) {
        if (lastCollectObjActive > 0) --lastCollectObjActive;
        // the last burst to land shows the true balance, whatever order the bursts landed in
        FinanceElementData* element = finance->GetFinanceElement(financeType);
        // Say 100 grows by 10 and then by 20. If the second burst finishes first it shows 130; the
        // first then finishes with no burst left and shows the balance, 130, not its own 110.
        finance->UpdateDisplayFinance(financeType,
                                      lastCollectObjActive == 0 && element ? element->Value() : newValue);
        return;
    }
    // With no burst open the final figure is already shown, so a late share is dropped instead of
    // being added on top.
    if (lastCollectObjActive > 0) finance->IncreaseDisplayFinance(financeType, increaseDisplayAmount);
}

UiEffectFinanceCollect* UiEffectFinanceCollect::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiEffectFinanceCollect");
    auto* start = UiKit::Node(node, "Start");
    UiKit::Place(start, {0.5f, 0.55f}, {10, 10});
    auto* end = UiKit::Node(node, "End");
    UiKit::Place(end, {0, 1}, {10, 10}, {84, -70});
    auto* effect = node->AddComponent<UiEffectFinanceCollect>();
    effect->startPosition_Trans = start;
    effect->endPosition_Trans = end;
    effect->effectFinanceCollectObj_Prf = [](engine::GameObject* p) {
        auto* icon = UiKit::Icon(p, "CoinFly", "icon_coin", {64, 64});
        // Keeps flying icons from catching touches meant for the interface below.
        icon->raycastTarget = false;
        return icon->gameObject().AddComponent<UiEffectFinanceCollectObjScr>();
    };
    return effect;
}
