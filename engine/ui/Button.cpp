#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (punchScale > 0) {
        Transform* t = &transform();
        // Finishing the last punch first keeps a burst of taps from growing the button.
        World::Current().tweens().Kill(this, true);
        Tweens::Punch([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); },
                      Vec3{punchScale, punchScale, 0}, punchDuration, 6, 0.5f)
            ->SetUpdate(true)
            .SetTarget(this);
    }
    onClick.Invoke();
}

}  // namespace engine::ui
