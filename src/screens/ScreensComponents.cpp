/*
 * Ties the screens' component classes to the text names under which the engine finds them.
 * RegisterScreensComponents is the entry point: it registers many classes itself and calls a
 * helper for each of the HUD, level-end, shop and developer groups. Each call pairs a class, given
 * as the template argument, with a string in the engine's table. The compiler checks the class but
 * not the string, so a misspelt name still builds.
 */
#include "screens/ScreensComponents.h"

#include "engine/core/Prefab.h"
#include "screens/cloud/UIFormConflict.h"
#include "screens/cloud/UIFormFbLogin.h"
#include "screens/common/PopUpOnClick.h"
#include "screens/cover/UIFormCover.h"
#if QB_DEVELOPER_TOOLS
#include "screens/developer/ConsoleSimulator.h"
#include "screens/developer/UIFormGoldFinger.h"
#endif
#include "screens/hud/Btn_battleui_bomb.h"
#include "screens/hud/Btn_battleui_rocket.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/New_elements.h"
#include "screens/hud/PopAllBubbles.h"
#include "screens/hud/Pop_all_bubbles.h"
#include "screens/hud/Score_bar_all.h"
#include "screens/hud/Slider_challenge.h"
#include "screens/hud/Teach_action.h"
#include "screens/hud/UIFormGame.h"
#include "screens/hud/Up_board.h"
#include "screens/hud/Up_board_challenge.h"
#include "screens/levelend/LevelEndComponents.h"
#include "screens/levelstart/Player_list.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/offers/UIFormNoAdsGift.h"
#include "screens/offers/UIFormSpecialGift.h"
#include "screens/prompts/UIFormCanvas.h"
#include "screens/prompts/UIFormChangeUsed.h"
#include "screens/prompts/UIFormEnjoyGame.h"
#include "screens/prompts/UIFormNewLevel.h"
#include "screens/prompts/UIFormNewUpdate.h"
#include "screens/prompts/UIFormQuit.h"
#include "screens/prompts/UIFormRateus.h"
#include "screens/reward/ItemGet.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/mainmenu/FlickSnap.h"
#include "screens/mainmenu/MainIconCellView.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/SaveloginIcon.h"
#include "screens/mainmenu/Top_ui.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/map/AnimalCellView.h"
#include "screens/map/Btn_play_lv.h"
#include "screens/map/LevelButton.h"
#include "screens/map/ScrollerController.h"
#include "screens/map/StarScrollerController.h"
#include "screens/settings/UIFormCDKey.h"
#include "screens/settings/UIFormOption.h"
#include "screens/shell/Timer.h"
#include "screens/shell/UIFormCloud.h"
#include "screens/shell/UIFormLoading.h"
#include "screens/shell/UIFormPrivacyUpdate.h"
#include "screens/shell/UIFormTips.h"
#include "screens/shop/Coin.h"
#include "screens/shop/Gift.h"
#include "screens/shop/More.h"
#include "screens/shop/RemoveGift.h"
#include "screens/shop/UIFormMainShop.h"
#include "screens/shop/UIFormShop.h"
#include "screens/trophy/List_title.h"
#include "screens/trophy/List_trophy_line.h"
#include "screens/trophy/List_trophy_single.h"
#include "screens/trophy/UIFormTrophyAll.h"

namespace qb {

namespace {

// The in-level HUD's widgets, which its layout names.
void RegisterHudComponents() {
  // The string has to match the text in the layout. Renaming the class alone must leave it
  // unchanged, or the layout no longer finds its component.
  engine::ComponentTypes::Register<Btn_battleui_bomb>("Btn_battleui_bomb");
  engine::ComponentTypes::Register<Btn_battleui_rocket>("Btn_battleui_rocket");
  engine::ComponentTypes::Register<Item_di>("Item_di");
  engine::ComponentTypes::Register<New_elements>("New_elements");
  // PopAllBubbles and Pop_all_bubbles are two classes with a header each. The underscores are part
  // of the name, so neither entry can stand in for the other.
  engine::ComponentTypes::Register<PopAllBubbles>("PopAllBubbles");
  engine::ComponentTypes::Register<Pop_all_bubbles>("Pop_all_bubbles");
  engine::ComponentTypes::Register<Score_bar_all>("Score_bar_all");
  engine::ComponentTypes::Register<Slider_challenge>("Slider_challenge");
  engine::ComponentTypes::Register<Teach_action>("Teach_action");
  engine::ComponentTypes::Register<UIFormGame>("UIFormGame");
  // This name is the beginning of the next one, yet the two are registered as separate types and
  // must be spelt in full.
  engine::ComponentTypes::Register<Up_board>("Up_board");
  engine::ComponentTypes::Register<Up_board_challenge>("Up_board_challenge");
}

// The shop page and window with their rows, the offers, and the side icons' openers.
void RegisterShopComponents() {
  // Short names such as Coin, Gift and More go into the same table as those of the other groups,
  // so a component added elsewhere needs a different name.
  engine::ComponentTypes::Register<Coin>("Coin");
  engine::ComponentTypes::Register<Gift>("Gift");
  engine::ComponentTypes::Register<More>("More");
  engine::ComponentTypes::Register<RemoveGift>("RemoveGift");
  engine::ComponentTypes::Register<UIFormMainShop>("UIFormMainShop");
  engine::ComponentTypes::Register<UIFormShop>("UIFormShop");
  // The two offer forms have their headers under screens/offers but are registered with the shop
  // group; look here before adding them to another list.
  engine::ComponentTypes::Register<UIFormSpecialGift>("UIFormSpecialGift");
  engine::ComponentTypes::Register<UIFormNoAdsGift>("UIFormNoAdsGift");
  // Its header lies under screens/common and this is its one registration here, so dropping the
  // shop group would also take it from other screens that name it.
  engine::ComponentTypes::Register<PopUpOnClick>("PopUpOnClick");
}

// The developer panel and console, in development builds only.
void RegisterDeveloperComponents() {
#if QB_DEVELOPER_TOOLS
  // The same macro guards the headers of these two classes, so both blocks must change together.
  // With the macro off, the function is empty and its call still compiles.
  engine::ComponentTypes::Register<UIFormGoldFinger>("UIFormGoldFinger");
  engine::ComponentTypes::Register<ConsoleSimulator>("ConsoleSimulator");
#endif
}

}  // namespace

// A name can be resolved only after its Register call, so this has to run before a layout naming
// one of these classes is loaded.
void RegisterScreensComponents() {
  // ItemGet and UIFormItemGet, further down, are different classes from different headers; the
  // prefix is part of the registered name.
  engine::ComponentTypes::Register<ItemGet>("ItemGet");
  engine::ComponentTypes::Register<List_title>("List_title");
  engine::ComponentTypes::Register<List_trophy_line>("List_trophy_line");
  engine::ComponentTypes::Register<List_trophy_single>("List_trophy_single");
  // The class is looked up in the enclosing namespace qb, but the string carries no namespace, so
  // a class of the same name from elsewhere would need another string.
  engine::ComponentTypes::Register<Timer>("Timer");
  engine::ComponentTypes::Register<UIFormCloud>("UIFormCloud");
  engine::ComponentTypes::Register<UIFormConflict>("UIFormConflict");
  engine::ComponentTypes::Register<UIFormCDKey>("UIFormCDKey");
  engine::ComponentTypes::Register<UIFormChangeUsed>("UIFormChangeUsed");
  engine::ComponentTypes::Register<UIFormCover>("UIFormCover");
  engine::ComponentTypes::Register<UIFormEnjoyGame>("UIFormEnjoyGame");
  engine::ComponentTypes::Register<UIFormFbLogin>("UIFormFbLogin");
  engine::ComponentTypes::Register<UIFormItemGet>("UIFormItemGet");
  engine::ComponentTypes::Register<UIFormLoading>("UIFormLoading");
  engine::ComponentTypes::Register<UIFormNewLevel>("UIFormNewLevel");
  engine::ComponentTypes::Register<UIFormNewUpdate>("UIFormNewUpdate");
  engine::ComponentTypes::Register<UIFormOption>("UIFormOption");
  engine::ComponentTypes::Register<UIFormPrivacyUpdate>("UIFormPrivacyUpdate");
  engine::ComponentTypes::Register<UIFormQuit>("UIFormQuit");
  engine::ComponentTypes::Register<UIFormRateus>("UIFormRateus");
  engine::ComponentTypes::Register<UIFormTips>("UIFormTips");
  engine::ComponentTypes::Register<UIFormTrophyAll>("UIFormTrophyAll");
  // The two level-start classes have no helper of their own and are therefore listed directly.
  engine::ComponentTypes::Register<Player_list>("Player_list");
  engine::ComponentTypes::Register<UIFormStandby>("UIFormStandby");
  RegisterHudComponents();
  // Unlike the helpers beside it, this one is not defined above but comes from an included header.
  // A new level-end class belongs in that function, not in this list.
  RegisterLevelEndComponents();
  RegisterShopComponents();
  // Called without a condition because the build switch sits inside the helper, which keeps this
  // sequence the same in every build.
  RegisterDeveloperComponents();
  // Its window name is "Canvas", which names the UI kit's own component kind.
  engine::ComponentTypes::Register<UIFormCanvas>("UIFormCanvas");
  // Four controllers registered from here on have names that differ only in a prefix: Main,
  // MainIcon, none and Star. Each is its own class, so a shortened string would name the wrong
  // one.
  engine::ComponentTypes::Register<MainScrollerController>("MainScrollerController");
  engine::ComponentTypes::Register<FlickSnap>("FlickSnap");
  engine::ComponentTypes::Register<Top_ui>("Top_ui");
  engine::ComponentTypes::Register<MainIconScrollerController>("MainIconScrollerController");
  // No included header bears this class's name; it is declared through one of the others. Check
  // this line before removing an include that seems unused.
  engine::ComponentTypes::Register<RemoveAdIcon>("RemoveAdIcon");
  engine::ComponentTypes::Register<SaveloginIcon>("SaveloginIcon");
  engine::ComponentTypes::Register<UIFormMainMenu>("UIFormMainMenu");
  // The map's classes start here, also without a helper. A new one needs its header included at
  // the top as well as a line in this list.
  engine::ComponentTypes::Register<ScrollerController>("ScrollerController");
  engine::ComponentTypes::Register<AnimalCellView>("AnimalCellView");
  engine::ComponentTypes::Register<StarScrollerController>("StarScrollerController");
  engine::ComponentTypes::Register<LevelButton>("LevelButton");
  engine::ComponentTypes::Register<Btn_play_lv>("Btn_play_lv");
}

}  // namespace qb
