#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "board/model/BallAlignement.h"
#include "board/stable/BaseStableState.h"

namespace qb {

// 11th between-shot state: every chomper in reach takes two steps in the direction it faces,
// eating what it steps onto or carrying what it may not eat, then turns (or pauses) and is done
// for the shot. All chompers step together in waves: a wave plans one step per chomper with
// steps left, settles chompers that would meet, animates the steps, asks for a removal-and-
// falling pass once they have ended and scans the board again a frame later for the next wave.
// `counter` holds the chompers of this shot that have not finished.
class ChompyState : public BaseStableState {
 public:
  // One active chomper.
  struct Chompy {
    enum class State : int32_t { kNone = 0, kSpin = 1, kStep1 = 2, kStep2 = 3 };
    // A bubble the chomper stands on without having eaten it.
    struct Carry {
      IntCoord location = IntCoord::NPOS;
      TileModel tile;
      engine::Handle<CCNode> bubble;
      void Clear();
    };
    // kNone: turning now; kSpin: turns next; kStep1, kStep2: one or two steps left.
    State state = State::kNone;
    IntCoord location = IntCoord::NPOS;
    engine::Handle<CCNode> bubble;
    Carry carriy;
  };
  // One planned step: [0] where the chomper stands, [1] the target, with copies of both cell
  // models and both cells' nodes when planned. A step is cancelled by an invalid locations[0].
  struct Data {
    // The chomper's type for the step: its direction may have turned back at an edge.
    BallType type = BallType::eNull;
    std::array<IntCoord, 2> locations{IntCoord::NPOS, IntCoord::NPOS};
    std::array<TileModel, 2> tiles;
    std::array<engine::Handle<CCNode>, 2> bubbles;
    BallAlignement Direction() const { return locations[0].Alignement(locations[1]); }
    bool IsLive() const { return locations[0].IsValid(); }
    void Cancel() { locations[0] = IntCoord::NPOS; }
  };
  // Who wins when two chompers step onto one cell, by step direction.
  static const std::map<BallAlignement, int32_t> PRIORITY;

  using BaseStableState::BaseStableState;

  void OnComplete() override;

  // The chompers free to walk over the destroy rows; whether there is any.
  bool Find(std::vector<IntCoord>& locations) const;
  // The step of the chomper at location, turned back at a side edge or above the view; none
  // for a step that would leave the grid (the chomper stands instead).
  std::optional<Data> Step(const IntCoord& location) const;
  // Whether the chomper eats the bubble at location (`tile`: its model before the step).
  bool Eat(const IntCoord& location, const TileModel& tile);

 protected:
  void Run() override;

 private:
  // One wave.
  void Run1();
  // Cancels the plans of chompers that would meet: face to face both turn; onto one cell the
  // higher priority goes.
  void Meet(std::vector<Data>& plans);
  void MoveBegan(const Data& data);
  void MoveEnded(const Data& data);
  void StepsEnded();
  // The scan after a wave: chompers that fell or left the board are forgotten.
  void Rescan();
  void SpinBegan(const IntCoord& location);
  void SpinEnded(const IntCoord& location, const engine::Handle<CCNode>& node);
  void Stand(const IntCoord& location);
  // Every chomper stands still for this shot.
  void StandAll();
  void PutUp(Chompy::Carry& carry, const Data& data);
  void PutDown(Chompy::Carry& carry);
  // The chomper standing on the cell; none when there is none.
  Chompy* ChompyAt(const IntCoord& location);
  // The cut of an iron chain at a cell: its neighbour on one side becomes that side's end.
  void CutChain(const IntCoord& neighbour, int32_t end);

  // Step animations still running.
  int32_t moveing = 0;
  // A chomper moved or dropped what it carried this shot: completion asks for a pass.
  bool needCheckFalling = false;
  std::vector<Chompy> chompies;
  // Inside a wave, a turn that ends at once waits for the next frame, so the wave is not
  // started again from inside itself.
  bool inWave = false;
};

}  // namespace qb
