// The ranking lists over the shipped row templates: which rows a weekly group and a monthly board
// list and under which places, the medals, other players' made-up names and frames, the avatar
// frames' range, and the player's own rows following a rename.
#include "events/leaderboard/WeeklyScrollerController.h"

#include <nlohmann/json.hpp>

#include <set>

#include "EventWindowFixture.h"
#include "engine/core/Prefab.h"
#include "engine/core/SharedRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/leaderboard/Avatar.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/leaderboard/WeeklyItemCellView.h"
#include "engine/render/Sprite.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RDLeaderBoardData.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::WeeklyItemCellView;
using qb::WeeklyScrollerController;
using Type = WeeklyScrollerController::ScrollerType;

// The uid the fixture hands the game as the player's own. Group and Board put it on the row at
// selfAt, which is how a test picks the own row.
constexpr const char* kSelf = "player-self";

// Feeds hand-built groups and boards to a real scroller over the shipped row prefabs. A test makes
// a list, sets its data, lets frames pass, then reads the row views by data index, which counts
// listed rows and not rows of the source data.
class WeeklyScrollerControllerTest : public e2etest::EventWindowTest {
 protected:
  void SetUp() override {
    EventWindowTest::SetUp();
    // The canned answer to this SDK call is what makes kSelf the current player. Without it no
    // built row would match the player's uid.
    sdk->answersByCall["getConfig(11)"] = std::string(kSelf);
    qb::RunDataManager::GetInstance()->Load();
    qb::LeaderboardSystem::GetInstance()->InitNames();
  }
  void TearDown() override {
    // The leaderboard singleton holds state for the whole run, such as MyBoardSpriteId, so it is
    // dropped here to keep one test's own frame out of the next.
    qb::LeaderboardSystem::ResetForTests();
    EventWindowTest::TearDown();
  }

  // A list of the given kind in a canvas, 640 x 1000 on the design screen.
  WeeklyScrollerController* MakeList(Type type) {
    // Only RoundRobin takes the weekly row prefabs; WorldLeader and LoctionLeader share the
    // monthly pair. In both pairs the ordinary row comes first and the own row second.
    bool weekly = type == Type::RoundRobin;
    // The scaler matches width alone against 720 x 1280. The content node is pinned to the top
    // edge with its pivot there, so it grows downwards as rows are added.
    nlohmann::json tree = {
        {"name", "Canvas"},
        {"components",
         {{{"type", "Canvas"}},
          {{"type", "CanvasScaler"},
           {"fields", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", {720, 1280}}, {"matchWidthOrHeight", 0}}}}}},
        {"children",
         {{{"name", "list"},
           {"components",
            {{{"type", "RectTransform"},
              {"fields", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"pivot", {0.5, 0.5}}, {"sizeDelta", {640, 1000}}, {"anchoredPosition", {0, 0}}}}},
             {{"type", "Image"}, {"fields", {{"color", {0.36, 0.56, 0.86, 1}}, {"raycastTarget", true}}}},
             {{"type", "RectMask2D"}},
             {{"type", "ScrollRect"}, {"fields", {{"content", "list/content"}, {"horizontal", false}, {"vertical", true}}}},
             {{"type", "RecyclingScroller"}, {"fields", {{"direction", "Vertical"}}}},
             {{"type", "WeeklyScrollerController"},
              {"fields",
               {{"myScroller", "list"},
                {"scrollerType", static_cast<int>(type)},
                {"animalCellViewTemplates", weekly ? nlohmann::json{"Prefabs/MainMenu/rank_cell_weekly", "Prefabs/MainMenu/rank_cell_weekly_self"}
                                                   : nlohmann::json{"Prefabs/MainMenu/rank_cell_monthly", "Prefabs/MainMenu/rank_cell_monthly_self"}}}}}}},
           {"children",
            {{{"name", "content"},
              {"components",
               {{{"type", "RectTransform"},
                 {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 0}}, {"anchoredPosition", {0, 0}}}}}}}}}}}}}};
    engine::GameObject* canvas = engine::Prefab(tree).Instantiate(nullptr);
    // The new components get one frame before a test sets data on the list. Each call builds a
    // canvas of its own, so one test can hold two lists.
    Frames(1);
    return canvas->transform()->Find("list")->gameObject()->GetComponent<WeeklyScrollerController>();
  }
  // Scores fall by one per row from 100, so row 3 is "uid-3" with 97. The default selfAt of -1
  // matches no row, which gives a group without the player.
  static qb::RoundRobinData Group(int rows, int selfAt = -1) {
    qb::RoundRobinData group;
    group.status = 1;
    for (int i = 0; i < rows; ++i)
      group.data.push_back({i == selfAt ? kSelf : "uid-" + std::to_string(i), 100 - i, {}});
    return group;
  }
  // Places count from 1 and odd rows carry the nickname "You". Row 1, for example, has place 2,
  // level 299, 899 stars and "You", while row 2 has "Nick2".
  static qb::LeaderBoardData Board(int rows, int selfAt = -1) {
    qb::LeaderBoardData board;
    board.status = 1;
    for (int i = 0; i < rows; ++i) {
      qb::UserData row;
      row.u = i == selfAt ? kSelf : "uid-" + std::to_string(i);
      row.r = i + 1;
      row.lv = 300 - i;
      row.star = 900 - i;
      row.uInfo.nick = i % 2 ? "You" : "Nick" + std::to_string(i);
      board.data.push_back(row);
    }
    return board;
  }
  // Null when the scroller gives no view for the index or the view is of another type. Tests jump
  // to a far row and run frames before asking for it.
  static WeeklyItemCellView* Row(WeeklyScrollerController* list, int dataIndex) {
    return dynamic_cast<WeeklyItemCellView*>(list->myScroller->GetCellViewAtDataIndex(dataIndex));
  }
  // A missing sprite gives an empty name, so two rows without frames would compare equal. A test
  // that compares frames has to rule that out separately.
  static std::string Frame(WeeklyItemCellView* row) {
    auto sprite = row->avatar->board->sprite();
    return sprite ? sprite->name() : std::string();
  }
  qb::LeaderboardSystem& board() { return *qb::LeaderboardSystem::GetInstance(); }
};

}  // namespace

TEST_F(WeeklyScrollerControllerTest, AWeeklyGroupListsTheRowsBelowThePodiumFromPlaceFour) {
  WeeklyScrollerController* list = MakeList(Type::RoundRobin);
  list->SetData(Group(20, 5));
  Frames(2);
  // The first three rows belong to the podium, so 20 rows leave 17. Data index d shows group row d
  // + 3 at place d + 4: index 0 is "uid-3" at place 4, and the own row 5 is index 2 at place 6.
  EXPECT_EQ(list->myScroller->NumberOfCells(), 17);
  WeeklyItemCellView* first = Row(list, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->no->text(), "4");
  EXPECT_EQ(first->name->text(), board().GetUserNameByUID("uid-3"));
  EXPECT_EQ(first->lvNum->text(), "97");
  EXPECT_FALSE(first->IsSelfRow());
  WeeklyItemCellView* self = Row(list, 2);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->no->text(), "6");
  EXPECT_TRUE(self->IsSelfRow());
  EXPECT_EQ(self->name->text(), "You");
  EXPECT_TRUE(self->playerBkg->activeSelf());
  EXPECT_TRUE(self->btnRename->gameObject()->activeSelf());
  // The rename button sits behind the drawn name, so its x depends on the text's preferred width
  // and has to be worked out again whenever the name changes.
  EXPECT_FLOAT_EQ(self->btnRename->transform()->localPosition().x,
                  self->name->preferredWidth() + self->name->transform()->localPosition().x + WeeklyItemCellView::kRenameGap);
  list->myScroller->JumpToDataIndex(16);
  Frames(2);
  ASSERT_NE(Row(list, 16), nullptr);
  EXPECT_EQ(Row(list, 16)->no->text(), "20");
  // Two rows less the podium's three would be negative; the count has to stop at zero.
  list->SetData(Group(2));
  EXPECT_EQ(list->myScroller->NumberOfCells(), 0) << "a group under three rows lists nothing";
}

TEST_F(WeeklyScrollerControllerTest, AMonthlyBoardListsRowsOneOnWithMedalsAboveFourAndMadeUpNamesForDefaultNicknames) {
  WeeklyScrollerController* list = MakeList(Type::WorldLeader);
  list->SetData(Board(100));
  Frames(2);
  // Only row 0 is left out here, so data index d shows board row d + 1 at place d + 2, and index
  // 98 is place 100.
  EXPECT_EQ(list->myScroller->NumberOfCells(), 99);
  struct Case {
    int dataIndex;
    bool medal;
    const char* no;
  };
  // Places 2 and 3 show a medal in place of the number, so those cases have no number text to
  // compare.
  for (const Case& c : {Case{0, true, nullptr}, Case{1, true, nullptr}, Case{2, false, "4"}, Case{3, false, "5"}}) {
    SCOPED_TRACE(c.dataIndex);
    WeeklyItemCellView* row = Row(list, c.dataIndex);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->no1_3->gameObject()->activeSelf(), c.medal);
    EXPECT_EQ(row->no->gameObject()->activeSelf(), !c.medal);
    if (c.no) {
      EXPECT_EQ(row->no->text(), c.no);
    }
    if (c.medal) {
      EXPECT_EQ(row->no1_3->sprite()->name(), "medal_" + std::to_string(c.dataIndex + 2));
    }
  }
  WeeklyItemCellView* you = Row(list, 0);  // row 1 uploaded the nickname "You"
  // "You" is treated as a nickname never chosen, so the name made from the uid replaces it. A
  // chosen one such as "Nick2" is shown as uploaded.
  EXPECT_EQ(you->name->text(), board().GetUserNameByUID("uid-1"));
  EXPECT_EQ(you->lvNum->text(), "Lv.299");
  EXPECT_EQ(you->starNum->text(), "899");
  EXPECT_EQ(Row(list, 1)->name->text(), "Nick2");
  list->myScroller->JumpToDataIndex(98);
  Frames(2);
  ASSERT_NE(Row(list, 98), nullptr);
  EXPECT_EQ(Row(list, 98)->no->text(), "100");
}

TEST_F(WeeklyScrollerControllerTest, OneUidKeepsItsMadeUpNameAndFrameInEveryListAndEveryDraw) {
  WeeklyScrollerController* weekly = MakeList(Type::RoundRobin);
  WeeklyScrollerController* monthly = MakeList(Type::LoctionLeader);
  qb::RoundRobinData group = Group(8);
  qb::LeaderBoardData month = Board(8);
  // The same player: weekly row 4 is monthly row 3 (nickname "You").
  group.data[4].uid = month.data[3].u = "uid-shared";
  weekly->SetData(group);
  monthly->SetData(month);
  Frames(2);
  // Weekly row 4 less the three podium rows is index 1; monthly row 3 less the one left out is
  // index 2.
  WeeklyItemCellView* a = Row(weekly, 1);
  WeeklyItemCellView* b = Row(monthly, 2);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name->text(), b->name->text());
  EXPECT_EQ(Frame(a), Frame(b));
  EXPECT_FALSE(Frame(a).empty());
  std::string firstName = a->name->text(), firstFrame = Frame(a);
  engine::SharedRandom::InitState(12345);  // another draw in between changes nothing
  weekly->ReloadData();
  Frames(2);
  // The row is looked up again because a reload may give the index another view than the one held
  // in a.
  EXPECT_EQ(Row(weekly, 1)->name->text(), firstName);
  EXPECT_EQ(Frame(Row(weekly, 1)), firstFrame);
  EXPECT_EQ(Row(weekly, 1)->avatar->name->text().substr(0, 1), firstName.substr(0, 1));
}

TEST_F(WeeklyScrollerControllerTest, AFramePoolOfFiveDrawsOnlyKeysZeroToThreeAndAnEmptyPoolDrawsNothing) {
  auto table = qb::RunDataManager::GetInstance()->GetRunDataAsset<qb::RDLeaderBoardData>();
  ASSERT_NE(table, nullptr);
  // A fifth entry, copied from key 0, goes into the loaded table itself, which is where the avatar
  // draws from.
  table->randomPool[4] = table->randomPool[0];
  ASSERT_EQ(table->randomPool.size(), 5u);
  WeeklyScrollerController* list = MakeList(Type::RoundRobin);
  list->SetData(Group(5));
  Frames(2);
  qb::Avatar* avatar = Row(list, 0)->avatar.Get();
  std::set<int> keys;
  for (int seed = 0; seed < 200; ++seed) {
    engine::SharedRandom::InitState(seed);
    keys.insert(avatar->Refresh());
  }
  // Key 4 is in the pool yet never drawn: the draw stops short of the last key. Going through 200
  // seeds gives each of the other four ample chance to turn up.
  EXPECT_EQ(keys, (std::set<int>{0, 1, 2, 3}));
  auto shown = avatar->board->sprite();
  auto pool = table->randomPool;
  table->randomPool.clear();
  // Zero is also a valid key, so the return value alone does not show that nothing was drawn; the
  // unchanged sprite does.
  EXPECT_EQ(avatar->Refresh(), 0);
  EXPECT_EQ(avatar->board->sprite(), shown) << "an empty pool leaves the frame as it was";
  // The copy was taken with the added entry in it, so key 4 is erased after the restore to leave
  // the table as it was loaded.
  table->randomPool = pool;
  table->randomPool.erase(4);
}

TEST_F(WeeklyScrollerControllerTest, ARenameSwitchesEveryShownOwnRowToTheNewNameWithANewFrameAndMovesTheButton) {
  WeeklyScrollerController* weekly = MakeList(Type::RoundRobin);
  WeeklyScrollerController* world = MakeList(Type::WorldLeader);
  weekly->SetData(Group(10, 4));
  world->SetData(Board(10, 6));
  Frames(2);
  // Own row 4 of the group is weekly index 1, and own row 6 of the board is monthly index 5.
  WeeklyItemCellView* mine[] = {Row(weekly, 1), Row(world, 5)};
  ASSERT_TRUE(mine[0] && mine[1]);
  int before = board().MyBoardSpriteId;
  EXPECT_NE(before, -1) << "the own frame is remembered for the run";
  EXPECT_EQ(Frame(mine[0]), Frame(mine[1]));
  qb::UserManager::GetInstance()->SetNickName("Wanderer99");
  // The nickname is set before the broadcast because the rows take the new name while handling it.
  // The checks follow with no frame between, so the update must happen within this call.
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshSelfBoardName);
  for (WeeklyItemCellView* row : mine) {
    EXPECT_EQ(row->name->text(), "Wanderer99");
    EXPECT_EQ(row->avatar->name->text(), "W");
    EXPECT_FLOAT_EQ(row->btnRename->transform()->localPosition().x,
                    row->name->preferredWidth() + row->name->transform()->localPosition().x + WeeklyItemCellView::kRenameGap);
  }
  auto table = qb::RunDataManager::GetInstance()->GetRunDataAsset<qb::RDLeaderBoardData>();
  // The key is checked first because at() throws on one the pool lacks.
  ASSERT_TRUE(table && table->randomPool.count(board().MyBoardSpriteId));
  std::string remembered = table->randomPool.at(board().MyBoardSpriteId).sp.name;
  // Only one key is remembered for two rows, so a match on either is enough; the rows need not
  // agree after a rename as they did before it.
  EXPECT_TRUE(Frame(mine[0]) == remembered || Frame(mine[1]) == remembered) << "the new frame is the remembered one";
  // Other rows keep their names.
  EXPECT_EQ(Row(weekly, 0)->name->text(), board().GetUserNameByUID("uid-3"));
  Frames(2);
  // The picture is drawn before the last check so that problems logged while drawing count too.
  auto image = Picture("WeeklyRankingList");
  ASSERT_TRUE(image);
  EXPECT_TRUE(problems.empty()) << problems.front();
}
