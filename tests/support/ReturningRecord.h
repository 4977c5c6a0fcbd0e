#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "foundation/FileCacheUtil.h"
#include "services/record/UserManager.h"

namespace testsupport {

// Writes a returning player's record into the data folder dataDir through the record's own code:
// the privacy prompt answered, the first play scene seen, at topLevel; `more` sets the rest.
// True once every file is saved; the record is then dropped from memory, so a launch reads it.
inline bool WriteReturningRecord(const std::string& dataDir, int topLevel,
                                 const std::function<void(qb::UserManager&)>& more = {}) {
  engine::Settings::Set("dataDir", dataDir);
  qb::FileCacheUtil::ResetForTests();
  bool saved = false;
  {
    engine::Engine engine;
    qb::FileCacheUtil::LoadCacheFileName();
    qb::UserManager* record = qb::UserManager::GetInstance();
    record->Load();
    record->SetTopLevelId(topLevel);
    record->SetFirstPopForm(qb::FormType::fUserTips, true);
    if (more) more(*record);
    record->IsNewPlayer(true);
    record->Save();
    for (int i = 0; i < 600 && !(saved = qb::FileCacheUtil::IsAllSaved()); ++i) engine.Step();
  }
  qb::UserManager::ResetForTests();
  qb::FileCacheUtil::ResetForTests();
  return saved;
}

}  // namespace testsupport
