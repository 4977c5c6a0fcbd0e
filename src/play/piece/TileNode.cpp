/*
 * Turns a piece's configured slots into sprites, skeletons and particles, plays them, and carries
 * the piece through its death. Most skeletons come from CreateMarrow, which the shine, effect,
 * stage and death steps share; a null from it makes them fall back or give up. Slots hold handles,
 * which are looked up again at each use because a node can go away in between. Callbacks that run
 * later capture handles and copies for the same reason. Die tries an animation, then a particle,
 * then ends through RunDeathEnd.
 */
#include "play/piece/TileNode.h"

#include <array>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/anim/TrackEntry.h"
#include "board/seams/IGameLayer.h"
#include "foundation/TypeName.h"
#include "foundation/VibrateUtil.h"
#include "play/GameLayer.h"
#include "scene/AssetManager.h"
#include "services/record/UserManager.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/CCSprite.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/transform/VoRotateTo.h"

namespace qb {

// The name is kept even without a node, and CreateMarrow applies it when the skeleton is made.
void TileNode::Config::Marrow::SetSkin(std::string_view name) {
  skin = name;
  if (CCMarrow* live = node.Get()) live->SetSkin(skin);
}

// The z-order is read once here, so the configuration must be filled before; a subclass may still
// override it afterwards, as Cover does.
bool TileNode::Init() {
  gameObject()->SetName(TypeNameOf(*this));
  SetLocalZOrder(config_.zorder);
  return true;
}

namespace {
// A visitor can meet the same node twice, since Shine may put the main skeleton into the shine
// slot as well.
template <class Visit>
void ForEachShownSlot(TileNode::Config& c, Visit visit) {
  for (auto* slot : {&c.backgroundSprite, &c.sprite, &c.showSprite, &c.foregroundSprite})
    if (CCSprite* node = slot->node.Get()) visit(*node);
  for (auto* slot : {&c.backgroundMarrow, &c.marrow, &c.showMarrow, &c.shineMarrow, &c.dieMarrow, &c.foregroundMarrow})
    if (CCMarrow* node = slot->node.Get()) visit(*node);
}
}  // namespace

void TileNode::HideAll() {
  ForEachShownSlot(config_, [](CCNode& node) { node.SetVisible(false); });
}

// Nothing records what was hidden before, so a node that was hidden on its own, such as a sprite
// under an arrival animation, shows again too.
void TileNode::ShowAll() {
  ForEachShownSlot(config_, [](CCNode& node) { node.SetVisible(true); });
}

// On failure the node keeps its old picture, though the configured name may already be the new
// one.
bool TileNode::UpdateSprite() {
  CCSprite* node = config_.sprite.node.Get();
  std::shared_ptr<engine::Sprite> art = AssetManager::GetInstance().GetSprite(config_.sprite.name);
  if (!node || !art) return false;
  node->SetSprite(std::move(art));
  return true;
}

// The positions are read back after the move, so the world one reflects the parents as they stand
// now; it is not updated when a parent moves later.
void TileNode::SetPosition(engine::Vec2 position) {
  CCNode::SetPosition(position);
  prePosition_ = localPosition();
  preWorldPosition_ = worldPosition();
}

// An existing node is reused and restarted; parent and z-order count only when a new one is made.
CCMarrow* TileNode::CreateMarrow(Config::Marrow& cfg, CCNode* parent) {
  if (!cfg.node.Get() && !cfg.name.empty()) {
    if (CCMarrow* made = CCMarrow::Create(cfg.name)) {
      cfg.node = made;
      (parent ? parent : this)->AddChild(made, cfg.zorder);
    }
  }
  CCMarrow* node = cfg.node.Get();
  if (!node) return nullptr;
  node->SetVisible(true);
  if (!cfg.skin.empty()) node->SetSkin(cfg.skin);
  // Without an animation name the skeleton counts as made and keeps whatever it is playing.
  if (cfg.animation.empty()) return node;
  if (node->FindAnimation(cfg.animation)) {
    node->SetAnimation(0, cfg.animation, cfg.loop);
    return node;
  }
  // The slot is emptied along with the removal, so callers that test the slot instead of the
  // result, as Cover::Init does for its sprite, also see that there is no skeleton.
  node->RemoveFromParent();
  cfg.node = nullptr;
  return nullptr;
}

// Without a name or art the slot's present node is returned, which may be null. Art is looked up
// first, so no blank node gets added.
CCSprite* TileNode::CreateSprite(Config::Sprite& cfg) {
  if (cfg.name.empty()) return cfg.node.Get();
  std::shared_ptr<engine::Sprite> art = AssetManager::GetInstance().GetSprite(cfg.name);
  if (!art) return cfg.node.Get();
  CCSprite* node = CCSprite::Create();
  node->SetSprite(std::move(art));
  cfg.node = node;
  AddChild(node, cfg.zorder);
  return node;
}

// A null result leaves the slot's node as it was and tells Die to end the death another way.
CCParticle* TileNode::CreateParticle(Config::Particle& cfg) {
  CCParticle* node = cfg.name.empty() ? nullptr : CCParticle::Create(cfg.name);
  if (!node) return nullptr;
  cfg.node = node;
  AddChild(node, cfg.zorder);
  if (cfg.callback) node->SetReleaseCallBack(cfg.callback);
  return node;
}

bool TileNode::HasMarrow(std::string_view name) { return CCMarrow::Exist(name); }
bool TileNode::HasMarrow(std::string_view name, std::string_view animation) { return CCMarrow::Exist(name, animation); }
bool TileNode::HasMarrowSound(std::string_view name, std::string_view sound) { return CCMarrow::ExistSound(name, sound); }

CCParticle* TileNode::PlayParticle(std::string_view name, CCNode* target, int32_t zorder, Callback callback) {
  CCParticle* particle = name.empty() ? nullptr : CCParticle::Create(name);
  if (!particle) return nullptr;
  if (!target) target = this;
  // On the piece itself the particle sits at the local origin; on another target it takes the
  // piece's world position, and the last AddChild argument is then true.
  particle->SetPosition(target == this ? engine::Vec2{} : worldPosition());
  target->AddChild(particle, zorder, 0, "Default", target != this);
  particle->SetReleaseCallBack(std::move(callback));
  return particle;
}

void TileNode::PlaySound(const std::string& name, float interval) {
  SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, interval);
}

void TileNode::PlayVibrate(engine::HapticKind type, float interval) { VibrateUtil::Haptic(type, interval); }

// The cast gives null both for no layer and for a layer of another type, so callers need a single
// check.
GameLayer* TileNode::LayerOf(const Argument& argument) { return dynamic_cast<GameLayer*>(argument.layer); }

GameLayer* TileNode::LayerOrRunning(const Argument& argument) {
  GameLayer* layer = LayerOf(argument);
  return layer ? layer : GameLayer::Running();
}

// This neither marks the piece died nor reports anything, so Die still has to follow.
void TileNode::Vanish() {
  SetTag(-1);
  HideAll();
}

// Both animations use track 0, so the loop waits for the one-shot. The returned entry lets a
// caller attach OnComplete to the one-shot alone.
std::shared_ptr<engine::TrackEntry> TileNode::PlayThenLoop(CCMarrow* node, std::string_view once, std::string_view loop) {
  if (!node) return nullptr;
  std::shared_ptr<engine::TrackEntry> entry = node->SetAnimation(0, once, false);
  if (entry) node->AddAnimation(0, loop, true);
  return entry;
}

CCMarrow* TileNode::PlayEffect(Config::Marrow& cfg, CCNode* parent, Callback done) {
  // Working on a copy with an empty node forces a new skeleton and leaves the slot untouched, so
  // several effects from one slot can overlap.
  Config::Marrow own = cfg;
  own.node = nullptr;
  own.loop = false;
  CCMarrow* effect = CreateMarrow(own, parent);
  if (!effect) return nullptr;
  engine::Handle<CCMarrow> self(effect);
  // The piece is not checked here, so done must guard whatever it captures.
  effect->SetCompleteListener([self, done](engine::TrackEntry&) {
    if (done) done();
    if (CCMarrow* node = self.Get()) node->RemoveFromParent();
  });
  return effect;
}

// The copy lets one run use another animation without looping while the slot keeps its own
// settings.
CCMarrow* TileNode::PlayStage(Config::Marrow& slot, std::string_view animation, Callback done) {
  Config::Marrow stage = slot;
  stage.animation = animation;
  stage.loop = false;
  CCMarrow* node = CreateMarrow(stage);
  // Copied back on failure too, since CreateMarrow may have removed the node that the slot still
  // points to.
  slot.node = stage.node;
  if (!node) return nullptr;
  engine::Handle<TileNode> self(this);
  // A plain pointer, followed later after checking only that the piece lives, so the slot must
  // belong to this piece.
  Config::Marrow* owner = &slot;
  node->SetCompleteListener([self, owner, done](engine::TrackEntry&) {
    TileNode* piece = self.Get();
    if (!piece) return;
    CCMarrow* live = owner->node.Get();
    // Emptied before done runs, so done can start the next stage in the same slot and get a fresh
    // skeleton; the old one is held aside for removal.
    owner->node = nullptr;
    if (done) done();
    if (live) live->RemoveFromParent();
  });
  return node;
}

// A missing animation runs done at once, inside this call, so a chain of steps does not stall on
// absent art.
void TileNode::OnComplete(const std::shared_ptr<engine::TrackEntry>& entry, Callback done) {
  if (!entry) {
    if (done) done();
    return;
  }
  CCMarrow::AddTrackCompleteListener(*entry, [done](engine::TrackEntry&) {
    if (done) done();
  });
}

// Without a node done is never called, unlike OnComplete without an entry.
void TileNode::TurnTo(CCNode* node, float angle, float seconds, Callback done) {
  if (!node) return;
  node->StopAllAction();
  engine::Handle<CCNode> target(node);
  node->RunAction(std::make_shared<VoSequence>(std::make_shared<VoRotateTo>(seconds, 0.0f, 0.0f, angle),
                                               std::make_shared<PelCallFunc>([target, angle, done] {
                                                 if (CCNode* turned = target.Get()) turned->SetRotation(angle);
                                                 if (done) done();
                                               })));
}

void TileNode::SetLayer(CCNode* node, std::string_view layer) {
  if (node) node->SetSortingLayerName(std::string(layer));
}

int32_t TileNode::ColorBlindMode() {
  int32_t mode = UserManager::GetInstance()->GetColorBlindMode();
  // Out-of-range modes become 0, which keeps the index inside the four suffixes: 3 gives "_sb", 4
  // gives "".
  return mode >= 0 && mode <= 3 ? mode : 0;
}

const char* TileNode::ColorBlindSuffix() {
  static constexpr std::array<const char*, 4> kSuffixes = {"", "_s", "_b", "_sb"};
  return kSuffixes[static_cast<size_t>(ColorBlindMode())];
}

CCNode* TileNode::MainArt() const {
  if (CCSprite* sprite = config_.sprite.node.Get()) return sprite;
  return config_.marrow.node.Get();
}

void TileNode::Shine() {
  Config::Marrow& shine = config_.shineMarrow;
  // The callback does not run in this case; it does when an animation is named but no skeleton can
  // play it.
  if (shine.animation.empty()) return;
  CCMarrow* playing = shine.node.Get();
  if (playing) {
    playing->SetVisible(true);
    playing->SetAnimation(0, shine.animation, false);
  } else if (shine.name.empty()) {
    // With no template of its own, the shine borrows the main skeleton by sharing its handle.
    shine.node = config_.marrow.node;
    if ((playing = shine.node.Get())) {
      playing->SetAnimation(0, shine.animation, false);
      playing->AddAnimation(0, config_.marrow.animation, true);
    }
  } else {
    playing = CreateMarrow(shine, nullptr);
  }
  if (!playing) {
    if (shine.callback) shine.callback();
    return;
  }
  engine::Handle<CCMarrow> self(playing);
  // A borrowed main skeleton must stay visible after the shine; a separate one is hidden and kept
  // for the next.
  bool isMain = playing == config_.marrow.node.Get();
  Callback done = shine.callback;
  playing->SetCompleteListener([self, isMain, done](engine::TrackEntry&) {
    if (CCMarrow* node = self.Get(); node && !isMain) node->SetVisible(false);
    if (done) done();
  });
}

// The order is the die slot's existing node, a new one from its template, then the main skeleton,
// then the flight. An existing die node without the animation ends the search, whereas a failed
// template still allows borrowing.
CCMarrow* TileNode::DieSkeleton() {
  Config::Marrow& die = config_.dieMarrow;
  if (CCMarrow* own = die.node.Get()) {
    if (!own->FindAnimation(die.animation)) return nullptr;
    own->SetAnimation(0, die.animation, false);
    return own;
  }
  if (!die.name.empty()) {
    if (CCMarrow* made = CreateMarrow(die, nullptr)) return made;
  }
  for (CCMarrow* borrowed : {config_.marrow.node.Get(), config_.showMarrow.node.Get()}) {
    if (borrowed && borrowed->FindAnimation(die.animation)) {
      // Deaths often hide all art first, so a borrowed skeleton has to be shown again.
      borrowed->SetVisible(true);
      borrowed->SetAnimation(0, die.animation, false);
      borrowed->SetLocalZOrder(die.zorder);
      return borrowed;
    }
  }
  return nullptr;
}

void TileNode::RunDeathEnd(const Argument& argument) {
  // Copied because the argument may be gone when the action runs. The report comes before the
  // removal in the sequence.
  Argument::Callback report = argument.callback;
  RunAction(std::make_shared<VoSequence>(std::make_shared<PelCallFunc>([report] {
                                           if (report) report(0);
                                         }),
                                         std::make_shared<VoRemoveSelf>()));
}

// The piece is marked first, so it already counts as died while its animation or particle still
// plays. Each way of ending returns once it has started, and one that cannot start falls through
// to the next.
void TileNode::Die(const Argument& argument) {
  died_ = true;
  SetTag(-1);
  Config::Marrow& die = config_.dieMarrow;
  if (!die.animation.empty()) {
    if (CCMarrow* skeleton = DieSkeleton()) {
      // Track 0 is where DieSkeleton started the die animation, so these listeners belong to that
      // run alone.
      std::shared_ptr<engine::TrackEntry> entry = skeleton->GetCurrent(0);
      if (entry) {
        engine::Handle<TileNode> self(this);
        Argument::Callback report = argument.callback;
        // The report does not depend on the piece, so it is still made if the piece has already
        // been removed.
        CCMarrow::AddTrackCompleteListener(*entry, [self, report](engine::TrackEntry&) {
          if (report) report(0);
          if (TileNode* piece = self.Get()) piece->RemoveFromParent();
        });
        if (!die.eventName.empty()) {
          std::string eventName = die.eventName;
          CCMarrow::AddTrackEventNameListener(*entry, [report, eventName](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (report && e.name() == eventName) report(1);
          });
        }
        return;
      }
    }
  }
  if (!config_.dieParticle.name.empty()) {
    engine::Handle<TileNode> self(this);
    Argument kept = argument;
    // Must be set before CreateParticle, which hands the callback to the particle as it makes it.
    // It replaces any callback configured on this slot.
    config_.dieParticle.callback = [self, kept] {
      if (TileNode* piece = self.Get()) piece->RunDeathEnd(kept);
    };
    if (CreateParticle(config_.dieParticle)) return;
  }
  // Reached with no die art or when none could be made, so the callback still gets its 0 and the
  // piece is removed.
  RunDeathEnd(argument);
}

}  // namespace qb
