/*
 * Flies one icon in two legs and reports its share once on arrival. The effect calls Initialized
 * when it makes the icon, then Setup and Effect for each flight. The `flying` flag links the ways
 * a flight can end, the sequence finishing or the object being disabled, so both lead to a single
 * report.
 */
#include "gamecore/finance/UiEffectFinanceCollectObjScr.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "gamecore/finance/UiEffectFinanceCollect.h"

// Inactive is the state in which the pool treats an icon as free.
void UiEffectFinanceCollectObjScr::Initialized() {
    SetActive(false);
}

// Must run before Effect, because OnArrived reports from these stored values.
void UiEffectFinanceCollectObjScr::Setup(int index, FinanceType type, int burstAmount, int share,
                                         int oldBalance, int newBalance, bool last) {
    collectObjIndex = index;
    financeType = type;
    amount = burstAmount;
    increaseDisplayAmount = share;
    oldValue = oldBalance;
    newValue = newBalance;
    isLastestCollectObj = last;
}

void UiEffectFinanceCollectObjScr::Effect(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end) {
    engine::Transform* t = &transform();
    // A reused icon may still have tweens bound to its transform; left alive, they would fight the
    // new flight over its position.
    gameObject().world().tweens().Kill(t);
    t->SetPosition(start);
    t->SetLocalScale({1, 1, 1});
    SetActive(true);
    flying = true;
    const float toMiddle = engine::Random::Range(moveMiddleDuration.min, moveMiddleDuration.max);
    const float toEnd = engine::Random::Range(moveEndDuration.min, moveEndDuration.max);
    auto get = [t] { return t->position(); };
    auto set = [t](engine::Vec3 p) { t->SetPosition(p); };
    auto sequence = engine::Tweens::NewSequence();
    auto out = engine::Tweens::To(get, set, middle, toMiddle);
    out->SetEase(engine::Ease::OutQuad);
    sequence->Append(out);
    // Joined, so the punch runs alongside the outward leg; the inward leg is appended after it.
    sequence->Join(engine::Tweens::Punch([t] { return t->localScale(); },
                                         [t](engine::Vec3 s) { t->SetLocalScale(s); }, {1.1f, 1.1f, 1.1f},
                                         toMiddle, 1, 1));
    auto in = engine::Tweens::To(get, set, end, toEnd);
    in->SetEase(engine::Ease::InQuad);
    sequence->Append(in);
    sequence->SetUpdate(true).SetTarget(t);
    // Holds a checked reference, not `this`, as the icon may be gone by then.
    sequence->OnComplete([self = engine::Ref<UiEffectFinanceCollectObjScr>(this)] {
        if (auto* icon = self.Get()) icon->OnArrived();
    });
}

void UiEffectFinanceCollectObjScr::OnArrived() {
    if (!flying) return;
    // Cleared before SetActive(false), since disabling calls OnDisable, which would otherwise
    // enter here again and deliver the share twice.
    flying = false;
    SetActive(false);
    if (auto* effect = UiEffectFinanceCollect::Instance())
        effect->OnDone_FinanceCollectObj(financeType, increaseDisplayAmount, newValue, isLastestCollectObj);
}

void UiEffectFinanceCollectObjScr::OnDisable() {
    // an icon hidden in flight (its screen torn down) still delivers its share
    if (flying) OnArrived();
}
