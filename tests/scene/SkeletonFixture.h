#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace scenetest {

// A skeleton whose root sits at x 0.5 with an arm bone at (1, 2) under it, scaled 0.5 in x, that
// the slot "hand" rides on; a looping animation with a sounding event, a one-shot animation
// with a silent event and an animation that moves and scales the arm.
inline const nlohmann::json kTesterSkeleton = {
    {"bones",
     {{{"name", "root"}, {"x", 0.5}}, {{"name", "arm"}, {"parent", "root"}, {"x", 1}, {"y", 2}, {"scaleX", 0.5}}}},
    {"slots", {{{"name", "body"}, {"bone", "root"}}, {{"name", "hand"}, {"bone", "arm"}}}},
    {"events", {{"boom", {{"audio", "sounds/boom.wav"}}}, {"half", nlohmann::json::object()}}},
    {"animations",
     {{"loop", {{"duration", 0.5}, {"events", {{{"time", 0.25}, {"name", "boom"}}}}}},
      {"once", {{"duration", 0.3}, {"events", {{{"time", 0.1}, {"name", "half"}}}}}},
      {"move",
       {{"duration", 1},
        {"bones",
         {{"arm",
           {{"translate", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 2}, {"y", 0}}}},
            {"scale", {{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 1}, {"x", 3}, {"y", 2}}}}}}}}}}}}};

// A template of the tester skeleton: the skeletal component of the kind given, then the game's
// component; extra fields go to the skeletal component.
inline nlohmann::json SkeletalTemplate(const std::string& name, const std::string& skeletalKind,
                                       const std::string& gameKind, nlohmann::json extra = nlohmann::json::object()) {
  nlohmann::json fields = {{"skeletonData", "Skeletons/tester"}};
  fields.update(extra);
  return {{"name", name},
          {"components", {{{"type", skeletalKind}, {"fields", fields}}, {{"type", gameKind}}}}};
}

}  // namespace scenetest
