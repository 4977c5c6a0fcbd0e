/*
 * Declares the component behind a year title, which holds one text handle filled from the prefab's
 * fields and written by InitWith.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/DateTime.h"

namespace engine {
class Text;
}

namespace qb {

// The trophy wall's year title.
class List_title : public engine::Component {
 public:
  void InitWith(const DateTime& date);
  void Deserialize(const engine::Fields& fields) override;

  engine::Handle<engine::Text> text_title_years;
};

}  // namespace qb
