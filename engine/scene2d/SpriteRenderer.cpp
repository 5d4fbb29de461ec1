#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>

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

void SpriteRenderer::OnEnable() {
    List().push_back(this);
    ++g_changes;
}

void SpriteRenderer::OnDisable() {
    std::erase(List(), this);
    ++g_changes;
}

}  // namespace engine
