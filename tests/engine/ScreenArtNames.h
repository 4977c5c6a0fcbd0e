/*
 * Lists the names of the art and sound that the screens look up, grouped into one record per
 * screen family. Small helpers build runs of numbered names, join lists and pair names with an
 * atlas, and one function per family fills a record from them. ScreenArt gathers the families into
 * one list, which is the entry point for code that walks them all. Everything is built anew on
 * each call and nothing is loaded or checked here, so a wrong spelling only shows where the names
 * are used.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// What the game plays by name from a skeletal template: its animations, the events they wait on
// (keyed inside the animation), the slots it ties objects to and the skins it switches to.
struct SkeletonContent {
  // The tables below fill this struct by position: name, animations, events, slots, skins. Adding
  // or moving a field would shift their entries, and since several fields share a type the
  // compiler might not notice.
  std::string name;
  std::vector<std::string> animations;
  std::vector<std::pair<std::string, std::string>> events;  // (animation, event)
  std::vector<std::string> slots;
  std::vector<std::string> skins;
};

// Both ends are included and numbers are not padded: ("trophy_", 1, 3, "_lock") gives
// trophy_1_lock to trophy_3_lock. If from is greater than to, the list is empty.
inline std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

// Keeps the order of the lists and of the names in them, and does not remove duplicates.
inline std::vector<std::string> Join(std::vector<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The screens' art by family, as the screens look it up: one entry per screen family, so that
// each can be drawn on its own sheet.
struct ScreenArtFamily {
  std::string name;                                          // the sheet's name
  std::vector<std::pair<std::string, std::string>> sprites;  // (atlas, sprite)
  std::vector<SkeletonContent> skeletons;
  std::vector<std::pair<std::string, bool>> particles;  // (name, loops until removed)
  std::vector<std::string> sounds;                      // effects, by resource path
  std::vector<std::string> music;                       // by resource path
  std::vector<std::string> modules;                     // skeleton UI modules ("Prefabs/UI/RdModule")
  std::vector<std::string> trails;                      // trail parts ("Prefabs/Part")
};

// Sprites that are a plain fill on purpose (tinted or stretched by the layouts).
inline bool IsPlainFill(const std::string& name) { return name == "blank" || name == "cloud_fill"; }

// Pairs each name with the same atlas, in the order given.
inline std::vector<std::pair<std::string, std::string>> InAtlas(const std::string& atlas,
                                                                const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& n : names) out.push_back({atlas, n});
  return out;
}

inline ScreenArtFamily ShellArt() {
  ScreenArtFamily f;
  f.name = "shell";
  // Join lets single names and numbered runs share one list, so the three cloud and six trophy
  // sprites need not be written out.
  f.sprites = InAtlas(
      "Art/shell",
      Join({{"logo_Q",         "logo_U",        "logo_O",       "logo_R",     "logo_B",          "logo_E",
             "logo_L",         "logo_plate",    "logo_sparkle", "logo_shine", "cover_bar_track", "cover_bar_fill",
             "cover_bar_glow", "soft_glow",     "light_rays",   "cloud_fill", "coin_front",      "coin_back",
             "coin_edge",      "trophy_shadow", "tips_board",   "blank",      "icon_nowifi",     "ribbon_gold",
             "ribbon_green",   "ribbon_blue",   "spinner_board", "spinner_track", "spinner_arc"},
            Numbered("cloud_", 1, 3),
            Numbered("trophy_", 1, 3),
            Numbered("trophy_", 1, 3, "_lock")}));
  // Five skins with two parts each make ten sprites, from giftbox_body_blue to giftbox_lid_rank3.
  // The skins match those of the gift_box skeleton below, so a new skin belongs in both places.
  for (const char* skin : {"blue", "green", "rank1", "rank2", "rank3"})
    for (const char* part : {"giftbox_body_", "giftbox_lid_"})
      f.sprites.push_back({"Art/shell", part + std::string(skin)});
  f.sprites.push_back({"Art/backgrounds", "cover_bg"});
  std::vector<std::string> trophy;
  // The zero is part of the prefix, so this gives change_01 to unlock_stand_03, 18 names in all.
  // It would stop matching two-digit names from 10 on, where change_010 would come out.
  for (const char* part : {"change", "get", "lock_show", "lock_stand", "unlock_show", "unlock_stand"})
    for (const std::string& n : Numbered(std::string(part) + "_0", 1, 3)) trophy.push_back(n);
  // Empty braces mean that the skeleton has no events, slots or skins to look up. The gift box has
  // eight numbered variants of its open and stand animations and eight matching item slots.
  f.skeletons = {
      {"logo", {"show", "stand"}, {}, {}, {}},
      {"cover_decor", {"stand"}, {}, {}, {}},
      {"cover_loading", {"stand"}, {}, {}, {}},
      {"cloud", {"cloudin", "cloudout"}, {}, {}, {}},
      {"gift_box",
       Join({{"show"}, Numbered("open", 1, 8), Numbered("stand", 1, 8)}),
       {},
       Numbered("item_", 1, 8),
       {"green", "blue", "rank1", "rank2", "rank3"}},
      {"coin", {"stand"}, {}, {}, {}},
      {"challenge_trophy", trophy, {}, {}, {}},
      {"loading", {"stand"}, {}, {}, {}},
      {"itemget_light", {"stand"}, {}, {}, {}},
  };
  // The flag is true for effects that loop until removed, so the bar's glow goes on while the
  // other two play once.
  f.particles = {{"star", false}, {"cover_bar", true}, {"coin_get", false}};
  f.modules = {"coin"};
  f.trails = {"Item_trail"};
  f.sounds = {"sounds/btn_click",         "sounds/gameplay/top_ui_click", "sounds/ui_show",
              "sounds/gameplay/coin_get", "sounds/gameplay/item_get",     "sounds/challenge_trophy_unlock"};
  return f;
}

inline ScreenArtFamily MapArt() {
  ScreenArtFamily f;
  f.name = "map";
  f.sprites =
      InAtlas("Art/map",
              {"lvbase_normal",    "lvbase_hard",  "lvbase_exhard", "lvbase_unlock", "lv_star",       "lv_star_grey",
               "newlv_ring",       "newlv_arrow",  "playbtn_base",  "playbtn_shine", "deco_star",     "deco_sparkle",
               "tab_bar_bg",       "tab_selected", "tab_separator", "red_dot",       "side_fastrace", "side_removeads",
               "side_specialgift", "side_drill",   "side_save",     "coin_panel",    "btn_settings",  "topbar_bg"});
  // Each of the five tabs has a big and a small sprite, such as tab_shop_big and tab_shop_small.
  for (const char* tab : {"shop", "ranking", "home", "cards", "challenge"})
    for (const char* size : {"_big", "_small"}) f.sprites.push_back({"Art/map", "tab_" + std::string(tab) + size});
  // The map's road pieces come from the backgrounds atlas, so they are added one by one instead of
  // through the InAtlas call above.
  for (const char* cell : {"map_road", "map_start", "map_end"}) f.sprites.push_back({"Art/backgrounds", cell});
  // The event pair reads as animation then event: light is keyed inside show. The star has twelve
  // animations, star_1 to star_12.
  f.skeletons = {
      {"map_lv_btn", {"show", "stand"}, {{"show", "light"}}, {"text"}, {}},
      {"map_new_level", {"stand"}, {}, {}, {}},
      {"map_star", Numbered("star_", 1, 12), {}, {}, {}},
      {"gift_box_ui", {"show", "road_gift_show", "road_gift_stand"}, {}, {}, {"blue", "green"}},
  };
  f.particles = {{"map_lv_btn_star", false}};
  // Repeats the names of the four skeletons above, so a skeleton that is also a UI module has to
  // be added to both lists.
  f.modules = {"map_lv_btn", "map_new_level", "map_star", "gift_box_ui"};
  f.music = {"music/map_bgm1"};
  return f;
}

inline ScreenArtFamily LevelArt() {
  ScreenArtFamily f;
  f.name = "level";
  // Four kinds with two parts each, from ui_board_normal to title_hell.
  for (const char* kind : {"normal", "hard", "exhard", "hell"})
    for (const char* part : {"ui_board_", "title_"}) f.sprites.push_back({"Art/level", part + std::string(kind)});
  // Three switches with two states each, from toggle_music_on to toggle_vibration_off.
  for (const char* kind : {"music", "sound", "vibration"})
    for (const char* state : {"_on", "_off"}) f.sprites.push_back({"Art/level", "toggle_" + std::string(kind) + state});
  for (const char* n :
       {"badge_star", "badge_star_grey", "score_bar_track", "score_bar_fill", "coin_bar_track", "coin_bar_fill",
        "hud_panel", "hud_top", "prop_bar", "prop_slot", "prop_badge", "prop_badge_free", "prop_badge_plus",
        "pack_noads", "pack_super", "win_banner", "win_flag", "fx_confetti"})
    f.sprites.push_back({"Art/level", n});
  std::vector<std::string> stars;
  // Gives star_1_show, star_1_stand, star_2_show and so on, six names for the win_star skeleton.
  for (int n = 1; n <= 3; ++n)
    for (const char* part : {"_show", "_stand"}) stars.push_back("star_" + std::to_string(n) + part);
  // The star_hit event is listed for the first and third star's show animations only, so code that
  // waits on it for the second would have no entry here.
  f.skeletons = {
      {"win_completed", {"completed_show", "completed_stand"}, {}, {"text"}, {}},
      {"win_star", stars, {{"star_1_show", "star_hit"}, {"star_3_show", "star_hit"}}, {}, {}},
      {"win_flag", {"flag_show", "flag_stand"}, {}, {}, {}},
      // One demonstration per booster help page, named by the help table.
      {"guide_ani", {"guide_VortexBall", "guide_AddThreeBall", "guide_LightingBall", "guide_ColourfulBall"}, {}, {}, {}},
  };
  f.particles = {{"win_fireflower", false}, {"win_ribbon", false}};
  f.modules = {"win_completed", "win_star", "win_flag", "guide_ani"};
  f.trails = {"Star_trail"};
  f.sounds = {"sounds/win_star"};
  f.music = {"music/battleui_bgm1"};
  return f;
}

// This family has sprites alone, and its other lists stay empty. Code that walks the families has
// to accept empty lists.
inline ScreenArtFamily ShopArt() {
  ScreenArtFamily f;
  f.name = "shop";
  for (const char* cell : {"gift", "remove", "coin", "more"})
    f.sprites.push_back({"Art/shop", "shop_cell_" + std::string(cell)});
  // The list returned by Join is a temporary that the loop keeps alive until it ends, so the
  // references to its names stay valid.
  for (const std::string& n :
       Join({Numbered("coin_pack_", 1, 6),
             Numbered("gift_pack_", 1, 3),
             {"rate_star_on", "rate_star_off", "rate_face", "conflict_board_cloud", "conflict_board_local",
              "mark_selected", "mark_unselected", "icon_cloud_save", "icon_device", "signin_banner"}}))
    f.sprites.push_back({"Art/shop", n});
  return f;
}

inline ScreenArtFamily CardsArt() {
  ScreenArtFamily f;
  f.name = "cards";
  // The four numbered runs are sets of nine, from card_1_1 to card_4_9.
  for (const std::string& n :
       Join({{"card_frame_gold", "card_frame_silver", "card_bg_gold", "card_bg_gold_locked", "card_bg_silver_locked",
              "card_bg_1", "card_bg_2", "card_bg_3", "card_bg_4", "card_back", "group_unlocked_icon", "group_unlocked_bg",
              "group_unlocked_title_bg", "specialcard", "task_board", "task_progress_track", "task_progress_fill",
              "task_board_face", "task_board_locked", "task_board_done", "task_day_done", "task_day_current",
              "task_day_next", "icon_play_video"},
             Numbered("card_1_", 1, 9),
             Numbered("card_2_", 1, 9),
             Numbered("card_3_", 1, 9),
             Numbered("card_4_", 1, 9)}))
    f.sprites.push_back({"Art/cards", n});
  // The task board is the one with many slots: eight places where the game ties its own objects to
  // the skeleton. The card skeleton has one slot and an event, card_trans, keyed in its show
  // animation.
  f.skeletons = {
      {"card_get", {"card_get_show1", "card_get_stand1"}, {{"card_get_show1", "card_trans"}}, {"card"}, {}},
      {"btn_icon_specialcard", {"show", "stand"}, {}, {}, {}},
      {"dailytask_board",
       {"board_show", "board_stand", "board_close"},
       {},
       {"btn_close", "btn_start", "title", "goal", "cd", "progress", "text_1", "gift"},
       {}},
  };
  f.modules = {"card_get", "btn_icon_specialcard", "dailytask_board"};
  f.sounds = {"sounds/card_unlock",
              "sounds/card/card_5star_show",
              "sounds/card/card_unlock",
              "sounds/small_swish_out",
              "sounds/cardset_swish",
              "sounds/gameplay/dailytask_board_show",
              "sounds/gameplay/mission_complete",
              "sounds/gameplay/mission_open"};
  // The other live events' sounds, which their art will join.
  for (const char* n :
       {"tc_change", "tc_airplane", "tc_end", "tc_xunzhang", "tc_boom", "tc_win", "tc_lose", "tc_flag_fly_1",
        "tc_flag_fly_2", "challenge_trophy_change", "challenge_data_change", "drill_gold_get", "drill_giftbox",
        "drill_collected_show", "drill_collected_get", "gameplay/new_rank"})
    f.sounds.push_back(std::string("sounds/") + n);
  // The number follows the name without an underscore, as in drill_dig1 and drill_all_collected5.
  for (const std::string& n : Join({Numbered("drill_dig", 1, 3), Numbered("drill_all_collected", 1, 5)}))
    f.sounds.push_back("sounds/" + n);
  return f;
}

inline ScreenArtFamily RaceArt() {
  ScreenArtFamily f;
  f.name = "race";
  for (const std::string& n :
       Join({{"lane", "lane_own", "finish_line", "plane_own", "plane_bot", "trail_puff", "rainbow_trail",
              "race_title_win", "race_title_lose", "teach_card", "icon_fastrace_bg"},
             Numbered("medal_", 1, 5)}))
    f.sprites.push_back({"Art/race", n});
  // The medal animations use an empty prefix, so the names begin with the number and take the same
  // ending for each: 1th_show, 2th_show, up to 5th_stand. These are lookup keys and must not be
  // changed to 1st or 2nd.
  f.skeletons = {
      {"tc_plane", {"stand_01", "stand_02", "show_01", "show_02"}, {{"show_01", "fly"}, {"show_02", "fly"}}, {}, {}},
      {"tc_trail", {"stand"}, {}, {}, {}},
      {"tc_medal", Join({Numbered("", 1, 5, "th_show"), Numbered("", 1, 5, "th_stand")}), {}, {}, {}},
      {"tc_title", {"show", "stand"}, {}, {"text"}, {}},
      {"tc_teach", {"show", "stand"}, {}, {}, {}},
      {"icon_fastrace", {"stand"}, {}, {}, {}},
  };
  // Names all six skeletons above, as each is also a UI module.
  f.modules = {"tc_plane", "tc_trail", "tc_medal", "tc_title", "tc_teach", "icon_fastrace"};
  return f;
}

// A new family has to be added to this list, since a function that is not called here is missed by
// anything that walks the result.
inline std::vector<ScreenArtFamily> ScreenArt() {
  return {ShellArt(), MapArt(), LevelArt(), ShopArt(), CardsArt(), RaceArt()};
}

}  // namespace enginetest
