#include "engine/render/StencilHoles.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/Material.h"

namespace engine {
namespace {

struct Box {
  float x0, y0, x1, y1;
  bool Contains(float x, float y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

Box BoxOf(const RenderFrame& frame, const DrawCommand& quad) {
  Box b{1e30f, 1e30f, -1e30f, -1e30f};
  for (uint32_t i = quad.first; i < quad.first + 4; ++i) {
    Vec2 p = frame.vertices[i].position;
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b;
}

// White with the alpha turned over, made once per picture (and again when it changes).
const Bitmap* InvertedAlpha(const Bitmap& source) {
  struct Entry {
    uint32_t version;
    std::unique_ptr<Bitmap> bitmap;
  };
  static std::map<uint64_t, Entry> cache;
  Entry& entry = cache[source.id()];
  if (!entry.bitmap || entry.version != source.version()) {
    entry.bitmap = std::make_unique<Bitmap>(source.width(), source.height());
    const auto& in = source.pixels();
    for (int y = 0; y < source.height(); ++y) {
      uint8_t* out = entry.bitmap->Row(y);
      for (int x = 0; x < source.width(); ++x) {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(source.width()) + static_cast<size_t>(x)) * 4;
        out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = 255;
        out[4 * x + 3] = static_cast<uint8_t>(255 - in[i + 3]);
      }
    }
    entry.version = source.version();
  }
  return entry.bitmap.get();
}

void AddFlatQuad(RenderFrame& frame, Box b, const RenderVertex& colour) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Quad;
  command.first = static_cast<uint32_t>(frame.vertices.size());
  command.count = 4;
  for (Vec2 p : {Vec2{b.x0, b.y1}, Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x1, b.y1}}) {
    RenderVertex v = colour;
    v.position = p;
    frame.vertices.push_back(v);
  }
  frame.commands.push_back(command);
}

}  // namespace

bool StencilHoles::IsWrite(const Material* material) { return material && material->name() == kWrite; }
bool StencilHoles::IsMask(const Material* material) { return material && material->name() == kMask; }

void StencilHoles::TakeHoles(RenderFrame& frame, size_t firstCommand) {
  for (size_t i = firstCommand; i < frame.commands.size(); ++i)
    if (frame.commands[i].kind == DrawCommand::Kind::Quad) holes_.push_back(frame.commands[i]);
  frame.commands.resize(firstCommand);
}

void StencilHoles::CutMask(RenderFrame& frame, size_t firstCommand) {
  if (holes_.empty()) return;
  std::vector<DrawCommand> mask(frame.commands.begin() + static_cast<long>(firstCommand), frame.commands.end());
  frame.commands.resize(firstCommand);
  std::vector<Box> holes;
  for (const auto& hole : holes_) holes.push_back(BoxOf(frame, hole));
  for (const DrawCommand& part : mask) {
    if (part.kind != DrawCommand::Kind::Quad || part.texture) {
      frame.commands.push_back(part);  // only flat quads are cut
      continue;
    }
    Box whole = BoxOf(frame, part);
    RenderVertex colour = frame.vertices[part.first];
    // The mask's box cut along every hole edge; the cells outside every hole are drawn.
    std::vector<float> xs{whole.x0, whole.x1}, ys{whole.y0, whole.y1};
    for (const Box& h : holes) {
      xs.insert(xs.end(), {std::clamp(h.x0, whole.x0, whole.x1), std::clamp(h.x1, whole.x0, whole.x1)});
      ys.insert(ys.end(), {std::clamp(h.y0, whole.y0, whole.y1), std::clamp(h.y1, whole.y0, whole.y1)});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t j = 0; j + 1 < ys.size(); ++j)
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        Box cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
        float cx = (cell.x0 + cell.x1) / 2, cy = (cell.y0 + cell.y1) / 2;
        if (std::none_of(holes.begin(), holes.end(), [&](const Box& h) { return h.Contains(cx, cy); })) AddFlatQuad(frame, cell, colour);
      }
    // Inside a hole the mask shows only where the hole's picture is transparent.
    for (const DrawCommand& hole : holes_) {
      if (!hole.texture) continue;
      DrawCommand patch = hole;
      patch.texture = InvertedAlpha(*hole.texture);
      patch.first = static_cast<uint32_t>(frame.vertices.size());
      for (uint32_t k = 0; k < 4; ++k) {
        RenderVertex v = colour;
        v.position = frame.vertices[hole.first + k].position;
        v.uv = frame.vertices[hole.first + k].uv;
        frame.vertices.push_back(v);
      }
      frame.commands.push_back(patch);
    }
  }
  holes_.clear();
}

}  // namespace engine
