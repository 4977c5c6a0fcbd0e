#include "board/rules/GameBoardActionArray.h"

#include <gtest/gtest.h>

using qb::GameBoardActionArray;
using qb::GameBoardActionDataSet;
using qb::GameItemActionType;

namespace {
GameBoardActionDataSet::Ptr Record(GameItemActionType type) { return GameBoardActionDataSet::Create(type); }
}  // namespace

TEST(GameBoardActionArrayTest, HoldsSixEmptyListsWithTheirAccessors) {
  GameBoardActionArray actions;
  for (const auto& list : actions.actionArray) EXPECT_TRUE(list.empty());
  EXPECT_EQ(&actions.GameActions(), &actions.actionArray[0]);
  EXPECT_EQ(&actions.DestructionActions(), &actions.actionArray[1]);
  EXPECT_EQ(&actions.DestroyActions(), &actions.actionArray[2]);
  EXPECT_EQ(&actions.SwapActions(), &actions.actionArray[3]);
  EXPECT_EQ(&actions.PropActions(), &actions.actionArray[4]);
  EXPECT_EQ(&actions.FallingActions(), &actions.actionArray[5]);
}

TEST(GameBoardActionArrayTest, EraseAndReplaceFindRecordsByIdentity) {
  // Given a record held twice in list 2 and an equal-looking record held nowhere,
  GameBoardActionArray actions;
  auto held = Record(GameItemActionType::kItemColorDelete);
  auto other = Record(GameItemActionType::kItemFalling);
  auto stranger = Record(GameItemActionType::kItemColorDelete);
  actions.DestroyActions() = {held, other, held};
  actions.FallingActions() = {other};

  // when the stranger is erased nothing changes;
  EXPECT_FALSE(actions.Erase(stranger));
  EXPECT_FALSE(actions.Erase(nullptr));
  EXPECT_EQ(actions.DestroyActions().size(), 3u);
  // erasing the held record removes only its first occurrence;
  EXPECT_TRUE(actions.Erase(held));
  EXPECT_EQ(actions.DestroyActions(), (GameBoardActionArray::List{other, held}));
  // a record in two lists goes from the lower-numbered list first.
  EXPECT_TRUE(actions.Erase(other));
  EXPECT_EQ(actions.DestroyActions(), (GameBoardActionArray::List{held}));
  EXPECT_EQ(actions.FallingActions().size(), 1u);

  // Replace puts the new record in the old one's slot.
  EXPECT_TRUE(actions.Replace(held.get(), stranger));
  EXPECT_EQ(actions.DestroyActions(), (GameBoardActionArray::List{stranger}));
  EXPECT_FALSE(actions.Replace(held.get(), other));
}

TEST(GameBoardActionArrayTest, ContainsIfLooksThroughEveryList) {
  GameBoardActionArray actions;
  auto isFlight = [](const GameBoardActionDataSet& r) { return r.actionType == GameItemActionType::kItemFlying; };
  EXPECT_FALSE(actions.Contains_if(isFlight));
  actions.DestroyActions().push_back(Record(GameItemActionType::kItemIceBreak));
  EXPECT_FALSE(actions.Contains_if(isFlight));
  actions.FallingActions().push_back(Record(GameItemActionType::kItemFlying));
  EXPECT_TRUE(actions.Contains_if(isFlight));
}

TEST(GameBoardActionArrayTest, RetiredRecordsAreGoneAtOnceAndSweptInOrder) {
  // Given a pass over three records of which the first and the last finish,
  GameBoardActionArray actions;
  auto first = Record(GameItemActionType::kItemFalling);
  auto middle = Record(GameItemActionType::kItemIceBreak);
  auto last = Record(GameItemActionType::kItemFlying);
  actions.FallingActions() = {first, middle, last};
  auto isFlight = [](const GameBoardActionDataSet& r) { return r.actionType == GameItemActionType::kItemFlying; };

  // a retired record is invisible to readers before the sweep;
  EXPECT_TRUE(actions.Retire(actions.FallingActions(), 2, last.get()));
  EXPECT_FALSE(actions.Contains_if(isFlight));
  EXPECT_FALSE(actions.Erase(last));
  // a slot that no longer holds the record falls back to the search, and a stranger is refused;
  auto appended = Record(GameItemActionType::kItemFlying);
  actions.FallingActions().push_back(appended);
  EXPECT_TRUE(actions.Retire(actions.FallingActions(), 1, first.get()));
  EXPECT_FALSE(actions.Retire(actions.FallingActions(), 0, Record(GameItemActionType::kItemFalling).get()));
  // the sweep keeps the others in their order.
  GameBoardActionArray::Sweep(actions.FallingActions());
  EXPECT_EQ(actions.FallingActions(), (GameBoardActionArray::List{middle, appended}));
}
