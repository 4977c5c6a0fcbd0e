/*
 * Animates a number in a text by tweening a float and writing its whole part at each step.
 */
#include "screens/common/CoinCountUp.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace qb {

void CoinCountUp::Run(engine::Text* text, int from, int to, std::function<void()> done) {
  // A missing text ends the call here, and done is not run.
  if (!text) return;
  engine::Tweens::Kill(text);
  // Shared by the getter and setter, which outlive this call.
  auto value = std::make_shared<float>(static_cast<float>(from));
  engine::Handle<engine::Text> label(text);
  engine::Tweens::To([value] { return *value; },
                     [value, label](float v) {
                       *value = v;
                       // Counting from 10 to 20, a value of 14.9 shows 14.
                       if (label) label->SetText(std::to_string(static_cast<int>(std::floor(v))));
                     },
                     static_cast<float>(to), kCountSeconds)
      ->SetDelay(kDelaySeconds)
      .SetTarget(text)
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

}  // namespace qb
