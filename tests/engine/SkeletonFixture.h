/*
 * Gives the skeleton tests one small parsed skeleton and a recorder for animation notices. A test
 * builds its state from TestSkeleton(), attaches a NoticeLog to it, sets the log's frame number as
 * it steps time, and compares the collected lines with the frames it expects. The clip lengths and
 * event times are shared by every test that includes this, so changing one moves the expected
 * frames: at 60 frames a second 0.25 s is frame 15 and 0.5 s is frame 30.
 */
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"

namespace enginetest {

// A small skeleton whose animations have frame-exact lengths at 60 frames a second:
//   "die"   0.5 s, events "hit" (with an audio path) at 0.25 and "last" at 0.5
//   "tick"  0.1 s looping clip with the event "tick" at 0
//   "spin"  1 s, keys the bone "arm" only
//   "blink" 0 s
inline const char* kTestSkeleton = R"json({
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root", "y": 1 },
             { "name": "arm", "parent": "body", "x": 2, "rotation": 90, "scaleX": 0.5 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "body" },
             { "name": "arm", "bone": "arm", "attachment": "arm", "color": "#ff000080" } ],
  "skins": { "default": { "body": { "body": { "sprite": "blue" } }, "arm": { "arm": { "sprite": "green" } } },
             "red": { "body": { "body": { "sprite": "red" } } } },
  "events": { "hit": { "audio": "sounds/hit.wav" }, "last": {}, "tick": {} },
  "animations": {
    "die": { "duration": 0.5,
             "bones": { "body": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "x": 1, "y": -1 } ],
                                  "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 180 } ] } },
             "slots": { "arm": { "alpha": [ { "time": 0, "alpha": 1 }, { "time": 0.5, "alpha": 0 } ],
                                 "attachment": [ { "time": 0.25, "name": null } ] } },
             "events": [ { "time": 0.25, "name": "hit" }, { "time": 0.5, "name": "last" } ] },
    "tick": { "duration": 0.1, "events": [ { "time": 0, "name": "tick" } ] },
    "spin": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 360 } ],
                                                 "scale": [ { "time": 0, "x": 2, "y": 2, "curve": "stepped" },
                                                            { "time": 0.5, "x": 4, "y": 4 } ] } } },
    "blink": {}
  }
})json";

// Each call parses the text again, so two calls do not share one object. A document the parser
// refuses fails the running test with the parser's message but does not stop it, and the caller
// then receives null.
inline std::shared_ptr<const engine::SkeletonData> TestSkeleton(const char* json = kTestSkeleton) {
  std::string error;
  auto data = engine::SkeletonData::Parse(nlohmann::json::parse(json), "test", error);
  EXPECT_TRUE(data) << error;
  return data;
}

// The engine's fixed frame step.
inline constexpr float kFrame = 1.0f / 60.0f;

// Records every notice of a state as "<frame>:<animation>.<notice>[.<event>]".
class NoticeLog {
 public:
  // The listeners keep a pointer to this object, so it must stay where it was built, neither
  // copied nor moved, for as long as the state can still send notices.
  explicit NoticeLog(engine::AnimationState& state) {
    state.onStart().Add([this](engine::TrackEntry& e) { Note(e, "start"); });
    state.onComplete().Add([this](engine::TrackEntry& e) { Note(e, "complete"); });
    state.onEnd().Add([this](engine::TrackEntry& e) { Note(e, "end"); });
    state.onEvent().Add([this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { Note(e, "event." + ev.name()); });
  }
  // Set by the test before each step; nothing here advances it.
  int frame = 0;
  std::vector<std::string> lines;

 private:
  void Note(engine::TrackEntry& e, const std::string& what) {
    // With frame at 15, the event "hit" of "die" becomes "15:die.event.hit".
    lines.push_back(std::to_string(frame) + ":" + e.animationName() + "." + what);
  }
};

}  // namespace enginetest
