/*
 * Shows one month's name and the picture that matches its number of completed days. InitWith turns
 * the count into a trophy through TrophyOf, then switches the images from that single value.
 */
#include "screens/trophy/List_trophy_single.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/tables/RDChallengeData.h"

namespace qb {

namespace {

// Works for both Image and UI_Base handles, and skips a widget that the prefab does not provide.
template <class T>
void ShowIf(const engine::Handle<T>& widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

List_trophy_single::Trophy List_trophy_single::TrophyOf(int32_t completedDays, int daysInMonth) {
  // Tested from the highest trophy down, so a full month wins over two weeks. In a 30-day month 30
  // gives WholeMonth, 29 gives TwoWeeks, 13 gives Week and 6 gives None.
  if (completedDays >= daysInMonth) return Trophy::WholeMonth;
  if (completedDays >= 14) return Trophy::TwoWeeks;
  if (completedDays >= 7) return Trophy::Week;
  return Trophy::None;
}

void List_trophy_single::Deserialize(const engine::Fields& fields) {
  text_title_month = fields.ComponentRef<engine::Text>("text_title_month");
  img_trophy_unlock = fields.ComponentRef<engine::Image>("img_trophy_unlock");
  img_trophy_shadow = fields.ComponentRef<UI_Base>("img_trophy_shadow");
  img_trophy_01 = fields.ComponentRef<engine::Image>("img_trophy_01");
  img_trophy_02 = fields.ComponentRef<engine::Image>("img_trophy_02");
  img_trophy_03 = fields.ComponentRef<engine::Image>("img_trophy_03");
}

void List_trophy_single::InitWith(const DateTime& date, const RDChallengeData* table, const MonthProgress& progress) {
  if (text_title_month && table) {
    // A month without an entry in the table leaves the label as it was.
    auto term = table->data.find(date.Month());
    if (term != table->data.end()) text_title_month->SetText(engine::Localization::GetTranslation(term->second));
  }
  // Without a progress function the count is 0, which gives no trophy.
  Trophy trophy = TrophyOf(progress ? progress(date) : 0, DateTime::DaysInMonth(date.Year(), date.Month()));
  // This image shows when no trophy was earned; the shadow goes with any earned trophy, next to
  // exactly one of the three trophy images.
  ShowIf(img_trophy_unlock, trophy == Trophy::None);
  ShowIf(img_trophy_shadow, trophy != Trophy::None);
  ShowIf(img_trophy_01, trophy == Trophy::Week);
  ShowIf(img_trophy_02, trophy == Trophy::TwoWeeks);
  ShowIf(img_trophy_03, trophy == Trophy::WholeMonth);
}

}  // namespace qb
