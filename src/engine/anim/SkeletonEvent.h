#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

// An animation event as it fires: its data (name, optional audio path) and the animation time it
// is keyed at.
struct SkeletonEvent {
  const SkeletonData::EventData* data = nullptr;
  double time = 0;

  const std::string& name() const { return data->name; }
  // "" for a silent event; authored with a file extension ("sounds/pop.wav").
  const std::string& audioPath() const { return data->audioPath; }
};

}  // namespace engine
