#pragma once
#include <vector>

#include "board/model/IntCoord.h"
#include "engine/core/Math.h"

namespace qb {

// The launcher's aim line as the rules see it.
class IAimLine {
 public:
  struct AimLineData {
    // No path, no turning point, an invalid hit cell, angle 0 (the paths keep their storage).
    void Reset() {
      path.clear();
      dotPath.clear();
      hitCoord = IntCoord::NPOS;
      turningPoint = {};
      angle = 0;
      fireBallBoundary = {};
    }

    std::vector<engine::Vec2> path;  // empty when the angle has no path
    std::vector<engine::Vec2> dotPath;  // the path a fire ball follows
    IntCoord hitCoord = IntCoord::NPOS;
    engine::Vec2 turningPoint{};
    float angle = 0;
    // Where a fire ball's ray leaves the field at a side or the top wall; (0, 0) otherwise.
    engine::Vec2 fireBallBoundary{};
  };

  virtual ~IAimLine() = default;
  // Computes the aim path for an angle in degrees without drawing it; the shared aim data.
  virtual const AimLineData& GetAimLineData(float angle, bool fireBall) = 0;
  // Clears the shared aim data (AimLineData::Reset), so that no trial path is left for a shot.
  virtual void ResetAimLineData() = 0;
  // Cancels the drawn aim line and hides the arrow.
  virtual void ResetLinePoint() = 0;

  // A search that traces many angles over one board, which nothing changes until it ends: an aim
  // line may keep what it reads from the board (its colliders, its place on screen) meanwhile.
  // Searches may nest; the board is read again once the outermost has ended.
  virtual void BeginSearch() {}
  virtual void EndSearch() {}

  // A search for the life of the scope.
  class Search {
   public:
    explicit Search(IAimLine& aimLine) : aimLine_(aimLine) { aimLine_.BeginSearch(); }
    ~Search() { aimLine_.EndSearch(); }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

   private:
    IAimLine& aimLine_;
  };
};

}  // namespace qb
