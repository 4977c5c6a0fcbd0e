/*
 * Emits, moves and retires particles on a clock that restarts with each play. Update runs
 * Simulate, where PlayheadStep decides which bursts are due and when a play without looping ends,
 * and Emit draws its random numbers from the system's own seed. LateUpdate then reports the stop
 * once this system and its children have neither emission nor particles left; stopDue_, set by
 * Play, limits that to one notice per play.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/PlayheadStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/io/JsonMath.h"

namespace engine {

namespace {
// Each system draws from its own stream, so effects never disturb the global random source.
uint32_t NextSeed() {
  static uint32_t counter = 0;
  // Setting the lowest bit keeps the seed from being 0, a state NextUnit could never leave.
  return (++counter) * 2654435761u | 1u;
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    // A system that is already playing keeps its clock and carry; playing again does not restart
    // it.
    if (ps.playing_) return;
    ps.playing_ = true;
    ps.stopDue_ = true;
    ps.clock_ = 0;
    ps.fresh_ = true;
    ps.rateCarry_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) { ps.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

template <typename Act>
void ParticleSystem::ForSystems(bool withChildren, Act act) {
  if (!withChildren || !gameObject()) {
    act(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) act(*ps);
}

float ParticleSystem::time() const {
  return static_cast<float>(PlayheadStep::LocalTime(clock_, duration_, loop_));
}

// Call this after Play, which puts the clock back to 0. Clearing fresh_ means bursts at 0 no
// longer count as due, even when jumping to 0.
void ParticleSystem::SetTime(float seconds) {
  clock_ = std::max(0.0f, seconds);
  fresh_ = false;
}

void ParticleSystem::AddBurst(double time, int count) {
  bursts_.push_back({std::max(0.0, time), std::max(0, count)});
  std::stable_sort(bursts_.begin(), bursts_.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  // burstTimes_ must mirror the sorted bursts_ index for index, because Simulate uses the index of
  // a passed time to look up its burst.
  burstTimes_.clear();
  for (const Burst& b : bursts_) burstTimes_.push_back(b.time);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  Color c = startColor_;
  // With endAlpha_ 0, a particle a quarter through its life keeps 1 + (0 - 1) * 0.25 = 0.75 of the
  // start alpha.
  c.a *= 1 + (endAlpha_ - 1) * p.Progress();
  return c;
}

void ParticleSystem::Awake() {
  if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
  // A nonzero seed from the fields is kept, which makes the random sequence repeatable.
  if (seed_ == 0) seed_ = NextSeed();
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::LateUpdate() {
  // Checked after every Update, so that child systems have stepped this frame too.
  if (!stopDue_ || !PlaysOutWithChildren()) return;
  // Cleared before the call, so that a receiver which plays the system again gets a notice for
  // that play too.
  stopDue_ = false;
  onStopped_.Invoke();
}

bool ParticleSystem::PlaysOutWithChildren() const {
  if (!isStopped()) return false;
  for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
    if (!ps->isStopped()) return false;
  return true;
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Existing particles age and move before anything is emitted, so new ones do not also receive
  // this whole step.
  for (Particle& p : particles_) p.age += dt;
  Retire();
  for (Particle& p : particles_) {
    p.velocity.y -= gravity_ * dt;
    p.position += p.velocity * dt;
  }
  if (!playing_) return;
  double from = fresh_ ? -1.0 : clock_;
  double to = clock_ + dt;
  fresh_ = false;
  clock_ = to;
  PlayheadStep step(from, to, duration_, loop_);
  step.Visit(
      burstTimes_,
      [&](int i) {
        if (!emissionEnabled_) return;
        const Burst& burst = bursts_[static_cast<size_t>(i)];
        // A burst's particles have lived since its time within this step.
        double loops = loop_ && duration_ > 0 ? std::floor((to - burst.time) / duration_) : 0;
        // With a looping duration of 2 and a burst at 0.5, a step from 4.4 to 4.7 passes the burst
        // at 4.5: loops is floor(4.2 / 2) = 2 and the age is 4.7 - 0.5 - 4 = 0.2.
        Emit(burst.count, std::max(0.0, to - burst.time - loops * duration_));
      },
      [&] {
        if (!loop_) playing_ = false;
      });
  if (emissionEnabled_ && rateOverTime_ > 0) {
    // The fraction is carried between steps: at 10 a second and steps of 0.016, each adds 0.16, so
    // the seventh reaches 1.12, emits one particle and keeps 0.12.
    rateCarry_ += rateOverTime_ * dt;
    int count = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(count);
    Emit(count, 0);
  }
  // A long step can emit burst particles already past their lifetime; removing them now lets
  // isStopped be right in this frame.
  Retire();
}

void ParticleSystem::Retire() {
  // remove_if keeps the survivors in emission order, which is the order the renderer draws them
  // in.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

void ParticleSystem::Emit(int count, double age) {
  Mat4 toWorld = worldSpace_ ? transform()->LocalToWorldMatrix() : Mat4{};
  // Particles beyond the limit are dropped, not postponed to a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    Particle p;
    float spot = NextUnit() * 2 * kPi;
    // The square root spreads points evenly over the disc: a quarter of the draws land within half
    // the radius, which holds a quarter of the area.
    float reach = shapeRadius_ * std::sqrt(NextUnit());
    Vec3 local{std::cos(spot) * reach, std::sin(spot) * reach, 0};
    // The angle is spread to both sides, so direction 90 with shapeAngle 60 gives headings from 60
    // to 120 degrees.
    float heading = (direction_ + (NextUnit() - 0.5f) * shapeAngle_) * kDeg2Rad;
    Vec3 velocity{std::cos(heading) * startSpeed_, std::sin(heading) * startSpeed_, 0};
    p.position = worldSpace_ ? toWorld.MultiplyPoint(local) : local;
    // Velocity is transformed as a vector, so the object's position does not add to it.
    p.velocity = worldSpace_ ? toWorld.MultiplyVector(velocity) : velocity;
    p.lifetime = startLifetime_;
    p.age = age;
    p.position += p.velocity * static_cast<float>(age);
    particles_.push_back(p);
  }
}

float ParticleSystem::NextUnit() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the largest result stays just below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Deserialize(const Fields& fields) {
  fields.Read("duration", duration_);
  fields.Read("loop", loop_);
  fields.Read("playOnAwake", playOnAwake_);
  fields.Read("startLifetime", startLifetime_);
  fields.Read("startSpeed", startSpeed_);
  fields.Read("startSize", startSize_);
  fields.Read("startColor", startColor_);
  fields.Read("gravity", gravity_);
  fields.Read("maxParticles", maxParticles_);
  fields.Read("worldSpace", worldSpace_);
  fields.Read("emission", emissionEnabled_);
  fields.Read("rateOverTime", rateOverTime_);
  fields.Read("shapeRadius", shapeRadius_);
  fields.Read("shapeAngle", shapeAngle_);
  fields.Read("direction", direction_);
  fields.Read("endSize", endSize_);
  fields.Read("endAlpha", endAlpha_);
  fields.Read("seed", seed_);
  std::vector<nlohmann::json> bursts;
  if (fields.Read("bursts", bursts))
    for (const auto& b : bursts) {
      auto time = b.find("time");
      auto count = b.find("count");
      // find gives end() on JSON that is not an object, so the lookups above can precede this
      // check. A bad entry is skipped and the others still load; a missing time means 0.
      if (!b.is_object() || count == b.end() || !count->is_number_integer() || (time != b.end() && !time->is_number())) {
        Log::Error("Particle burst {} needs a number \"time\" and a whole \"count\"", b.dump());
        continue;
      }
      AddBurst(time != b.end() ? time->get<double>() : 0.0, count->get<int>());
    }
}

}  // namespace engine
