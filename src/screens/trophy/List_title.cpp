/*
 * Writes the year of a given date into a title label. UIFormTrophyAll calls InitWith after
 * instantiating the title's template.
 */
#include "screens/trophy/List_title.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"

namespace qb {

void List_title::Deserialize(const engine::Fields& fields) { text_title_years = fields.ComponentRef<engine::Text>("text_title_years"); }

void List_title::InitWith(const DateTime& date) {
  if (text_title_years) text_title_years->SetText(std::to_string(date.Year()));
}

}  // namespace qb
