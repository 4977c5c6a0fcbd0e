#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The rankings' decorations: frames with their letter materials, keyed 0..n-1, and the medals
// of places 1 to 3.
class RDLeaderBoardData : public RunDataTable<RDLeaderBoardData> {
 public:
  struct BoardData {
    SpriteRef sp;          // the frame
    std::string material;  // the letters' shared material, by name

    std::shared_ptr<engine::Material> Material() const { return engine::Material::Shared(material); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("sp", self.sp);
      visit("material", self.material);
    }
  };

  std::map<int32_t, BoardData> randomPool;
  std::vector<SpriteRef> noSprites;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("randomPool", self.randomPool);
    visit("noSprites", self.noSprites);
  }
};

}  // namespace qb
