#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace qb {

class UI_Window;

// Draws an effect with its window's canvas: every particle renderer below the particle system
// takes the canvas's sorting layer and order, and its former order o moves into its sorting
// fudge (o x -0.1) so the renderers keep their depth among themselves.
class UI_ParticleRenderOption : public engine::Component {
 public:
  engine::Handle<UI_Window> mWindowFindNode_;
  engine::Handle<engine::Canvas> mDestCanvas_;
  engine::Handle<engine::ParticleSystem> mDestPS_;
  bool mDelayDoLogic_ = false;
  int mDelayDoLogicFrames_ = 1;

  // Fields: "mDelayDoLogic_", "mDelayDoLogicFrames_", "mDestCanvas_" and "mDestPS_" (paths).
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Start() override;

 private:
  void Apply();
  engine::Routine ApplyAfterFrames(int frames);
  engine::Handle<engine::ParticleSystem> mPS_;
};

}  // namespace qb
