#pragma once
#include <memory>
#include <string>

#include "corelib/actions/ActionSequence.h"

namespace qb {

// A named tween action: its lookup keys (name, description) and its sequence.
class GameAction {
 public:
  GameAction() : m_Action(MakeSequence()) {}
  GameAction(std::string name, std::string description)
      : m_Name(std::move(name)), m_Description(std::move(description)), m_Action(MakeSequence()) {}
  // Holds a copy of sequence.
  GameAction(std::string name, std::string description, const ActionSequence& sequence)
      : m_Name(std::move(name)), m_Description(std::move(description)), m_Action(std::make_shared<ActionSequence>(sequence)) {}

  std::string m_Name;
  std::string m_Description;
  std::shared_ptr<ActionSequence> m_Action;

 private:
  // An action's own sequence hides the parallel and delay settings in the editor.
  static std::shared_ptr<ActionSequence> MakeSequence() {
    auto sequence = std::make_shared<ActionSequence>();
    sequence->showParallelProperty_ = false;
    sequence->showDelayTime_ = false;
    return sequence;
  }
};

}  // namespace qb
