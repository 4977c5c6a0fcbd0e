/*
 * Dresses a level-end window for its difficulty. Read collects the presets, sprites and scene
 * parts from the layout, Apply picks from them by index, and Clear drops the scene handles but
 * keeps the presets and sprite names.
 */
#include "screens/levelend/DifficultyLook.h"

#include "engine/core/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qb {

void DifficultyLook::Read(const engine::Fields& fields, const std::string& titleField, const std::string& boardField) {
  fields.Read("titleMaterialPresets", titleMaterialPresets);
  if (fields.Has("boardNormalSprites"))
    for (const auto& entry : fields.Json().at("boardNormalSprites"))
      if (entry.is_object()) boardNormalSprites.emplace_back(entry.value("atlas", ""), entry.value("sprite", ""));
  const std::array<const char*, 3> titles{"img_title_normal", "img_title_hard", "img_title_exhard"};
  for (size_t i = 0; i < titles.size(); ++i) img_title[i] = fields.ObjectRef(titles[i]);
  title = fields.ComponentRef<engine::Text>(titleField);
  if (!boardField.empty()) board = fields.ComponentRef<engine::Image>(boardField);
}

void DifficultyLook::Apply(int difficulty, const std::array<engine::Handle<engine::GameObject>, 3>& titles, engine::Text* title,
                           const std::vector<std::string>& presets, engine::Image* board,
                           const std::vector<std::pair<std::string, std::string>>& sprites) {
  // Outside 0 to 2 nothing is touched, not even the title pictures.
  if (difficulty < 0 || difficulty > 2) return;
  auto index = static_cast<size_t>(difficulty);
  // Difficulty 1 turns picture 1 on and 0 and 2 off, so a repeated call leaves one picture
  // showing.
  for (size_t i = 0; i < titles.size(); ++i)
    if (titles[i]) titles[i]->SetActive(i == index);
  // A list shorter than the difficulty needs leaves that part's present look.
  if (title && index < presets.size()) title->SetStyle(presets[index]);
  if (board && index < sprites.size())
    if (auto sprite = engine::SpriteAtlas::Find(sprites[index].first, sprites[index].second)) board->SetSprite(sprite);
}

void DifficultyLook::Clear() {
  for (auto& h : img_title) h.Reset();
  title.Reset();
  board.Reset();
}

}  // namespace qb
