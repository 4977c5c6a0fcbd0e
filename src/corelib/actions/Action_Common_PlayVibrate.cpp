/*
 * Queues a haptic on the parent sequence and checks the kind's number against the enum when the
 * document is read.
 */
#include "corelib/actions/Action_Common_PlayVibrate.h"

#include "engine/io/DocumentReader.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_Common_PlayVibrate::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  if (parentSequence) CallbackAtItsTime(*parentSequence, [kind = hapticType] { engine::Haptics::Play(kind); });
  return nullptr;
}

void Action_Common_PlayVibrate::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  // The fallback is 0, not the current hapticType, unlike fields that keep their value when the
  // key is absent.
  int number = engine::DocumentReader::Integer(entry, "hapticType", 0, where);
  // SoftImpact serves as the upper limit, so a kind numbered above it would be refused until this
  // test is changed.
  if (number < 0 || number > static_cast<int>(engine::HapticKind::SoftImpact))
    engine::DocumentReader::Fail(engine::DocumentReader::Join(where, "hapticType"), "not a haptic kind");
  hapticType = static_cast<engine::HapticKind>(number);
}

}  // namespace qb
