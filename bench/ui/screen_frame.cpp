// One frame of a menu screen while a finger drags its carousel back and forth: the screen
// controller, the headers, ten buttons, the pips and a carousel of sixteen badges, headless.
// Reports heap allocations per frame, which should be none once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "content/ui/WidgetGallery.h"
#include "engine/backends/headless/Harness.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIAlignList.h"

namespace {
std::atomic<long long> g_allocations{0};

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

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
  const long long before = g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    h.step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_MenuScreenWithADraggedCarousel)->Unit(benchmark::kMicrosecond);
