/*
 * Queues a log line on the parent sequence and yields no tween; without a parent nothing is
 * logged.
 */
#include "corelib/actions/Action_Common_CustomLog.h"

#include "engine/core/Log.h"
#include "engine/io/DocumentReader.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_Common_CustomLog::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  // The text is an argument to a fixed format, so braces inside logInfo are not taken as
  // placeholders.
  if (parentSequence) CallbackAtItsTime(*parentSequence, [text = logInfo] { engine::Log::Info("{}", text); });
  return nullptr;
}

void Action_Common_CustomLog::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  logInfo = engine::DocumentReader::Text(entry, "logInfo", logInfo, where);
}

}  // namespace qb
