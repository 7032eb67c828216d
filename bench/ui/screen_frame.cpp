// One frame of a menu screen while a finger drags its carousel back and forth: the screen
// controller, the headers, ten buttons, the pips and a carousel of sixteen badges, headless.
// Reports heap allocations per frame, which should be none once warm.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/AllocationCounter.h"
#include "content/ui/WidgetGallery.h"
#include "engine/backends/headless/Harness.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIAlignList.h"

namespace {
// A finger held down on the carousel, swinging left and right about once a second.
class SwingingFinger : public eng::InputProvider {
 public:
  void provide(std::uint64_t frame, double, std::vector<eng::InputEvent>& out) override {
    const float x = 560.0f + 120.0f * std::sin(static_cast<float>(frame) * 0.1f);
    using T = eng::InputEvent::Type;
    out.push_back(eng::InputEvent::touch(frame == 1 ? T::TouchBegan : T::TouchMoved, 0, {x, 300.0f}));
  }
};
}  // namespace

static void BM_MenuScreenWithADraggedCarousel(benchmark::State& state) {
  eng::Harness h;
  SwingingFinger finger;
  h.engine().setInputProvider(&finger);
  h.engine().input().setTouchSupported(true);
  content::ui::registerWidgetGalleries(h.engine().scenes());
  h.loadScene(content::ui::kMenuGalleryScene);
  h.step(120);
  const game::UIAlignList* carousel = h.scene().findComponent<game::UIAlignList>();
  if (!carousel || carousel->state != game::UIAlignList::ListState::HAND_HOLD) {
    state.SkipWithError("the finger does not hold the carousel");
    return;
  }
  bench::countAllocationsPerStep(state, [&] { h.step(); });
}
BENCHMARK(BM_MenuScreenWithADraggedCarousel)->Unit(benchmark::kMicrosecond);
