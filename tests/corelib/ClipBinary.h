/*
 * Builds small frame-animation assets in memory for tests. A test fills in a ClipBinary, or takes
 * the one from ThreeFrames, and MakeAsset stores the bytes from Write in an asset, beside
 * solid-colour materials named after the textures. The parts refer to each other by index: a
 * sprite to its module, a module to its texture, a sequence to its frame. Write checks none of
 * these indices.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "corelib/clipanim/ClipAnimationDataAsset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"

namespace cliptest {

// Writes frame-animation binaries in the tool's big-endian format from a readable description.
struct ClipBinary {
  struct Texture {
    std::string name;
    std::vector<std::string> suits;
  };
  struct Module {
    int texture, x, y, w, h;
  };
  struct Sprite {
    int flip, module, x, y, transform = -1;
  };
  struct Sequence {
    int duration, frame;
  };
  struct Transform {
    int rotation, scaleX, scaleY;
    uint32_t argb;
  };
  std::vector<Texture> textures;
  std::vector<Module> modules;
  std::vector<std::vector<Sprite>> frames;
  std::vector<std::vector<Sequence>> actions;
  std::vector<Transform> transforms;

  // The order of the writes is the format. Frames and actions are stored in columns: all the
  // counts, then all the start offsets, then the records of every frame or action in one flat run.
  std::vector<uint8_t> Write() const {
    std::vector<uint8_t> out;
    // Keeps the low 8 bits only, so a count written through it, such as the sprites of one frame,
    // must stay below 256.
    auto u8 = [&](int v) { out.push_back(static_cast<uint8_t>(v)); };
    // High byte first. A negative value goes out in two's complement, so a sprite's default
    // transform of -1 becomes 0xFF 0xFF.
    auto u16 = [&](int v) { u8(v >> 8 & 0xFF), u8(v & 0xFF); };
    auto u32 = [&](uint32_t v) { u16(static_cast<int>(v >> 16)), u16(static_cast<int>(v & 0xFFFF)); };
    auto str = [&](const std::string& s) {
      u16(static_cast<int>(s.size()));
      out.insert(out.end(), s.begin(), s.end());
    };
    u8(0);
    u8(static_cast<int>(textures.size()));
    for (const auto& t : textures) {
      str(t.name);
      u8(static_cast<int>(t.suits.size()));
      for (const auto& s : t.suits) str(s);
    }
    u16(static_cast<int>(modules.size()));
    for (const auto& m : modules) u8(m.texture), u16(m.x), u16(m.y), u16(m.w), u16(m.h);
    u16(0), u16(0), u16(0);  // the reserved table: no bytes, two values, the last 0
    u16(static_cast<int>(frames.size()));
    for (size_t f = 0; f < frames.size(); ++f) u8(0), u8(0);
    for (const auto& f : frames) u8(static_cast<int>(f.size()));
    int offset = 0;
    // An offset is the index of the frame's first sprite in the flat run, not a byte position.
    // ThreeFrames gives 0, 1, 2 and then the total 3 twice; its actions of 3 and 1 steps give 0,
    // 3, then 4 twice.
    for (const auto& f : frames) u16(offset), offset += static_cast<int>(f.size());
    u16(offset);
    u16(offset);
    for (const auto& f : frames)
      for (const auto& s : f) u8(s.flip), u16(s.module), u16(s.x), u16(s.y), u16(0), u16(0), u16(s.transform), u16(0);
    u16(static_cast<int>(actions.size()));
    for (size_t a = 0; a < actions.size(); ++a) u8(0);
    for (const auto& a : actions) u8(static_cast<int>(a.size()));
    offset = 0;
    for (const auto& a : actions) u16(offset), offset += static_cast<int>(a.size());
    u16(offset);
    u16(offset);
    for (const auto& a : actions)
      for (const auto& q : a) {
        for (int i = 0; i < 4; ++i) u16(0);
        u8(q.duration), u16(q.frame);
        for (int i = 0; i < 3; ++i) u16(0);
        u16(0), u16(0);  // no keys, no zone records
      }
    u16(0), u16(0);  // boxes
    u16(0);          // mechs
    u16(static_cast<int>(transforms.size()));
    for (const auto& t : transforms) u16(t.rotation), u32(static_cast<uint32_t>(t.scaleX)), u32(static_cast<uint32_t>(t.scaleY)), u32(t.argb);
    return out;
  }
};

// A texture of w x h pixels in one colour, as a material.
inline std::shared_ptr<engine::Material> SolidMaterial(const std::string& name, engine::Color color, int w = 64, int h = 64) {
  auto texture = std::make_shared<engine::Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) texture->SetPixel(x, y, color);
  auto material = std::make_shared<engine::Material>(name);
  material->SetMainTexture(texture);
  return material;
}

// A negative materials makes one material per texture. Any other count must not exceed the number
// of textures, since each name is read from binary.textures[t].
inline std::shared_ptr<qb::ClipAnimationDataAsset> MakeAsset(const ClipBinary& binary, int materials = -1) {
  auto asset = std::make_shared<qb::ClipAnimationDataAsset>("test");
  asset->ClipAnimationBin_ = binary.Write();
  size_t count = materials < 0 ? binary.textures.size() : static_cast<size_t>(materials);
  static const engine::Color kColours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  for (size_t t = 0; t < count; ++t)
    asset->SourceMaterialList_.push_back(SolidMaterial(binary.textures[t].name, kColours[t % 3]));
  return asset;
}

// Three frames of one 20 x 10 module; action 0 shows frames 0, 1, 2 for 2, 1 and 3 ticks, action
// 1 frame 2 for 1 tick.
inline ClipBinary ThreeFrames() {
  ClipBinary b;
  b.textures = {{"A", {"A_gold"}}};
  b.modules = {{0, 0, 0, 20, 10}};
  // The frames differ only in the sprite's x of 0, 5 or 10, so its position tells which frame
  // shows.
  b.frames = {{{0, 0, 0, 0}}, {{0, 0, 5, 0}}, {{0, 0, 10, 0}}};
  b.actions = {{{2, 0}, {1, 1}, {3, 2}}, {{1, 2}}};
  return b;
}

}  // namespace cliptest
