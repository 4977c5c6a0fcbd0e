/*
 * Builds effect actions for a game object and hands them back without running them. Wobbles and
 * pops turn tables of durations and factors into scale steps based on the scale the target has at
 * the call, strung into a sequence. Flights draw a random bend away from the straight line,
 * convert the world points into a transform's local plane and pass them to a PelBezierTo. The side
 * of a bend comes from VoRandom, its angle and ratio from the engine's own random source, so
 * seeding one does not fix the other.
 */
#include "scene/pelkit/EffectUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/ease/VoRateEase.h"
#include "scene/actions/transform/VoScaleTo.h"
#include "scene/actions/util/VoRandom.h"

namespace qb::PelKit {

namespace {
using engine::Vec3;

// One scale step: its duration and its end scale as factors of the start scale.
struct ScaleStep {
  float duration;
  float x;
  float y;
};

// The factors swing above and below 1 with shrinking force. The last row must stay 1, 1 so that x
// and y end at the start scale. The rows last about 0.66 s together.
constexpr ScaleStep kJellyPopSteps[] = {
    {0.2f, 1.1f, 1.05f}, {0.0833f, 0.95f, 0.85f}, {0.0833f, 1, 1.05f}, {0.125f, 0.95f, 0.95f}, {0.167f, 1, 1}};
constexpr ScaleStep kJellySteps[] = {
    {0.2f, 1.03f, 1}, {0.0833f, 0.97f, 0.87f}, {0.0833f, 1, 1.03f}, {0.125f, 0.97f, 0.97f}, {0.167f, 1, 1}};
// Durations are whole thirtieths of a second.
constexpr float kThirtieth = 1.0f / 30;
// The rows add up to 78 thirtieths, which is 2.6 s. Ending on 1, 1 lets each repeat begin from the
// base scale in x and y.
constexpr ScaleStep kNoticeSteps[] = {
    {11 * kThirtieth, 1.0449501f, 0.95163697f}, {11 * kThirtieth, 1, 1},
    {12 * kThirtieth, 1.0449501f, 0.95163697f}, {11 * kThirtieth, 1, 1},
    {6 * kThirtieth, 1.0910101f, 0.88392866f},  {7 * kThirtieth, 0.8890122f, 1.0892857f},
    {5 * kThirtieth, 1.1764706f, 0.79985124f},  {5 * kThirtieth, 0.92119867f, 1.0721728f},
    {6 * kThirtieth, 1.0443951f, 0.93526787f},  {4 * kThirtieth, 1, 1}};

// The target is dereferenced without a test, so the builders that call this need a non-null one.
Vec3 ScaleOf(const engine::GameObject* target) { return target->transform()->localScale(); }

std::shared_ptr<VoFiniteTimeAction> Linear(std::shared_ptr<VoFiniteTimeAction> action) {
  return std::make_shared<VoEaseIn>(std::move(action), 1.0f);
}

// The delay, then one eased scale step per table row (z scale 1), then endCall when given.
template <size_t N>
std::shared_ptr<VoSequence> JellySequence(Vec3 scale, float delay, float timeScale, const ScaleStep (&steps)[N],
                                          std::shared_ptr<VoFiniteTimeAction> endCall) {
  // Stays in the list even for a delay of 0, and timeScale does not stretch it.
  VoActionList actions{std::make_shared<VoDelayTime>(delay)};
  // Each end scale is taken from the scale passed in, not from the previous step, so factors do
  // not compound: with scale.x = 2, the first two pop rows end at 2.2 and 1.9.
  for (const ScaleStep& s : steps)
    actions.push_back(Linear(std::make_shared<VoScaleTo>(timeScale * s.duration, s.x * scale.x, s.y * scale.y, 1.0f)));
  if (endCall) actions.push_back(std::move(endCall));
  return std::make_shared<VoSequence>(actions);
}

std::shared_ptr<VoSequence> PopOut(float delay, float duration) {
  return std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(delay),
                                      std::make_shared<VoScaleTo>(duration, 0.1f, 0.0f, 0.0f));
}

// z is cleared after the conversion, because a rotated space can turn world x and y into local z.
Vec3 InLocalPlane(const engine::Transform* space, Vec3 world) {
  Vec3 local = space->InverseTransformPoint(world);
  return {local.x, local.y, 0};
}

std::shared_ptr<PelBezierTo> BentFlight(const engine::Transform* targetTF, Vec3 endPos, float showTime, Vec3 m1,
                                        Vec3 m2) {
  PelBezierConfig config{InLocalPlane(targetTF, {m1.x, m1.y, 0}), InLocalPlane(targetTF, {m2.x, m2.y, 0}),
                         InLocalPlane(targetTF, endPos)};
  return std::make_shared<PelBezierTo>(showTime, config);
}

// Both ends are included, so the draw is 1 or 2 with equal chance, and 2 means left.
bool DrawLeft() { return VoRandom::GetRandomInt(1, 2) > 1; }
}  // namespace

std::shared_ptr<VoSequence> EffectUtil::CreateJellyPopAction(engine::GameObject* target, float delay,
                                                             std::shared_ptr<VoFiniteTimeAction> endCall) {
  // Must come before the scale is zeroed, or every step would end at 0 in x and y.
  Vec3 scale = ScaleOf(target);
  target->transform()->SetLocalScale({0, 0, 0});
  return JellySequence(scale, delay, 1.0f, kJellyPopSteps, std::move(endCall));
}

std::shared_ptr<VoSequence> EffectUtil::CreateJellyAction(engine::GameObject* target, float delay, float timeScale,
                                                          std::shared_ptr<VoFiniteTimeAction> endCall) {
  return JellySequence(ScaleOf(target), delay, timeScale, kJellySteps, std::move(endCall));
}

// The target is not read, since the end scale does not depend on it.
std::shared_ptr<VoSequence> EffectUtil::CreateJellyPopOutAction(engine::GameObject*, float delay) {
  return PopOut(delay, 0.1f);
}

std::shared_ptr<VoSequence> EffectUtil::CreateJellySlowPopOutAction(engine::GameObject*, float delay) {
  return PopOut(delay, 0.3f);
}

std::shared_ptr<VoRepeatForever> EffectUtil::CreateBreatheEffect(engine::GameObject* target, float scale1,
                                                                 float scale2, float duration) {
  // Both end scales derive from this one reading, so the pulse does not drift. Calling this while
  // another scale effect runs would take a passing scale as the base.
  Vec3 s = ScaleOf(target);
  return std::make_shared<VoRepeatForever>(std::make_shared<VoSequence>(
      Linear(std::make_shared<VoScaleTo>(duration, s.x * scale1, s.y * scale2, s.z)),
      Linear(std::make_shared<VoScaleTo>(duration, s.x * scale2, s.y * scale1, s.z))));
}

std::shared_ptr<VoRepeatForever> EffectUtil::CreateNoticeAction(engine::GameObject* target) {
  Vec3 s = ScaleOf(target);
  VoActionList actions;
  for (const ScaleStep& step : kNoticeSteps)
    actions.push_back(std::make_shared<VoScaleTo>(step.duration, step.x * s.x, step.y * s.y, 1.0f));
  return std::make_shared<VoRepeatForever>(std::make_shared<VoSequence>(actions));
}

EffectUtil::ControlPoints EffectUtil::BesizeControlPos(Vec3 startPos, Vec3 endPos, const BesizeControlConfig& config,
                                                       bool left) {
  // The angle is drawn before the ratio; swapping the two draws would change the flights a given
  // seed produces.
  int32_t angle = engine::Random::Range(config.MinAngle, config.MaxAngle);
  int32_t turn = left ? angle : -angle;
  float dx = endPos.x - startPos.x;
  float dy = endPos.y - startPos.y;
  // Cut to whole degrees towards zero, so 45.9 becomes 45. atan2 also copes with dx = 0, so
  // vertical flights need no case of their own.
  auto direction = static_cast<int32_t>(std::atan2(dy, dx) * engine::kRad2Deg);
  float bent = static_cast<float>(direction + turn) * engine::kDeg2Rad;
  float ratio = engine::Random::Range(config.MinDistRatio, config.MaxDistRatio);
  // The cap at 1 keeps the control point no farther from the start than the end point is; the
  // ratio's sign is used below.
  float dist = std::min(std::fabs(ratio), 1.0f) * std::sqrt(dx * dx + dy * dy);
  Vec3 offset{dist * std::cos(bent), dist * std::sin(bent), 0};
  Vec3 start{startPos.x, startPos.y, 0};
  // From (0, 0) to (10, 0) with angle 30, left and ratio 0.5, dist is 5 and the point is about
  // (4.33, 2.5). Ratio -0.5 mirrors it through the start to (-4.33, -2.5).
  Vec3 middle = ratio < 0 ? start - offset : start + offset;
  return {middle, middle};
}

std::shared_ptr<PelBezierTo> EffectUtil::CreateBesizeAction(const engine::Transform* targetTF, Vec3 startPos,
                                                            Vec3 endPos, float showTime,
                                                            const BesizeControlConfig& config) {
  // startPos only shapes the control point; it is not passed on to the flight.
  Vec3 m = BesizeControlPos(startPos, endPos, config, DrawLeft()).middlePos1;
  return BentFlight(targetTF, endPos, showTime, m, m);
}

std::shared_ptr<PelBezierTo> EffectUtil::CreateBesizeAction(const engine::Transform* targetTF, Vec3 startPos,
                                                            Vec3 endPos, float showTime,
                                                            const BesizeControlConfig& config,
                                                            const BesizeControlConfig& config2) {
  // Drawn once so that both control points get the same turn direction. Each config still draws
  // its own angle and ratio, the first config's before the second's.
  bool left = DrawLeft();
  Vec3 m1 = BesizeControlPos(startPos, endPos, config, left).middlePos1;
  Vec3 m2 = BesizeControlPos(startPos, endPos, config2, left).middlePos1;
  return BentFlight(targetTF, endPos, showTime, m1, m2);
}

}  // namespace qb::PelKit
