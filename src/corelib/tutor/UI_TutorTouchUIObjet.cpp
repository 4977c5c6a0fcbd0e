/*
 * Leads the player to one control of an open window. OnBeginTutor finds the control, MakeHole cuts
 * the mask over it and opens the touch filter there, and ListenForTap waits for the tap that moves
 * the tutorial on. What they add is held in handles, which OnEndTutor uses to undo it. A control
 * that cannot be found skips the step instead of blocking the tutorial.
 */
#include "corelib/tutor/UI_TutorTouchUIObjet.h"

#include "corelib/tutor/UI_RayIgnore.h"
#include "corelib/tutor/UI_TudorTouchZoneFollow.h"
#include "corelib/tutor/UI_TutorClick.h"
#include "corelib/tutor/UI_TutorHole.h"
#include "corelib/tutor/UI_TutorLayer.h"
#include "corelib/tutor/UI_TutorShowObject.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "scene/TransformExtension.h"

namespace qb {

// Without this, a clone taken during a run would keep handles to the original's button, hole and
// hint.
void UI_TutorTouchUIObjet::ForgetRun() {
  UI_TutorStep::ForgetRun();
  mBtnCom_.Reset();
  mPreAddMaskableGraphics_.Reset();
  ControlObject_.Reset();
  MaskObject_.Reset();
  ShowObject_.Reset();
}

// Stops at the first problem and returns its message; an empty string means that none was found.
std::string UI_TutorTouchUIObjet::CheckMember() const {
  if (WindowName_.empty()) return "窗体名称非法";
  if (ControlName_.empty()) return "控件名称非法";
  if (LayerName_.empty()) return "层名称非法";
  if (!MaskImage_) return "遮罩图片非法";
  return {};
}

// By path, each part is looked up under the object found for the part before it: "A/B" finds A
// under the root, then B under A. A lookup that gives null ends the walk, and null is returned.
engine::Transform* UI_TutorTouchUIObjet::FindControl(engine::Transform* root) const {
  if (mControlFindType_ == eName) return TransformExtension::GetChildByName(root, ControlName_, true);
  engine::Transform* current = root;
  size_t start = 0;
  // The <= admits a last, empty part: for "A/" start becomes 2, equal to the size, where substr is
  // still valid.
  while (current && start <= ControlPath_.size()) {
    size_t slash = ControlPath_.find('/', start);
    std::string part = ControlPath_.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    current = TransformExtension::GetChildByName(current, part, false);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

void UI_TutorTouchUIObjet::OnBeginTutor(UI_TutorLayer* l) {
  Arm();
  // The same step object serves each run of its tutorial, so the last run's handles are dropped
  // before the early return below.
  mBtnCom_.Reset();
  mPreAddMaskableGraphics_.Reset();
  ControlObject_.Reset();
  MaskObject_.Reset();
  ShowObject_.Reset();
  auto* manager = UI_Manager::GetInstance();
  engine::GameObject* window = manager ? manager->GetWindow<engine::GameObject>(WindowName_, LayerName_) : nullptr;
  engine::Transform* found = window ? FindControl(window->transform()) : nullptr;
  auto* control = found ? found->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!l || !control) {
    engine::Log::Warning("Tutorial step skipped: control \"{}\" of window \"{}\" in layer \"{}\" is not open",
                         mControlFindType_ == eName ? ControlName_ : ControlPath_, WindowName_, LayerName_);
    // Arm has already taken the stamp, so this takes effect at once and begins the next step
    // inside this call; nothing may follow but the return.
    GoNext();
    return;
  }
  // A control without a graphic gets a fully transparent image to receive touches, which leaves
  // its look unchanged. OnEndTutor removes it again.
  if (!control->GetComponent<engine::Graphic>()) {
    auto* invisible = control->gameObject()->AddComponent<engine::Image>();
    invisible->SetColor({0, 0, 0, 0});
    mPreAddMaskableGraphics_ = invisible;
  }
  auto* canvas = window->GetComponent<engine::Canvas>();
  // The window's own canvas is preferred to the shared one. If no camera comes from either,
  // MakeHole works from the control's world position.
  if (!canvas)
    if (auto* named = engine::GameObject::Find("Canvas")) canvas = named->GetComponent<engine::Canvas>();
  engine::GameObject* hole = MakeHole(*l, *control, canvas ? canvas->worldCamera() : nullptr);
  if (templateShowObject_) {
    engine::GameObject* shown = templateShowObject_->Instantiate(l->transform());
    // The hint is placed by the hole, so the hole has to exist first.
    shown->transform()->SetPosition(hole->transform()->position());
    shown->transform()->SetAsLastSibling();
    ShowObject_ = shown;
    UI_TutorShowObject::EnterAll(shown);
  }
  if (MaskImageEnterAction_) MaskImageEnterAction_->Run(hole, nullptr, nullptr, nullptr);
  // Comes after the hint, which the follower is given as well. In this mode MakeHole leaves the
  // filter's zone unset and the touch delay goes to the follower.
  if (canvas && canvas->worldCamera() && mEnableMaskObjectAlwaysFollowControl_)
    hole->AddComponent<UI_TudorTouchZoneFollow>()->Init(l, control, canvas, ShowObject_.Get(), mDelayTouchVaildTime_, nullptr);
  ListenForTap(control->gameObject());
}

engine::GameObject* UI_TutorTouchUIObjet::MakeHole(UI_TutorLayer& l, engine::RectTransform& control, engine::Camera* camera) {
  engine::GameObject* hole = engine::GameObject::Create("TutorHole", l.transform());
  auto* image = hole->AddComponent<engine::Image>();
  image->SetSprite(MaskImage_);
  image->SetType(MaskImageType_);
  // The hole lies over the control and must not catch the touch meant for it.
  image->SetRaycastTarget(false);
  image->SetMaterial(engine::Material::Shared(kStencilWrite));
  image->rectTransform()->SetSizeDelta({control.rect().width, control.rect().height});
  // This position stands only without a camera; with one, the projected position below replaces
  // it.
  hole->transform()->SetPosition(control.transform()->position());
  MaskObject_ = hole;

  UI_RayIgnore* filter = l.RayIgnore();
  if (camera) {
    UI_TutorHole at = UI_TutorHole::Of(control, *camera);
    hole->transform()->SetLocalPosition(UI_TutorHole::InLayer(l, at.cx(), at.cy(), at.z0));
    if (filter && !mEnableMaskObjectAlwaysFollowControl_)
      filter->SetNotIgnoreScreenZone(at.x0, at.x3, at.y1, at.y0, mDelayTouchVaildTime_, nullptr);
  } else if (filter) {
    engine::Vec3 p = control.transform()->position();
    float w = control.rect().width, h = control.rect().height;
    // Left, right, top and bottom, taken around the position: a control at (300, 200) of size 100
    // by 40 gives 250, 350, 220 and 180.
    filter->SetNotIgnoreScreenZone(p.x - w * 0.5f, p.x + w * 0.5f, p.y + h * 0.5f, p.y - h * 0.5f, mDelayTouchVaildTime_, nullptr);
  }
  // Drawn before the mask, so that it cuts the mask.
  hole->transform()->SetAsFirstSibling();
  return hole;
}

void UI_TutorTouchUIObjet::ListenForTap(engine::GameObject* control) {
  // A button reports through its own click event, so the step needs only a listener and its token.
  // Other controls need a tap receiver.
  if (auto* button = control->GetComponent<engine::Button>()) {
    mBtnCom_ = button;
    mBtnToken_ = button->onClick().Add(GoNextCall());
    return;
  }
  // An existing receiver is replaced at the step's end too (it fires once in its life).
  auto* click = control->GetComponent<UI_TutorClick>();
  if (!click) click = control->AddComponent<UI_TutorClick>();
  ControlObject_ = click;
  click->OnClick.Add(GoNextCall());
}

void UI_TutorTouchUIObjet::OnEndTutor(UI_TutorLayer* l) {
  // Takes off this step's listener alone; others on the button stay.
  if (auto* button = mBtnCom_.Get()) button->onClick().Remove(mBtnToken_);
  if (UI_RayIgnore* filter = l ? l->RayIgnore() : nullptr) filter->SetEnable(false);
  if (auto* invisible = mPreAddMaskableGraphics_.Get()) engine::Destroy(invisible);
  UI_TutorShowObject::LeaveAll(ShowObject_.Get(), templateShowObjectAutoDestory_);
  if (auto* click = ControlObject_.Get()) engine::Destroy(click);
  engine::GameObject* hole = MaskObject_.Get();
  // With an exit sequence the hole lives until the sequence is done. The callback holds a handle
  // because ForceEndTutor may destroy the layer's children in the meantime.
  if (hole && MaskImageOutAction_)
    MaskImageOutAction_->Run(hole, nullptr, nullptr, [gone = engine::Handle<engine::GameObject>(hole)] {
      if (gone) engine::Destroy(gone.Get());
    });
  else if (hole)
    engine::Destroy(hole);
}

}  // namespace qb
