/*
 * Gives states do-nothing handlers to override; entering and leaving both clear `next`, so an old
 * request is not followed again.
 */
#include "board/turn/GameState.h"

namespace qb {

void GameState::Update(float) {}

void GameState::OnEnter() { next = nullptr; }

void GameState::OnExit() { next = nullptr; }

void GameState::AfterRefreshStable() {}

void GameState::OnBoardStableBegan() {}

void GameState::OnBoardStableEnded() {}

void GameState::OnShootBegan() {}

void GameState::OnShootFail() {}

void GameState::OnCollisionByLaser() {}

}  // namespace qb
