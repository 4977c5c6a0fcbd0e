#pragma once
#include "corelib/actions/ActionSequence.h"
#include <memory>
#include <string>

#include "corelib/tutor/UI_TutorStep.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qb {

class UI_TutorClick;

// Cuts a see-through hole around one control of an open window, lets only that control be
// tapped (after an optional delay of real time) and moves on when it is tapped. A button keeps
// its own action. A window or control that is not there is logged and skipped, so the mask can
// never lock the game.
class UI_TutorTouchUIObjet : public UI_TutorStep {
 public:
  enum ControlFindType { eName = 0, ePath = 1 };
  static constexpr const char* kStencilWrite = "__UI__/__StencilWrite__";

  void OnBeginTutor(UI_TutorLayer* l) override;
  void OnEndTutor(UI_TutorLayer* l) override;
  std::unique_ptr<UI_TutorAtomBaseData> Clone() const override { return CloneOf(*this); }
  static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorTouchUIObjet>(); }
  static std::string GetShowInMenuName() { return "点击UI控件"; }
  std::string CheckMember() const;
  bool IsShowCheckInfo() const { return !CheckMember().empty(); }
  bool ShowTemplateShowObjectAutoDestory() const { return templateShowObject_ != nullptr; }

  std::string WindowName_;
  ControlFindType mControlFindType_ = eName;
  std::string ControlName_;
  std::string ControlPath_;
  std::string LayerName_;
  std::shared_ptr<engine::Sprite> MaskImage_;
  engine::Image::Type MaskImageType_ = engine::Image::Type::Simple;
  float mDelayTouchVaildTime_ = 0;
  std::shared_ptr<engine::Prefab> templateShowObject_;
  bool templateShowObjectAutoDestory_ = true;
  bool mEnableMaskObjectAlwaysFollowControl_ = false;
  // Played on the hole as it opens, and as it closes before it goes.
  std::shared_ptr<ActionSequence> MaskImageEnterAction_;
  std::shared_ptr<ActionSequence> MaskImageOutAction_;

 protected:
  void ForgetRun() override;

 private:
  engine::Transform* FindControl(engine::Transform* root) const;
  // The hole image under the layer, over the control, and the touch rectangle opened there.
  engine::GameObject* MakeHole(UI_TutorLayer& l, engine::RectTransform& control, engine::Camera* camera);
  void ListenForTap(engine::GameObject* control);

  engine::Handle<engine::Button> mBtnCom_;
  engine::Event<>::Token mBtnToken_ = 0;
  engine::Handle<engine::Image> mPreAddMaskableGraphics_;
  engine::Handle<UI_TutorClick> ControlObject_;
  engine::Handle<engine::GameObject> MaskObject_;
  engine::Handle<engine::GameObject> ShowObject_;
};

}  // namespace qb
