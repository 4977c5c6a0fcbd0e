#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// A small emitter of sprite particles, drawn by the ParticleSystemRenderer on the same object
// (added with it when missing). Sub-emitters are child objects with systems of their own; Play
// and Stop reach them too unless asked not to.
//
// A play emits for duration seconds (then, unless it loops, emission ends by itself): bursts at
// their times (each loop again) and rateOverTime particles a second while emission is on. Each
// particle starts at a random point of the shape (a disc of shapeRadius), moves at startSpeed in
// a direction within shapeAngle degrees around direction, falls with gravity, and over its
// startLifetime scales from startSize to startSize × endSize and fades to endAlpha of
// startColor. Time is the frame's game time.
//
// The system has stopped once it emits no more (its duration ended, or Stop) and its last
// particle is dead, and every active child system below it has too: in the frame where that
// first holds, after every Update, onStopped is called once per play.
//
//   auto* ps = object->AddComponent<ParticleSystem>();
//   ps->SetLoop(false);
//   ps->AddBurst(0, 12);
//   ps->onStopped().Add([object] { Destroy(object); });
//   ps->Play();
class ParticleSystem : public Component {
 public:
  struct Burst {
    double time = 0;
    int count = 0;
  };

  void Play(bool withChildren = true);
  // Ends emission; live particles play out.
  void Stop(bool withChildren = true);
  // Removes every live particle at once.
  void Clear(bool withChildren = true);
  // Emitting: played, not stopped, and its duration not over (a loop never ends by itself).
  bool isPlaying() const { return playing_; }
  // Not playing and no particle alive.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // The playback time: seconds into the current loop (held at the duration once it is over).
  float time() const;
  // Jumps the clock; bursts between the old and new time are not emitted.
  void SetTime(float seconds);

  bool emissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  float startSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }
  float startLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  float startSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  float rateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float rate) { rateOverTime_ = rate; }
  const std::vector<Burst>& bursts() const { return bursts_; }
  void AddBurst(double time, int count);
  // Particles move with the object (local) or stay where they were emitted (world).
  bool worldSpace() const { return worldSpace_; }
  void SetWorldSpace(bool world) { worldSpace_ = world; }

  Event<>& onStopped() { return onStopped_; }

  // What the renderer draws: position (local or world, by worldSpace), size and colour.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    double age = 0;  // in double, so that a lifetime of whole frames ends in its frame
    float lifetime = 1;
    float Progress() const { return lifetime > 0 ? Clamp01(static_cast<float>(age / lifetime)) : 1.0f; }
  };
  const std::vector<Particle>& particles() const { return particles_; }
  float SizeOf(const Particle& p) const { return startSize_ * (1 + (endSize_ - 1) * p.Progress()); }
  Color ColorOf(const Particle& p) const;

  // Fields: "duration", "loop", "playOnAwake", "startLifetime", "startSpeed", "startSize",
  // "startColor", "gravity", "maxParticles", "worldSpace", "emission" (bool),
  // "rateOverTime", "bursts" ([{"time": 0, "count": 10}]), "shapeRadius", "shapeAngle",
  // "direction" (degrees, 90 is up), "endSize", "endAlpha", "seed".
  void Deserialize(const Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Simulate(float dt);
  void Emit(int count, double age);
  void Retire();
  float NextUnit();  // in [0, 1)
  bool PlaysOutWithChildren() const;
  template <typename Act>
  void ForSystems(bool withChildren, Act act);

  float duration_ = 5, startLifetime_ = 1, startSpeed_ = 1, startSize_ = 0.2f;
  Color startColor_ = Color::White();
  float gravity_ = 0, rateOverTime_ = 10, shapeRadius_ = 0, shapeAngle_ = 360, direction_ = 90;
  float endSize_ = 1, endAlpha_ = 1;
  int maxParticles_ = 1000;
  bool loop_ = true, playOnAwake_ = true, emissionEnabled_ = true, worldSpace_ = false;
  std::vector<Burst> bursts_;
  std::vector<double> burstTimes_;

  std::vector<Particle> particles_;
  double clock_ = 0;    // seconds since the play started, unwrapped
  bool fresh_ = true;   // no step of this play yet: bursts at 0 are due
  bool playing_ = false;
  bool stopDue_ = false;  // played since the last stop notice
  float rateCarry_ = 0;
  uint32_t seed_ = 0;
  Event<> onStopped_;
};

}  // namespace engine
