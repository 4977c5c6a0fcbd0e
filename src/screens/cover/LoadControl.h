#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace qb {

class UIFormCover;

// The start-up controller of the loading scene: brings the game's services up one step a frame
// while the cover's bar runs from 0 % to 100 %, then loads the three configuration assets. The
// configuration loads run on the game manager, which outlives the loading scene, so the switch
// to the first scene never cuts them off.
class LoadControl : public engine::Component {
 public:
  static constexpr int kLastStep = 100;

  // One named piece of start-up work.
  struct StartupWork {
    std::string name;
    std::function<void()> work;
  };
  // The work of each step that has any, in the order it runs.
  using StartupSteps = std::map<int, std::vector<StartupWork>>;
  using ConfigLoad = std::function<engine::Routine()>;

  // The game's services in the order they come up.
  static StartupSteps GameSteps();
  // Work of the layers above the screens (the live events), appended to a step of GameSteps.
  static void AddGameStep(int index, StartupWork work);
  // The three configuration assets, loaded one after another.
  static std::vector<ConfigLoad> GameConfigLoads();

  // Performs the work of step index; a step without work does nothing.
  void LoadData(int index);

  engine::Handle<UIFormCover> coverUI;
  StartupSteps steps = GameSteps();
  std::vector<ConfigLoad> configLoads = GameConfigLoads();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The services' own steps, below the screens.
  static StartupSteps ServiceSteps();
  engine::Routine Loading();
  static engine::Routine LoadConfig(std::vector<ConfigLoad> loads);
};

}  // namespace qb
