#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/seams/ITileNode.h"
#include "engine/input/Haptics.h"
#include "scene/CCNode.h"

namespace engine {
class TrackEntry;
}

namespace qb {

class CCMarrow;
class CCParticle;
class CCSprite;
class GameLayer;

// The view base of every piece on the board (every bubble and cover kind): a scene node with its
// display configuration (sprite and skeletal slots, a die particle), the life protocol the rules
// drive it through, and the shared ways of making its art and playing particles, sounds and
// haptics. Missing art never fails: a slot whose template or sprite does not exist has no node,
// and every operation checks for it.
class TileNode : public CCNode, public virtual ITileNode {
 public:
  using Callback = std::function<void()>;

  // What a kind shows; filled by the kind's Init before the base Init builds it. No slot is
  // ever missing, only the nodes inside them.
  struct Config {
    struct Sprite {
      Sprite() = default;
      explicit Sprite(int32_t z) : zorder(z) {}
      std::string name;  // a sprite of the bubbles atlas
      int32_t zorder = 0;
      engine::Handle<CCSprite> node;
    };
    struct Marrow {
      Marrow() = default;
      explicit Marrow(bool loops) : loop(loops) {}
      Marrow(bool loops, int32_t z) : loop(loops), zorder(z) {}
      // Applied to the node at once when it exists.
      void SetSkin(std::string_view name);

      engine::Handle<CCMarrow> node;
      std::string name;  // the skeletal template
      std::string skin;
      std::string animation;
      std::string eventName;
      bool loop = false;
      int32_t zorder = 0;
      Callback callback;
    };
    struct Particle {
      engine::Handle<CCParticle> node;
      std::string name;
      int32_t zorder = 0;
      Callback callback;
    };

    Sprite sprite, showSprite, backgroundSprite, foregroundSprite;
    Marrow marrow{true};
    Marrow dieMarrow, showMarrow, shineMarrow, dyeMarrow, spinMarrow, activeMarrow, backgroundMarrow, foregroundMarrow;
    Particle dieParticle;
    int32_t zorder = 0;
  };

  engine::Handle<CCNode> Node() const override { return const_cast<TileNode*>(this); }

  // Names the object after the piece's class and takes the configured z-order.
  virtual bool Init();
  // Every configured node that exists, in drawing-slot order (not the dye, spin or active ones).
  virtual void HideAll();
  virtual void ShowAll();
  virtual void UpdateSpin() {}
  // Puts the configured atlas sprite on the main sprite node; false without either.
  virtual bool UpdateSprite();
  virtual void OnShoot(const Argument&) {}
  void Show(const Argument&) override {}
  void Stand() override {}
  void Active(const Argument&) override {}
  void Hit(const Argument&) override {}
  void Negative(const Argument&) override {}
  void Trans(const Argument&) override {}
  void Spin(const Argument&) override {}
  using ITileNode::Active;
  using ITileNode::Die;
  using ITileNode::Negative;
  using ITileNode::Show;
  using ITileNode::Spin;
  using ITileNode::Trans;
  // Plays the shine animation once: on its own skeleton, on the main one (then back to the main
  // animation) or on a new one; nothing at all without a shine animation name.
  virtual void Shine();
  bool IsDied() const override { return died_; }
  // Marks the piece died and takes it out of cell lookups, then plays its die animation, its die
  // particle or nothing, and removes the piece at the end: the argument's callback gets 1 at the
  // die animation's named event and 0 exactly once when the death is over.
  void Die(const Argument& argument) override;

  // Places the node and remembers where (locally and in the world).
  void SetPosition(engine::Vec2 position) override;
  void SetPosition(float x, float y) override { SetPosition(engine::Vec2{x, y}); }
  engine::Vec2 GetPrePosition() const { return prePosition_; }
  engine::Vec2 GetPreWorldPosition() const { return preWorldPosition_; }
  void SetVisible(bool visible) override { CCNode::SetVisible(visible); }
  void SetOpacity(float opacity) override { CCNode::SetOpacity(static_cast<int32_t>(opacity)); }
  int32_t GetSortingOrder() const override { return CCNode::GetSortingOrder(); }
  void SetSortingOrder(int32_t order) override { CCNode::SetSortingOrder(order); }
  void StopAllAction() override { CCNode::StopAllAction(); }

  Config& GetConfig() { return config_; }
  const Config& GetConfig() const { return config_; }

  // The slot's skeleton, made from its template when it has none yet (as a child of parent, or
  // of the piece), shown, skinned and started on its animation; a skeleton lacking the animation
  // is removed again. None when there is no skeleton.
  CCMarrow* CreateMarrow(Config::Marrow& cfg, CCNode* parent = nullptr);
  // A new sprite for the slot (replacing its node); none without a name or atlas sprite.
  CCSprite* CreateSprite(Config::Sprite& cfg);
  // The slot's particle as a child of the piece, calling the slot's callback when it stops.
  CCParticle* CreateParticle(Config::Particle& cfg);
  static bool HasMarrow(std::string_view name);
  static bool HasMarrow(std::string_view name, std::string_view animation);
  static bool HasMarrowSound(std::string_view name, std::string_view sound);
  // A particle on target (the piece by default): at the piece's centre, calling back when it
  // stops. None for an empty name or missing particle.
  CCParticle* PlayParticle(std::string_view name, CCNode* target, int32_t zorder, Callback callback = nullptr);
  CCParticle* PlayParticle(std::string_view name, int32_t zorder = 0, Callback callback = nullptr) {
    return PlayParticle(name, this, zorder, std::move(callback));
  }
  // The same name sounds at most once per interval, however many pieces ask.
  static void PlaySound(const std::string& name, float interval = kSoundInterval);
  static void PlayVibrate(engine::HapticKind type, float interval);

  static constexpr float kSoundInterval = 0.1f;

 protected:
  // The play layer the argument carries, when it is the play scene's.
  static GameLayer* LayerOf(const Argument& argument);
  // The argument's play layer, else the running level's.
  static GameLayer* LayerOrRunning(const Argument& argument);
  // The first step of most deaths: out of cell lookups, every picture hidden.
  void Vanish();
  // A one-shot animation, then a loop queued after it; the one-shot's entry (none when it is
  // missing, and then nothing plays).
  static std::shared_ptr<engine::TrackEntry> PlayThenLoop(CCMarrow* node, std::string_view once, std::string_view loop);
  // The slot's skeleton as an effect of its own: made under parent (the piece by default), let go
  // of by the slot so the next use makes a fresh one, removed when its animation completes after
  // calling done. None when it cannot be made.
  CCMarrow* PlayEffect(Config::Marrow& cfg, CCNode* parent = nullptr, Callback done = nullptr);
  // The slot's skeleton (made when missing) plays the animation once; when it completes the
  // slot lets it go, done runs and the skeleton is removed. None when it cannot play.
  CCMarrow* PlayStage(Config::Marrow& slot, std::string_view animation, Callback done);
  // Calls done when the entry's animation completes (at once without an entry).
  static void OnComplete(const std::shared_ptr<engine::TrackEntry>& entry, Callback done);
  // Stops the node's actions and turns it to the angle over the time, ending exactly on it;
  // done follows.
  static void TurnTo(CCNode* node, float angle, float seconds, Callback done = nullptr);
  // Null-safe: the node's sorting layer.
  static void SetLayer(CCNode* node, std::string_view layer);
  // The colour-blind mode of the player record, 0 to 3.
  static int32_t ColorBlindMode();
  // What the colour-blind mode adds to a colour's sprite name: "", "_s", "_b" or "_sb".
  static const char* ColorBlindSuffix();
  void SetDiedFlag(bool died) { died_ = died; }
  // The piece's main art: its sprite, or its main skeleton without one.
  CCNode* MainArt() const;

 private:
  // The skeleton that plays the die animation, already playing it; none when there is none.
  CCMarrow* DieSkeleton();
  // Reports the end of the death and removes the piece, on the next action step.
  void RunDeathEnd(const Argument& argument);

  Config config_;
  bool died_ = false;
  engine::Vec2 prePosition_{};
  engine::Vec2 preWorldPosition_{};
};

}  // namespace qb
