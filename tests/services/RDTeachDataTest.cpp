/*
 * Checks the search for a teaching card by element id: the first match in table order wins, and a
 * miss is no error.
 */
#include <gtest/gtest.h>

#include "services/tables/RDTeachData.h"

using qb::RDTeachData;

TEST(RDTeachDataTest, AnIdFindsItsFirstCardAndAnUnknownIdAnEmptyOne) {
  RDTeachData table;
  table.teachDatas.resize(3);
  table.teachDatas[0].teach_elementId = 119;
  table.teachDatas[0].teach_title = "bomb";
  table.teachDatas[1].teach_elementId = 1009;
  table.teachDatas[1].teach_title = "ice";
  table.teachDatas[1].icon = {"Art/icons", "teach_ice"};
  table.teachDatas[2].teach_elementId = 1009;
  table.teachDatas[2].teach_title = "second ice";

  EXPECT_EQ(table.CheckTeachElementId(1009).teach_title, "ice");
  EXPECT_EQ(table.CheckTeachElementId(1009).icon.name, "teach_ice");
  // A miss gives a card with default values, so a caller can recognise it by the id 0 or the empty
  // icon.
  RDTeachData::TeachData none = table.CheckTeachElementId(4242);
  EXPECT_EQ(none.teach_elementId, 0u);
  EXPECT_TRUE(none.icon.empty());
  EXPECT_EQ(none.teach_title, "");
  EXPECT_EQ(none.animationName, "");
}
