#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/DateTime.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class Prefab;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class Data_list;
class Data_part;
class MarrowGraphic_Extend;
class RDChallengeData;
class UI_Base;

// One month of the daily challenge: the day grid, paging from the opening month to this month,
// the play and video buttons of the selected day, the three trophies with their bars, and the
// completion that plays after a won challenge level (the big coin into the won day, the small
// coin to the bars, a one-day fill, the trophy's change at 7, 14 and all days). The main menu's
// page and the pop-up both show it; what they do apart is their Host.
class ChallengeCalendar : public engine::Component {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    // The input lock of the completion: the pager's touch or the pop-up's whole window.
    virtual void SetInputEnabled(bool enabled) = 0;
    virtual float CompletionDelay() const = 0;
    virtual float BigCoinFlightTime() const = 0;
    // Whether the video offer of a past day is reported now.
    virtual bool ReportsVideoOffer() const = 0;
    // The trophy wall button's visibility; the pop-up keeps its layout's.
    virtual void ShowTrophyButton(engine::Button&) {}
    // The selected day's level has been sent to the play scene.
    virtual void OnLevelStarted() {}
  };

  enum class AniState { eNull = 0, eChange = 1, eGet = 2, eLockShow = 3, eLockStand = 4, eUnlockShow = 5, eUnlockStand = 6 };
  enum class PlayButton { None, Play, Video, Loading };
  // The three bars and whether each trophy is won, for a days completed of a month of length.
  struct Progress {
    std::array<float, 3> bars{};
    std::array<bool, 3> unlocked{};
  };
  static constexpr float kProChangeFrames = 60;

  static std::string StateToString(AniState state);
  // "{part}_0{n}", the animation of trophy n in a state.
  static std::string TrophyAnimation(const std::string& part, int trophy);
  static Progress ProgressOf(int completed, int daysInMonth);
  // The bar a completed day fills (0, 1 or 2) and its share of that bar.
  static std::pair<int, float> FillOf(int completed, int daysInMonth);
  // The trophy a month's count of completed days just won (1 to 3), or 0.
  static int TrophyWon(int completed, int daysInMonth);
  static PlayButton PlayButtonFor(int curIndex, bool isToday, bool isVideoOver, bool videoReady);
  // Whether the calendar may show a month: from the opening month to today's, by month.
  static bool IsShownMonth(const DateTime& month, const DateTime& open, const DateTime& today);

  // The localised name of a month by the challenge table's terms; "" without the table or term.
  static std::string MonthName(const RDChallengeData* table, int month);
  // Runs play when the network is there, else opens the no-network tip.
  static void ThroughNetworkGate(const std::function<void()>& play);
  // Sends a challenge level to the play scene behind the curtain.
  static void StartLevel(int32_t levelId);

  // Reads the model, shows the month and builds its days (opening steps 2 and 3).
  void Open(Host& host);
  // After a won challenge level the completion starts after the host's delay with input off;
  // otherwise the big coin and its glow are hidden (opening step 5).
  void BeginCompletion();

  void InitData();
  void InitUI();
  void InitCalendar();
  void InitProgressBar();
  void InitBtn();
  void SwitchPlayBtn();
  void ClearCalendar();
  void StepMonth(int direction);
  void Play();
  void PlayVideo();
  void ToGameScene();
  void ShowLevelCompleted();
  void UpdateProgressBar();
  void ShowItemGet();
  void ImgStateChange(const std::string& begin, const std::string& end, int trophy);

  DateTime curPage;
  std::vector<engine::Handle<Data_list>> itemList;
  int curIndex = 0;
  std::shared_ptr<RDChallengeData> rdData;
  bool isProChange = false;
  bool showChange = false;
  float proChangeTime = kProChangeFrames;
  int updateTimes = 0;

  engine::Handle<engine::Text> text_title_data;
  engine::Handle<engine::Button> btn_last, btn_next, btn_play, btn_play_video, btn_trophy;
  engine::Handle<engine::GameObject> btn_ad_loading;
  engine::Handle<Data_part> data_part;
  std::shared_ptr<engine::Prefab> data_list;
  std::array<engine::Handle<MarrowGraphic_Extend>, 3> img_collect;
  std::array<engine::Handle<engine::Slider>, 3> sliders;
  std::array<engine::Handle<engine::Text>, 3> text_progress;
  engine::Handle<engine::RectTransform> img_progressbar_icon;
  engine::Handle<UI_Base> coin_big, coin_light;
  engine::Handle<engine::ParticleSystem> challenge_coin_fly;

 protected:
  // Fields: the layout objects by their paths ("img_collect_01" to "_03", "Slider_01" to "_03",
  // "text_progress_01" to "_03"), "data_list" (the day cell's template path).
  void Deserialize(const engine::Fields& fields) override;
  void Update() override;

 private:
  DateTime DayOf(int day) const;
  void OnDaySelected();
  void ScaleTrail();
  void ReportVideoOffer(bool videoReady) const;
  void FlyBigCoin(Data_list& cell);
  void OnBigCoinLanded(engine::Handle<Data_list> cell, engine::Vec3 from);

  Host* host_ = nullptr;
  bool refreshBound_ = false;
};

}  // namespace qb
