#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/record/ItemType.h"

namespace qb {

// A reward item of the weekly race, as the server sends it.
struct ItemData {
  int32_t goods_type = 0;
  int32_t goods_id = 0;  // not used
  int32_t goods_num = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("goods_type", self.goods_type);
    visit("goods_id", self.goods_id);
    visit("goods_num", self.goods_num);
  }
};

// A weekly group reply: the group's rows in place order and the seconds left in its week. The
// group's level, type, promotion settings and reward table are the server's; the client reads
// none of them.
struct RoundRobinData {
  struct Data {
    std::string uid;
    int32_t count = 0;            // the row's points
    std::vector<ItemData> award;  // what the row's place earns

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("uid", self.uid);
      visit("count", self.count);
      visit("award", self.award);
    }
  };

  int32_t status = 0;
  int32_t countdown = 0;  // seconds left in the week when the reply was made
  std::vector<Data> data;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("status", self.status);
    visit("countdown", self.countdown);
    visit("data", self.data);
  }
};

}  // namespace qb
