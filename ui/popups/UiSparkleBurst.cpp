/*
 * Sends a ring of images outwards with three tweens each, for position, alpha and scale, while a
 * delayed call of the same length clears the playing flag. The tweens and the call carry this
 * component as target, so Stop can cancel the whole burst with one Kill. Build makes the sparks
 * once and Play reuses them.
 */
#include "ui/popups/UiSparkleBurst.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;

void UiSparkleBurst::Play() {
    // A replay cancels the previous delayed call too; left running, it would clear playing in the
    // middle of the new burst.
    Stop();
    playing = true;
    const int n = static_cast<int>(sparks.size());
    for (int i = 0; i < n; ++i) {
        engine::ui::Image* spark = sparks[static_cast<size_t>(i)].Get();
        if (!spark) continue;
        auto* rt = UiKit::Rect(&spark->gameObject());
        // Each spark has its own slice of the circle plus a jitter of up to 0.6 of a slice, so
        // neighbours stay at least 0.4 of a slice apart. With 10 sparks, index 3 and jitter 0.3
        // give 0.33 of a turn, about 2.07 radians.
        float angle = (static_cast<float>(i) + engine::Random::Range(0.0f, 0.6f)) / n * 6.2831853f;
        float reach = radius * engine::Random::Range(0.7f, 1.0f);
        // An interrupted burst leaves sparks partway, so position, scale and alpha are put back
        // before the new tweens are made.
        rt->SetAnchoredPosition({0, 0});
        spark->transform().SetLocalScale({0.4f, 0.4f, 1});
        spark->color.a = 1;
        engine::Tweens::To([rt] { return rt->anchoredPosition(); },
                           [rt](engine::Vec2 p) { rt->SetAnchoredPosition(p); },
                           engine::Vec2{std::cos(angle) * reach, std::sin(angle) * reach}, kSeconds)
            ->SetEase(engine::Ease::OutCubic)
            .SetUpdate(true)
            .SetTarget(this);
        engine::Tweens::To([spark] { return spark->color.a; }, [spark](float a) { spark->color.a = a; }, 0.0f,
                           kSeconds)
            ->SetEase(engine::Ease::InQuad)
            .SetUpdate(true)
            .SetTarget(this);
        engine::Transform* t = &spark->transform();
        engine::Tweens::To([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                           engine::Vec3{1.1f, 1.1f, 1}, kSeconds * 0.5f)
            ->SetEase(engine::Ease::OutQuad)
            .SetUpdate(true)
            .SetTarget(this);
    }
    engine::Tweens::DelayedCall(
        kSeconds, [this] { playing = false; }, true)
        ->SetTarget(this);
}

void UiSparkleBurst::Stop() {
    gameObject().world().tweens().Kill(this);
    playing = false;
}

void UiSparkleBurst::OnDisable() {
    Stop();
}

UiSparkleBurst* UiSparkleBurst::Build(engine::GameObject* parent, int count, float radius) {
    auto* node = UiKit::Node(parent, "Fx");
    auto* burst = node->AddComponent<UiSparkleBurst>();
    burst->radius = radius;
    for (int i = 0; i < count; ++i) {
        // Indices 0, 3, 6 and so on become white stars: of 10 sparks, 4 are stars and 6 are gold
        // sparkles.
        auto* spark = UiKit::Icon(node, "Spark", i % 3 == 0 ? "star_particle" : "sparkle", {44, 44});
        spark->color = i % 3 == 0 ? engine::Color::White() : UiKit::kGold;
        spark->color.a = 0;
        burst->sparks.emplace_back(spark);
    }
    return burst;
}

}  // namespace GameFlows::Main::UI
