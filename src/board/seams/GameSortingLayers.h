#pragma once
#include <string_view>

namespace qb {

// The sorting-layer names of the play scene, in drawing order (the engine's SortingLayers list
// starts with the same names); each value equals its name. The rules and runners put pieces on
// some of them, the play scene on all.
struct GameSortingLayers {
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view AimLineLayer = "AimLineLayer";
  static constexpr std::string_view BubbleLayer = "BubbleLayer";
  static constexpr std::string_view TempAimLineLayer = "TempAimLineLayer";
  static constexpr std::string_view ShootBubbleLayer = "ShootBubbleLayer";
  static constexpr std::string_view AboveBubbleLayer = "AboveBubbleLayer";
  static constexpr std::string_view DropLayer = "DropLayer";
  static constexpr std::string_view EffectLayer = "EffectLayer";
  static constexpr std::string_view FlyLayer = "FlyLayer";
  static constexpr std::string_view Common = "Common";
  static constexpr std::string_view Popup = "Popup";
  static constexpr std::string_view Top = "Top";

  // Every layer above, in drawing order.
  static constexpr std::string_view All[] = {Default,         AimLineLayer, BubbleLayer, TempAimLineLayer,
                                             ShootBubbleLayer, AboveBubbleLayer, DropLayer, EffectLayer,
                                             FlyLayer,        Common,       Popup,       Top};
};

}  // namespace qb
