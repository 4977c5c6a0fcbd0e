#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/pelkit/ThreadSafeRandom.h"

namespace qb::PelKit {

// Display and random extensions on scene objects: sorting of skeletal and sprite renderers,
// setting up and restarting skeletal animations, opacity down a hierarchy; random integers and
// shuffles drawn from the calling thread's generator. "Below" an object means the object itself
// and its active descendants, searched depth-first with the object first.
class CustomExtension {
 public:
  CustomExtension() = delete;

  // The renderer of the first skeletal animation below target, and independently the first
  // sprite renderer below it, get the layer.
  static void SetSortingLayer(const engine::Component* target, const std::string& sName);
  static void SetSortingLayer(engine::GameObject* target, const std::string& sName);
  // Only the first skeletal animation's renderer; sprite renderers are not touched.
  static void SetSortingOrder(engine::GameObject* target, int order);
  // The first skeletal animation's layer; "" without one (a sprite renderer does not count).
  static std::string GetSortingLayer(engine::GameObject* target);
  // Every skeletal animation below go: the skin (when given), the loop flag and the animation
  // (when given), posed at once.
  static void InitMarrowAnim(engine::GameObject* go, const std::string& skinName, const std::string& animName,
                             bool loop);
  // Every skeletal animation below go restarts animName from the set-up pose, startTime seconds
  // in.
  static void ShowMarrowAnim(engine::GameObject* go, const std::string& animName, bool loop, float startTime);
  // Plays (or stops) the particle system of target and of every object below it, active or not,
  // with its emission switched on (or off).
  static void PlayParticle(engine::GameObject* target);
  static void StopParticle(engine::GameObject* target);
  static void SetAlpha(engine::GameObject* go, float alpha) { SetSceneObjectAlpha(go, alpha, false); }
  // The alpha of the object's skeleton, else its sprite renderer, else its text mesh, and the
  // same for every descendant; of canvas groups only the top-most on each branch takes it.
  static void SetSceneObjectAlpha(engine::GameObject* go, float alpha, bool ignoreCanvasGroup);

  // An integer in [0, number of calls so far): the first call gives 0, the second 0 or 1.
  static int32_t GetRandomInt();
  // Fisher-Yates from the end, drawing from the thread's generator; a list of fewer than two
  // elements takes no draw.
  template <class T>
  static void RandomShuffle(std::vector<T>& list) {
    auto n = static_cast<int32_t>(list.size());
    while (n > 1) {
      int32_t k = NextBelow(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

 private:
  // The thread generator's next integer in [0, n), n > 0.
  static int32_t NextBelow(int32_t n);

  static inline int32_t _flag = 0;
};

}  // namespace qb::PelKit
