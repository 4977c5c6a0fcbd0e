/*
 * Shows the all-bubbles banner after a wait of delay_time, then calls back and hides it for
 * another use. Play starts three separate sequences on the label, for height, scale and alpha,
 * beside the skeleton's animation. The animation's completion alone decides when Finish runs; the
 * sequences do not report back.
 */
#include "screens/hud/Pop_all_bubbles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"

namespace qb {

void Pop_all_bubbles::Deserialize(const engine::Fields& fields) {
  fields.Read("delay_time", delay_time);
  SrcType = fields.ComponentRef<MarrowGraphic_Extend>("SrcType");
  tb_pop = fields.ComponentRef<engine::Text>("tb_pop");
}

void Pop_all_bubbles::ShowPopAllBubbles(std::function<void()> callBack) {
  endCallBack = std::move(callBack);
  engine::Tweens::DelayedCall(delay_time, [this] { Play(); })->SetTarget(this);
}

void Pop_all_bubbles::Play() {
  gameObject()->SetActive(true);
  if (tb_pop) {
    tb_pop->gameObject()->SetActive(true);
    auto* rect = tb_pop->gameObject()->GetComponent<engine::RectTransform>();
    using engine::Ease;
    using engine::Tweens;
    if (rect) {
      // Each showing starts from -75 and keeps the layout's x. The label rises to 10, drops to -20
      // and settles at -10, in about 0.83 seconds.
      rect->SetAnchoredPosition({rect->anchoredPosition().x, -75});
      auto rise = Tweens::NewSequence();
      rise->Append(Tweens::MoveAnchored(rect, engine::Axis::Y, 10, 0.1667f)->SetEase(Ease::InOutSine))
          .Append(Tweens::MoveAnchored(rect, engine::Axis::Y, -20, 0.1666f)->SetEase(Ease::InOutSine))
          .Append(Tweens::MoveAnchored(rect, engine::Axis::Y, -10, 0.5f)->SetEase(Ease::InOutSine));
      rise->SetTarget(rect);
    }
    engine::Transform* text = tb_pop->transform();
    text->SetLocalScale({1, 1, 1});
    auto grow = Tweens::NewSequence();
    grow->Append(Tweens::Scale(text, engine::Vec3{1.28f, 1.067f, 0}, 0.2666f)->SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(text, 1.0f, 0.2334f)->SetEase(Ease::InOutSine));
    grow->SetTarget(text);
    engine::Text* label = tb_pop.Get();
    engine::Color clear = label->color();
    // Starts fully transparent, so the first fade runs from 0 on a repeated showing too. Fade in,
    // hold and fade out add up to about 2 seconds.
    clear.a = 0;
    label->SetColor(clear);
    auto fade = Tweens::NewSequence();
    fade->Append(Tweens::Fade(label, 1, 0.1667f)->SetEase(Ease::InOutSine))
        .AppendInterval(1.666f)
        .Append(Tweens::Fade(label, 0, 0.1667f)->SetEase(Ease::InOutSine));
    fade->SetTarget(label);
  }
  // Without a skeleton no completion would ever arrive, so the banner ends at once and the caller
  // still gets its callback.
  if (!SrcType) {
    Finish();
    return;
  }
  SrcType->SetComplete([this](engine::TrackEntry&) { Finish(); });
  SrcType->SetAnimation(0, "pop_all_bubble", false);
}

void Pop_all_bubbles::Finish() {
  // Emptying the member before the call means that a ShowPopAllBubbles made inside the callback
  // keeps the new callback it stores.
  auto callBack = std::move(endCallBack);
  endCallBack = nullptr;
  if (callBack) callBack();
  if (tb_pop) tb_pop->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

}  // namespace qb
