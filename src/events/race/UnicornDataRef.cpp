/*
 * Turns the race's saved state into JSON text and back, and keeps that text in the player record;
 * ToJson feeds Save, and Load takes back what Save stored.
 */
#include "events/race/UnicornDataRef.h"

#include "engine/core/Log.h"
#include "events/JsonRecord.h"
#include "services/fields/FieldWriter.h"
#include "services/record/UserManager.h"

namespace qb {

std::optional<UnicornDataRef> UnicornDataRef::Load(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<UnicornDataRef> record = ReadJsonRecord<UnicornDataRef>(text, "fastRaceJsonStr");
  if (!record) engine::Log::Warning("The saved race is not a JSON object; a fresh race is kept");
  return record;
}

std::string UnicornDataRef::ToJson() const { return FieldWriter::WriteInOrder(*this).dump(); }

// The record in memory takes the new text even without isSave; only the write of the record itself
// waits for it.
std::string UnicornDataRef::Save(bool isSave) const {
  std::string text = ToJson();
  if (UserManager* user = UserManager::GetInstance()) {
    user->user.fastRaceJsonStr = text;
    if (isSave) user->Save();
  }
  return text;
}

void UnicornDataRef::Reset() {
  _memberVec.clear();
  _playTimes = _startLevel = _targetLevel = _openTimes = _selfScore = 0;
}

}  // namespace qb
