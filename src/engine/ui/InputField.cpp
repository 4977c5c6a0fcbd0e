/*
 * Edits one line of text while focused and mirrors it into a label, a placeholder and a blinking
 * caret. Selection, clicks and submits lead to Focus or EndEdit, which switch text input on and
 * off and run the listeners. While focused, Update inserts the typed characters, then applies the
 * editing keys, reports a change once and places the caret last. The caret is a character index
 * kept within 0 and the text's length, and is turned into a byte offset wherever the UTF-8 text is
 * edited.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/io/JsonMath.h"
#include "engine/io/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr double kRepeatDelay = 0.5, kRepeatPeriod = 0.05;  // seconds of real time
constexpr const char* kCaretName = "Caret";
}  // namespace

void InputField::Set(std::string text, bool sendCallback) {
  // Cut at a character boundary, not inside a multi-byte one: limit 3 turns "añbc" into "añb",
  // which is 4 bytes. The comparison follows the cut, so a text cut back to the current one is no
  // change.
  if (characterLimit_ > 0 && Utf8::Length(text) > characterLimit_) text.resize(Utf8::ByteOffset(text, characterLimit_));
  if (text == text_) return;
  text_ = std::move(text);
  caret_ = std::min(caret_, Utf8::Length(text_));
  UpdateLabel();
  if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, Utf8::Length(text_));
  blinkStart_ = Time::realtimeSinceStartup();
}

void InputField::ActivateInputField() {
  if (!IsActiveAndInteractable()) return;
  if (EventSystem* system = EventSystem::current()) {
    system->SetSelectedGameObject(gameObject());
  }
  // The selection may already have focused the field through OnSelect; a second Focus would run
  // the select listeners twice.
  if (!focused_) Focus();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  EventSystem* system = EventSystem::current();
  if (system && system->currentSelectedGameObject() == gameObject()) {
    system->SetSelectedGameObject(nullptr);
  }
  if (focused_) EndEdit();
}

void InputField::Focus() {
  focused_ = true;
  caret_ = Utf8::Length(text_);
  blinkStart_ = Time::realtimeSinceStartup();
  // A key still held from before the focus must not start repeating here.
  heldKey_ = KeyCode::None;
  Input::SetTextInputActive(true);
  UpdateLabel();
  onSelect_.Invoke(text_);
}

void InputField::EndEdit() {
  // Cleared first: UpdateCaret then hides the caret, and a listener that calls
  // DeactivateInputField returns at once.
  focused_ = false;
  Input::SetTextInputActive(false);
  UpdateCaret();
  UpdateLabel();
  onEndEdit_.Invoke(text_);
  onDeselect_.Invoke(text_);
}

void InputField::OnSelect(PointerEventData& data) {
  Selectable::OnSelect(data);
  if (!focused_ && IsActiveAndInteractable()) Focus();
}

void InputField::OnDeselect(PointerEventData& data) {
  Selectable::OnDeselect(data);
  if (focused_) EndEdit();
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left && !focused_) ActivateInputField();
}

void InputField::OnSubmit(PointerEventData&) {
  if (focused_) {
    DeactivateInputField();
  } else {
    ActivateInputField();
  }
}

bool InputField::Insert(std::string_view typed) {
  bool changed = false;
  for (char32_t c : Utf8::Decode(typed)) {
    if (c < 0x20 || c == 0x7F) continue;  // one line: no breaks, tabs or control characters
    if (characterLimit_ > 0 && Utf8::Length(text_) >= characterLimit_) break;
    // Sees the text and caret as left by the characters before it in the same batch; a refused one
    // does not stop the rest.
    if (onValidateInput_) c = onValidateInput_(text_, caret_, c);
    if (c == 0) continue;
    std::string encoded;
    Utf8::Append(encoded, c);
    text_.insert(Utf8::ByteOffset(text_, caret_), encoded);
    ++caret_;
    changed = true;
  }
  return changed;
}

bool InputField::KeyFires(KeyCode key) {
  double now = Time::realtimeSinceStartup();
  if (Input::GetKeyDown(key)) {
    heldKey_ = key;
    heldSince_ = lastRepeat_ = now;
    return true;
  }
  if (heldKey_ != key || !Input::GetKey(key)) return false;
  // A key pressed at 0 s fires then, again from 0.5 s on, and afterwards at least 0.05 s apart, at
  // most once per call however long the frame.
  if (now - heldSince_ < kRepeatDelay || now - lastRepeat_ < kRepeatPeriod) return false;
  lastRepeat_ = now;
  return true;
}

bool InputField::HandleKeys() {
  bool changed = false;
  size_t at = Utf8::ByteOffset(text_, caret_);
  // KeyFires stands first so that a press is noted even with the caret at 0.
  if (KeyFires(KeyCode::Backspace) && caret_ > 0) {
    size_t before = Utf8::ByteOffset(text_, caret_ - 1);
    text_.erase(before, at - before);
    --caret_;
    changed = true;
  } else if (KeyFires(KeyCode::Delete) && at < text_.size()) {
    text_.erase(at, Utf8::Next(text_, at) - at);
    changed = true;
  }
  if (KeyFires(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
  if (KeyFires(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
  if (heldKey_ != KeyCode::None && !Input::GetKey(heldKey_)) heldKey_ = KeyCode::None;
  return changed;
}

void InputField::UpdateLabel() {
  bool empty = text_.empty();
  if (Text* label = textComponent()) label->SetText(text_);
  if (Graphic* hint = placeholder()) hint->SetEnabled(empty);
}

Image* InputField::EnsureCaret() {
  if (caretImage_) return caretImage_.Get();
  Text* label = textComponent();
  if (!label) return nullptr;
  auto* object = GameObject::Create(kCaretName, label->transform());
  auto* caret = object->AddComponent<Image>();
  caret->SetRaycastTarget(false);
  caret->rectTransform()->SetAnchorMin({0.5f, 0.5f});
  caret->rectTransform()->SetAnchorMax({0.5f, 0.5f});
  caretImage_ = caret;
  return caret;
}

void InputField::UpdateCaret() {
  Text* label = textComponent();
  if (!focused_ || !label) {
    if (Image* caret = caretImage_.Get()) caret->gameObject()->SetActive(false);
    return;
  }
  Image* caret = EnsureCaret();
  double period = caretBlinkRate_ > 0 ? 1.0 / caretBlinkRate_ : 0;
  // blinkStart_ begins a lit half: at 0.85 blinks per second the period is about 1.18 s and the
  // caret shows for the first 0.59 s.
  bool on = period <= 0 || std::fmod(Time::realtimeSinceStartup() - blinkStart_, period) < period / 2;
  caret->gameObject()->SetActive(on);
  if (!on) return;
  caret->SetColor(caretColor_);
  // Both in the label's space: the caret's pivot sits at the label's pivot.
  Rect r = label->CaretRect(caret_, caretWidth_);
  RectTransform* rt = caret->rectTransform();
  rt->SetPivot({0, 0});
  rt->SetSizeDelta(r.size());
  Rect labelRect = label->rectTransform()->rect();
  Vec2 centre = labelRect.center();
  // The anchors set in EnsureCaret sit at the label's centre, so the centre is subtracted: with a
  // centre of (100, 20), a caret corner at (10, 5) goes to (-90, -15).
  rt->SetAnchoredPosition(r.min() - centre);
}

void InputField::Awake() {
  Selectable::Awake();
  std::string text = std::move(text_);
  // Emptied so that Set sees a change and applies the limit and the label. An empty text still
  // returns early there, hence the UpdateLabel afterwards.
  text_.clear();
  Set(std::move(text), false);  // a layout's text, cut to its limit
  UpdateLabel();
}

void InputField::OnDisable() {
  if (focused_) DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  bool changed = Insert(Input::inputString());
  // HandleKeys stands left of the || so that it runs even when typing has already changed the
  // text.
  changed = HandleKeys() || changed;
  if (changed) {
    blinkStart_ = Time::realtimeSinceStartup();
    UpdateLabel();
    onValueChanged_.Invoke(text_);
  }
  UpdateCaret();
}

void InputField::Deserialize(const Fields& fields) {
  Selectable::Deserialize(fields);
  // Stored uncut, as the limit is read after it; Awake applies the limit.
  fields.Read("text", text_);
  if (fields.Read("characterLimit", characterLimit_)) characterLimit_ = std::max(0, characterLimit_);
  if (fields.Has("textComponent")) textComponent_ = fields.ComponentRef<Text>("textComponent");
  if (fields.Has("placeholder")) placeholder_ = fields.ComponentRef<Graphic>("placeholder");
  fields.Read("caretBlinkRate", caretBlinkRate_);
  fields.Read("caretWidth", caretWidth_);
  fields.Read("caretColor", caretColor_);
}

}  // namespace engine
