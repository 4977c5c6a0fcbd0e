#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Shows the translation of a term on its object's label (a UI Text, else a TextMesh), again
// whenever the term or the current language changes. A term without translation shows the term
// itself, so that a missing one is visible on screen (and logged once by Localization).
//
//   label->AddComponent<Localize>()->SetTerm("tb_claim");
class Localize : public Component {
 public:
  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  // Writes the term's translation to the label now.
  void OnLocalize();

  // Fields: "term".
  void Deserialize(const Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
  Event<>::Token subscription_ = 0;
};

}  // namespace engine
