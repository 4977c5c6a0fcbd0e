// A player dragging the settings window's music slider: each frame moves the slider, which
// stores the volume and saves the player record, then the frame runs. None may take more than a
// 16 ms frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "WindowBench.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/ui/Slider.h"
#include "screens/settings/UIFormOption.h"

namespace {

void BM_SliderDragFrame(benchmark::State& state) {
  WindowBench bench("option");
  auto* option = qb::UI_ManagerEx::PopUpForm<qb::UIFormOption>(qb::UI_Manager::GetInstance());
  if (!option || !option->music_slider) {
    state.SkipWithError("the settings window did not open");
    return;
  }
  bench.engine->Run(30);
  int frame = 0;
  for (auto _ : state) {
    // from 0 to the right end and back, as a finger sweeps
    option->music_slider->SetValue(std::fabs(std::sin(frame++ * 0.05f)));
    bench.engine->Step();
  }
  bench.Finish();
}

}  // namespace

BENCHMARK(BM_SliderDragFrame)->Iterations(60)->Unit(benchmark::kMillisecond);
