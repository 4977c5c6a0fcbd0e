/*
 * Builds one tween sequence for each falling bubble: the delay, the curve down, the landing, two
 * bounce moves, the score label and, with a collector, the flight to the counter. The score is
 * added as soon as Play is called, before the delay, while the label waits for the bounce. The
 * callbacks hold the bubble through a handle and do nothing once it is gone. The collector is kept
 * as a plain pointer, so it must outlive the sequence.
 */
#include "play/turn/BubbleDrop.h"

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "board/rules/BubbleScore.h"
#include "board/seams/GameSortingLayers.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/hud/IGameHud.h"
#include "play/piece/Bubble.h"
#include "scene/actions/ease/VoCurveEase.h"
#include "scene/actions/display/VoFadeOut.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

namespace {
// Columns that drift inwards whatever the draws.
constexpr int32_t kLeftEdgeColumns = 2;
constexpr int32_t kRightEdgeColumn = 10;
constexpr float kEdgeDrift = 0.5f;

// Each fall draws from its own generator, seeded by the clock in milliseconds.
std::minstd_rand FreshGenerator() {
  // Falls started within one millisecond share a seed and so both draws; away from the edge
  // columns they drift alike.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return std::minstd_rand(static_cast<std::minstd_rand::result_type>(ms));
}

engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) { return GameLayer::Bezier(p0, p1, p2, p3, t); }

// Fades the ball out in `fade` s (sine in) and ends its node `fade` s later.
void FadeAway(Bubble& bubble, float fade) {
  engine::Handle<Bubble> ball(&bubble);
  bubble.RunActions({std::make_shared<VoEaseSineIn>(std::make_shared<VoFadeOut>(fade)), std::make_shared<VoDelayTime>(fade),
                     std::make_shared<PelCallFunc>([ball] {
                       if (Bubble* gone = ball.Get()) gone->RemoveFromParent();
                     })});
}

// At the bottom: the thud, a small step aside and, unless it flies on to be collected, fading,
// the end of the node.
void Land(const engine::Handle<Bubble>& ball, bool collected) {
  Bubble* bubble = ball.Get();
  if (bubble == nullptr) return;
  SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(BubbleDrop::kFallSound), BubbleDrop::kFallSoundInterval);
  float side = engine::Random::Range(0, 2) == 0 ? BubbleDrop::kSideStep : -BubbleDrop::kSideStep;
  // Runs beside the sequence's bounce: this moves X, the bounce moves Y. It lasts 0.2 s and the
  // bounce 0.25 s, so it is over before a collecting flight takes hold of the whole position.
  engine::Tweens::Move(bubble->transform(), engine::Axis::X, side, BubbleDrop::kSideTime, engine::Space::Local)->SetRelative();
  // The node goes after two spans of 0.35 s, 0.7 s in all, so the label callback 0.25 s after
  // landing still finds the bubble.
  if (!collected) FadeAway(*bubble, BubbleDrop::kFadeTime);
}

// The collected ball reaches the HUD's free-bomb counter.
void Collected(const engine::Handle<Bubble>& ball, IGameHud* collector) {
  Bubble* bubble = ball.Get();
  if (bubble == nullptr) return;
  collector->BombCollect();
  SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(BubbleDrop::kCollectSound), BubbleDrop::kFallSoundInterval);
  FadeAway(*bubble, BubbleDrop::kCollectFade);
}
}  // namespace

// With a rowTime of 0.05, 10 rows take 0.5 s when the visible half height equals the design's, and
// 1 s when it is half of that.
float BubbleDrop::FallTime(float rows, const DropData& data, float visibleHalfHeight) {
  return rows * data.rowTime * Display::design_half_height / visibleHalfHeight;
}

float BubbleDrop::Drift(const IntCoord& cell, uint32_t r1, uint32_t r2, const DropData& data) {
  if (cell.row >= 0 && cell.col >= 0) {
    if (cell.col < kLeftEdgeColumns) return kEdgeDrift;
    if (cell.col >= kRightEdgeColumn) return -kEdgeDrift;
  }
  // An odd r1 turns the drift negative, and r2 adds 0 to 0.49 to its size. With cdx 0.2, r1 = 7
  // and r2 = 130 the result is -(0.2 + 0.30) = -0.5.
  return (r1 % 2 == 1 ? -1.0f : 1.0f) * (data.cdx + static_cast<float>(r2 % 50) / 100);
}

void BubbleDrop::Play(GameLayer& host, Bubble& bubble, const DropData& data, const DropCurves& curves, float downPosY, bool lost,
                      float delay, IGameHud* collector) {
  bubble.Fall();
  if (bubble.GetParent() != &host) host.AddChild(&bubble, GameSortingLayers::DropLayer, true);
  // Read only after the bubble has joined the host, so that the start of the curve is in the
  // host's space and not in that of the old parent.
  engine::Vec2 at = bubble.localPosition();
  float rows = FallRows(downPosY, bubble.worldPosition().y);
  std::minstd_rand generator = FreshGenerator();
  uint32_t r1 = generator();
  uint32_t r2 = generator();
  float g = Drift(bubble.GetLocation(), r1, r2, data);
  engine::Vec3 p0{at.x, at.y, 0};
  // A positive cdy puts this point above the start, so the ball first hops up before it falls. The
  // sideways shift grows from 0.5 to 1.5 to 2 times the drift: with a drift of 0.5 the curve aims
  // one unit to the right.
  engine::Vec3 p1{at.x + 0.5f * g, at.y + 2 * data.cdy, 0};
  engine::Vec3 p2{at.x + 1.5f * g, at.y - 3 * data.cdy, 0};
  engine::Vec3 p3{at.x + 2 * g, downPosY, 0};
  std::vector<engine::Vec3> points;
  points.reserve(kPathPoints);
  for (int32_t i = 0; i < kPathPoints; ++i) points.push_back(Bezier(p0, p1, p2, p3, static_cast<float>(i) / kPathPoints));

  if (!lost) host.AddScore(BubbleScore::DropBall);
  engine::Transform* transform = bubble.transform();
  engine::Handle<Bubble> ball(&bubble);
  auto fall = engine::Tweens::NewSequence();
  fall->SetTarget(bubble.gameObject());
  fall->AppendInterval(delay);
  fall->Append(engine::Tweens::Path(transform, std::move(points), FallTime(rows, data, Display::visible_half_height()))
                   ->SetEase(curves.Curve(DropCurves::LineStage(rows, data))));
  bool collected = collector != nullptr;
  fall->AppendCallback([ball, collected] { Land(ball, collected); });
  // Both moves are relative: 1.2 up and 0.15 back leave the ball 1.05 above where it landed, and
  // there the label appears.
  fall->Append(engine::Tweens::Move(transform, engine::Axis::Y, kBounceUp, kBounceUpTime, engine::Space::Local)->SetRelative());
  fall->Append(engine::Tweens::Move(transform, engine::Axis::Y, kBounceDown, kBounceDownTime, engine::Space::Local)->SetRelative());
  fall->AppendCallback([ball, lost] {
    Bubble* bubble = ball.Get();
    if (bubble == nullptr) return;
    bubble->SetSortingLayerName(std::string(GameSortingLayers::Common));
    bubble->SetSortingOrder(kLabelOrder);
    if (!lost) bubble->ShowScoreLabel(BubbleScore::DropBall, true);
  });
  if (!collector) return;
  // Taken while the fall is being set up, so the flight heads for where the counter was then, even
  // if it moves during the fall.
  engine::Vec2 counter = collector->GetBombCollectPosition();
  fall->Append(engine::Tweens::Move(transform, engine::Vec3{counter.x, counter.y, 0}, kCollectFlight)->SetEase(engine::Ease::InOutSine));
  fall->AppendCallback([ball, collector] { Collected(ball, collector); });
}

}  // namespace qb
