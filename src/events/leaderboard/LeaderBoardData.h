#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

// What a player uploaded about themselves with their monthly score.
struct UserInfo {
  std::string countryCode;
  std::string nick;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("countryCode", self.countryCode);
    visit("nick", self.nick);
  }
};

// One row of a monthly board.
struct UserData {
  std::string u;  // the row's player id
  int32_t r = 0;  // its place, 1 = first
  int32_t s = 0;  // its score: top level x 65536 + stars
  std::string i;  // the JSON text of the row's UserInfo
  // Filled by the client from s and i.
  int32_t lv = 0;
  int32_t star = 0;
  UserInfo uInfo;

  // lv and star from the score's upper and lower 16 bits, then the user info.
  void SetLvAndStar();
  // uInfo from i; an unreadable text gives an empty user info.
  void SetUInfo();

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("u", self.u);
    visit("r", self.r);
    visit("s", self.s);
    visit("i", self.i);
  }
};

// A monthly board reply.
struct LeaderBoardData {
  int32_t status = 0;  // 1 = success
  std::string msg;
  std::vector<UserData> data;  // the rows in the server's order

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("status", self.status);
    visit("msg", self.msg);
    visit("data", self.data);
  }
};

}  // namespace qb
