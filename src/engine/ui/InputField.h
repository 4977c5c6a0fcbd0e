#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Image;
class Text;

// A one-line text box the player types into. A click (or a submit) focuses it: it becomes the
// selected object, keyboard text input starts (the phone's keyboard opens) and a blinking caret
// shows where typed text goes. Typed characters pass the character limit and the validation
// callback one by one; Backspace, Delete, the left and right arrows edit; Return or a press
// elsewhere ends the edit. The text label shows the text, the placeholder shows while the text
// is empty. Positions and the limit count characters (code points), not bytes.
//
//   field->onValidateInput() = [](const std::string&, int, char32_t c) { return std::isalnum(c) ? c : 0; };
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  // The character to insert in place of added (0 refuses it), given the text and the
  // insertion index.
  using ValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

  const std::string& text() const { return text_; }
  // Cut to the character limit; the value-changed listeners run when the text changes.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // 0: no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ValidateInput& onValidateInput() { return onValidateInput_; }
  // The text after every change.
  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  // The text when the edit ends (Return, a press elsewhere, deactivation).
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }
  // The field gained or lost the focus (with the text).
  Event<const std::string&>& onSelect() { return onSelect_; }
  Event<const std::string&>& onDeselect() { return onDeselect_; }

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  // Focuses the field (selects it) with the caret at the end.
  void ActivateInputField();
  void DeactivateInputField();
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  // Blinks per second; 0 keeps the caret on.
  float caretBlinkRate() const { return caretBlinkRate_; }
  void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate; }
  float caretWidth() const { return caretWidth_; }
  void SetCaretWidth(float width) { caretWidth_ = width; }
  Color caretColor() const { return caretColor_; }
  void SetCaretColor(Color color) { caretColor_ = color; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(PointerEventData& data) override;
  void OnSelect(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;

  // Fields of Selectable, and "text", "characterLimit", "textComponent" and "placeholder"
  // (paths from the template root), "caretBlinkRate", "caretWidth", "caretColor".
  void Deserialize(const Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  // Typing while focused; the label, the placeholder and the caret.
  void Update() override;

 private:
  void Set(std::string text, bool sendCallback);
  void Focus();
  void EndEdit();
  // Typed text at the caret, through the limit and the validation; true when it changed.
  bool Insert(std::string_view typed);
  // The editing keys; true when the text changed.
  bool HandleKeys();
  // A held editing key fires again after a short wait.
  bool KeyFires(KeyCode key);
  void UpdateLabel();
  void UpdateCaret();
  Image* EnsureCaret();

  std::string text_;
  int characterLimit_ = 0;
  ValidateInput onValidateInput_;
  Event<const std::string&> onValueChanged_, onEndEdit_, onSelect_, onDeselect_;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  Handle<Image> caretImage_;
  bool focused_ = false;
  int caret_ = 0;
  float caretBlinkRate_ = 0.85f, caretWidth_ = 3;
  Color caretColor_{0.2f, 0.2f, 0.2f, 1};
  double blinkStart_ = 0;
  KeyCode heldKey_ = KeyCode::None;
  double heldSince_ = 0, lastRepeat_ = 0;
};

}  // namespace engine
