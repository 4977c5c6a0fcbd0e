// Each start-up step of the loading scene that does any work, timed as the game runs it (in
// the table's order, the steps before it already run): none may take more than a 16 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "CacheBench.h"
#include "screens/cover/LoadControl.h"

namespace {

void BM_StartupStep(benchmark::State& state) {
  CacheBench bench("startup");
  auto steps = qb::LoadControl::GameSteps();
  const int index = static_cast<int>(state.range(0));
  // The steps before this one, once, as the game has run them by now.
  for (const auto& [step, works] : steps)
    if (step < index)
      for (const auto& work : works) work.work();
  std::string names;
  for (const auto& work : steps.at(index)) names += work.name + " ";
  state.SetLabel(names);
  for (auto _ : state)
    for (const auto& work : steps.at(index)) work.work();
}

}  // namespace

BENCHMARK(BM_StartupStep)->Arg(0)->Arg(1)->Arg(5)->Arg(10)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);
