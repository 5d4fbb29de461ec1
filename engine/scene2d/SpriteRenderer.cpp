/*
 * Keeps the enabled sprite renderers in one list for drawing, in the order they were enabled. The
 * counter rises on enabling and on disabling alike, so a swap that leaves the list's length
 * unchanged still shows.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/VisualDigest.h"

namespace engine {
namespace {
std::vector<SpriteRenderer*>& List() {
    static std::vector<SpriteRenderer*> list;
    return list;
}
uint64_t g_changes = 0;
}  // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::Enabled() {
    return List();
}

uint64_t SpriteRenderer::EnabledChanges() {
    return g_changes;
}

uint64_t SpriteRenderer::VisualState() const {
    // The sprite enters by address, not by its contents.
    return VisualDigest()
        .Add(sprite.get())
        .Add(color)
        .Add(flipX)
        .Add(flipY)
        .Add(sortingOrder)
        .Add(size)
        .Value();
}

void SpriteRenderer::OnEnable() {
    List().push_back(this);
    ++g_changes;
}

void SpriteRenderer::OnDisable() {
    std::erase(List(), this);
    ++g_changes;
}

}  // namespace engine
