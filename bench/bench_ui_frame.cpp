// A UI frame with no drawing: the layout pass and the walk that drawing and the pointer share,
// over a screen-sized tree (a scroll list of rows, each a button with a label and an icon).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace {

// Takes no world argument, so both benchmarks construct their World before calling this.
void BuildList(int rows) {
    using namespace engine::ui;
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    ScrollRect* list = UiBuilder::CreateScrollView("List", canvas->transform(), {600, 1000});
    auto* column = list->content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    // The content height is worked out by hand: a 100-high button plus 8 of spacing for each row,
    // so 20 rows give 2160. A change to the button height or the spacing has to change 108 too.
    list->content->sizeDelta = {0, rows * 108.f};
    for (int i = 0; i < rows; ++i) {
        Button* b = UiBuilder::CreateButton("Row", list->content->transform(), nullptr, "Row", {560, 100});
        UiBuilder::CreateImage("Icon", b->transform(), nullptr, engine::Color::White(), {64, 64});
    }
}

void BM_UiFrameNullDevice(benchmark::State& state) {
    engine::World world;
    // Locals die in reverse order: the renderer, then the device it was given, then the world.
    // Keep the declarations in this order.
    auto device = engine::RenderDevice::Create(engine::RenderBackend::Null, 720, 1280, "bench");
    auto renderer = engine::Renderer::Install(world, *device);
    BuildList(static_cast<int>(state.range(0)));
    // The first step after building the tree runs untimed, so the loop measures repeat frames.
    world.Step(1.0 / 60);
    for (auto _ : state)
        world.Step(1.0 / 60);
    // Counts rows rather than frames, which lets the 20 and 100 row runs be compared by cost per
    // row.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrameNullDevice)->Arg(20)->Arg(100);

void BM_PointerRaycast(benchmark::State& state) {
    engine::World world;
    BuildList(static_cast<int>(state.range(0)));
    // One step before timing; the loop then casts at one fixed point without stepping the world
    // again.
    world.Step(1.0 / 60);
    auto* events = engine::ui::EventSystem::current();
    for (auto _ : state)
        benchmark::DoNotOptimize(events->RaycastTop({360, 700}));
}
BENCHMARK(BM_PointerRaycast)->Arg(20)->Arg(100);

}  // namespace
