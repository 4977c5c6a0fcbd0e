#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"Quorbel, a bubble-shooter puzzle game"};
  bool headless = false;
  int frames = -1;
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
