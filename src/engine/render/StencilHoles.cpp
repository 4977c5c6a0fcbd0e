/*
 * Cuts holes into a mask by rewriting the frame's draw commands. TakeHoles turns drawn shapes into
 * stored pieces; CutMask then draws each mask piece again, plainly outside the holes' bounding
 * boxes and through per-pixel pictures inside them. A piece carries three vertices, from which At
 * works out colour and texture coordinates at a point, so its outline can be split freely. The
 * pictures live in one process-wide cache, shared by all instances without locking, and the
 * frame's commands point into it. Holes have to be taken before the mask is cut, and one cut uses
 * them up.
 */
#include "engine/render/StencilHoles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "engine/render/Material.h"

namespace engine {
namespace {

using Piece = StencilHoles::Piece;

// Pictures of the mask under the holes, kept from frame to frame by where they are drawn, and
// made again only when what they show changes; dropped after this many cuts unused.
constexpr uint64_t kKeepCuts = 120;
// content is the hash of what the bitmap shows, and usedInCut is the cut count at its last use.
// Draw commands keep the bitmap's raw address, so an entry must outlive the drawing of the frame
// that names it.
struct PatchEntry {
  uint64_t content = 0;
  uint64_t usedInCut = 0;
  std::unique_ptr<Bitmap> bitmap;
};
std::map<uint64_t, PatchEntry>& Patches() {
  static std::map<uint64_t, PatchEntry> patches;
  return patches;
}
uint64_t& CutCount() {
  static uint64_t count = 0;
  return count;
}

// FNV-1a over whatever is fed in.
struct Hash {
  uint64_t value = 1469598103934665603ull;
  template <typename T>
  Hash& Add(const T& item) {
    // The raw bytes are hashed, so T must be trivially copyable and free of padding; otherwise
    // equal items could hash differently and pictures would be remade needlessly.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &item, sizeof(T));
    for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    return *this;
  }
  // A piece's outline, texture and texture coordinates; its alpha too when it is a hole's (the
  // mask's colours tint its pictures as it is drawn, so a fading mask keeps them).
  Hash& Add(const Piece& piece, bool withAlpha) {
    for (Vec2 p : piece.shape.corners()) Add(p);
    for (const RenderVertex& v : piece.surface) Add(v.position).Add(v.uv);
    if (withAlpha)
      for (const RenderVertex& v : piece.surface) Add(v.a);
    // Id and version stand for the texture's pixels, which are not hashed themselves.
    if (piece.texture) Add(piece.texture->id()).Add(piece.texture->version());
    return *this;
  }
};

// Rounds to the nearest whole number and clamps, so values extrapolated past the range do not
// wrap: 255.6 gives 255 and -3.2 gives 0.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0l, 255l)); }

// Copies the vertices out of the frame, so the pieces stay valid when commands are removed or
// later draws make the vertex list grow. Shapes that come out empty are dropped, and other kinds
// of command give no pieces.
std::vector<Piece> PiecesOf(const RenderFrame& frame, const DrawCommand& command) {
  std::vector<Piece> pieces;
  auto add = [&](std::vector<Vec2> corners, const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    Piece piece{ConvexPolygon(std::move(corners)), {a, b, c}, command.texture};
    if (!piece.shape.empty()) pieces.push_back(std::move(piece));
  };
  if (command.kind == DrawCommand::Kind::Quad && command.first + 4 <= frame.vertices.size()) {
    const RenderVertex* v = &frame.vertices[command.first];
    add({v[0].position, v[1].position, v[2].position, v[3].position}, v[0], v[1], v[2]);
  } else if (command.kind == DrawCommand::Kind::Triangles && command.first + command.count <= frame.indices.size()) {
    // Only whole triangles are read: with a count of 7, the seventh index is ignored.
    for (uint32_t i = command.first; i + 3 <= command.first + command.count; i += 3) {
      const RenderVertex& a = frame.vertices[static_cast<size_t>(frame.indices[i])];
      const RenderVertex& b = frame.vertices[static_cast<size_t>(frame.indices[i + 1])];
      const RenderVertex& c = frame.vertices[static_cast<size_t>(frame.indices[i + 2])];
      add({a.position, b.position, c.position}, a, b, c);
    }
  }
  return pieces;
}

// Draws the polygon with the piece's colours and texture coordinates: an upright rectangle of one
// colour as a quad (the backends' fast path), anything else as a fan of triangles.
void Draw(RenderFrame& frame, const ConvexPolygon& shape, const Piece& surface, const Bitmap* texture) {
  DrawCommand command;
  command.texture = texture;
  std::vector<RenderVertex> corners;
  for (Vec2 p : shape.corners()) corners.push_back(surface.At(p));
  bool oneColour = std::all_of(corners.begin(), corners.end(), [&](const RenderVertex& v) {
    return v.r == corners[0].r && v.g == corners[0].g && v.b == corners[0].b && v.a == corners[0].a;
  });
  // Both conditions matter: a slanted or many-sided outline is no quad, and differing corner
  // colours go to the triangles.
  if (shape.IsUprightRect() && oneColour) {
    Rect b = shape.Bounds();
    command.kind = DrawCommand::Kind::Quad;
    command.first = static_cast<uint32_t>(frame.vertices.size());
    command.count = 4;
    for (Vec2 p : {Vec2{b.x, b.y + b.height}, Vec2{b.x, b.y}, Vec2{b.x + b.width, b.y}, Vec2{b.x + b.width, b.y + b.height}})
      frame.vertices.push_back(surface.At(p));
    frame.commands.push_back(command);
    return;
  }
  int base = static_cast<int>(frame.vertices.size());
  frame.vertices.insert(frame.vertices.end(), corners.begin(), corners.end());
  command.kind = DrawCommand::Kind::Triangles;
  command.first = static_cast<uint32_t>(frame.indices.size());
  // The fan shares the first corner, so five corners give three triangles and nine indices. The
  // indices are absolute positions in the frame's vertex list, hence base.
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) frame.indices.insert(frame.indices.end(), {base, base + i, base + i + 1});
  command.count = static_cast<uint32_t>(frame.indices.size()) - command.first;
  frame.commands.push_back(command);
}

std::vector<ConvexPolygon> Less(const std::vector<ConvexPolygon>& pieces, const ConvexPolygon& hole) {
  std::vector<ConvexPolygon> rest;
  for (const ConvexPolygon& piece : pieces)
    for (ConvexPolygon& left : piece.Subtract(hole)) rest.push_back(std::move(left));
  return rest;
}

// Coordinates outside the bitmap take the nearest edge texel, which lets callers ask for
// neighbours past the border. The bitmap needs at least one pixel, and the result points at its
// four bytes, alpha last.
const uint8_t* Texel(const Bitmap& bitmap, int x, int y) {
  x = std::clamp(x, 0, bitmap.width() - 1);
  y = std::clamp(y, 0, bitmap.height() - 1);
  return &bitmap.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(bitmap.width()) + static_cast<size_t>(x)) * 4];
}

// The alpha between texels, so that a hole stretched over many pixels keeps a smooth edge.
float AlphaAt(const Bitmap& bitmap, Vec2 uv) {
  // Texel centres lie at half steps, hence the shift by 0.5. In a bitmap two texels wide, uv.x 0.5
  // gives x = 0.5, an even mix of texels 0 and 1; uv.x 0 gives -0.5, where both neighbours clamp
  // to texel 0.
  float x = uv.x * static_cast<float>(bitmap.width()) - 0.5f, y = uv.y * static_cast<float>(bitmap.height()) - 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  float top = Texel(bitmap, x0, y0)[3] * (1 - fx) + Texel(bitmap, x0 + 1, y0)[3] * fx;
  float bottom = Texel(bitmap, x0, y0 + 1)[3] * (1 - fx) + Texel(bitmap, x0 + 1, y0 + 1)[3] * fx;
  return (top * (1 - fy) + bottom * fy) / 255;
}

}  // namespace

// Weighs the three vertices by cross products, so that the weights sum to 1. Points outside the
// triangle are extrapolated: the fourth corner of a parallelogram gets the weights 1, -1 and 1,
// which is how three vertices describe a whole quad.
RenderVertex Piece::At(Vec2 p) const {
  const RenderVertex &a = surface[0], &b = surface[1], &c = surface[2];
  Vec2 ab = b.position - a.position, ac = c.position - a.position, ap = p - a.position;
  float d = ab.x * ac.y - ab.y * ac.x;
  RenderVertex v = a;
  v.position = p;
  // The three vertices are nearly on one line and the division would blow up, so the first
  // vertex's colour and texture coordinates serve everywhere.
  if (std::fabs(d) < 1e-9f) return v;
  float wb = (ap.x * ac.y - ap.y * ac.x) / d, wc = (ab.x * ap.y - ab.y * ap.x) / d, wa = 1 - wb - wc;
  auto mix = [&](uint8_t x, uint8_t y, uint8_t z) { return Byte(wa * x + wb * y + wc * z); };
  v.r = mix(a.r, b.r, c.r);
  v.g = mix(a.g, b.g, c.g);
  v.b = mix(a.b, b.b, c.b);
  v.a = mix(a.a, b.a, c.a);
  // Kept in the texture: the backends draw nothing for a coordinate a rounding error past it.
  Vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
  v.uv = {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
  return v;
}

bool StencilHoles::IsWrite(const Material* material) { return material && material->name() == kWrite; }
bool StencilHoles::IsMask(const Material* material) { return material && material->name() == kMask; }

// Text commands leave no hole but are removed with the rest. The vertices stay in the frame, no
// longer referred to by these commands. Repeated calls add to the holes already held.
void StencilHoles::TakeHoles(RenderFrame& frame, size_t firstCommand) {
  for (size_t i = firstCommand; i < frame.commands.size(); ++i)
    if (frame.commands[i].text < 0)
      for (Piece& piece : PiecesOf(frame, frame.commands[i])) holes_.push_back(std::move(piece));
  frame.commands.resize(firstCommand);
}

// Without holes the mask's commands are left untouched. Otherwise the boxes and the hash must be
// ready before the first piece is drawn, because DrawUncut, OwnParts and Patch read them.
void StencilHoles::CutMask(RenderFrame& frame, size_t firstCommand) {
  if (holes_.empty()) return;
  ++CutCount();
  holeBoxes_.clear();
  Hash holes;
  for (const Piece& hole : holes_) {
    holeBoxes_.push_back(ConvexPolygon::Of(hole.shape.Bounds()));
    holes.Add(hole, true);
  }
  holesHash_ = holes.value;
  // Copied first, because the replacements are appended to the same list from firstCommand on, in
  // the mask's own drawing order.
  std::vector<DrawCommand> mask(frame.commands.begin() + static_cast<long>(firstCommand), frame.commands.end());
  frame.commands.resize(firstCommand);
  size_t index = 0;
  for (const DrawCommand& part : mask) {
    if (part.text >= 0 || (part.kind != DrawCommand::Kind::Quad && part.kind != DrawCommand::Kind::Triangles)) {
      frame.commands.push_back(part);  // text is not cut
      continue;
    }
    for (const Piece& piece : PiecesOf(frame, part)) {
      DrawUncut(frame, piece);
      DrawUnderHoles(frame, piece, index++);
    }
  }
  holes_.clear();
  auto& patches = Patches();
  // Runs after drawing, so the pictures this cut used are fresh and stay. One last used in cut 10
  // survives cut 130 and goes in cut 131. Age is counted in cuts, so several masks in a frame age
  // the cache faster.
  std::erase_if(patches, [](const auto& entry) { return entry.second.usedInCut + kKeepCuts < CutCount(); });
}

void StencilHoles::DrawUncut(RenderFrame& frame, const Piece& mask) const {
  std::vector<ConvexPolygon> rest{mask.shape};
  // Each box is taken from what the earlier boxes left; a mask wholly under the boxes leaves
  // nothing to draw here.
  for (const ConvexPolygon& box : holeBoxes_) rest = Less(rest, box);
  for (const ConvexPolygon& part : rest) Draw(frame, part, mask, mask.texture);
}

// Overlapping boxes must not draw the same area twice, or a translucent mask would blend over
// itself. With boxes from 0 to 10 and 5 to 15 across, the first owns 0 to 10 and the second only
// 10 to 15. Patch still applies all holes to each part, so the overlap loses nothing.
std::vector<ConvexPolygon> StencilHoles::OwnParts(size_t hole, const ConvexPolygon& within) const {
  std::vector<ConvexPolygon> parts{within.Intersect(holeBoxes_[hole])};
  if (parts[0].empty()) return {};
  for (size_t other = 0; other < hole; ++other) parts = Less(parts, holeBoxes_[other]);
  return parts;
}

void StencilHoles::DrawUnderHoles(RenderFrame& frame, const Piece& mask, size_t maskIndex) const {
  for (size_t hole = 0; hole < holes_.size(); ++hole) {
    std::vector<ConvexPolygon> parts = OwnParts(hole, mask.shape);
    for (size_t i = 0; i < parts.size(); ++i) {
      Rect b = parts[i].Bounds();
      int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
      // Grown outwards to whole pixels, so the picture has one texel per target pixel: a part from
      // 2.3 to 5.1 gets a box from 2 to 6, four texels wide.
      RectInt box{x0, y0, static_cast<int>(std::ceil(b.x + b.width)) - x0, static_cast<int>(std::ceil(b.y + b.height)) - y0};
      if (box.width <= 0 || box.height <= 0) continue;
      // Where it is drawn: which mask piece, hole and part, and where that mask is.
      uint64_t slot = Hash{}.Add(maskIndex).Add(mask.surface[0].position).Add(hole).Add(i).value;
      // The mask's colours over the part, its picture mapped onto the box.
      Piece over = mask;
      Vec2 lo{static_cast<float>(box.x), static_cast<float>(box.y)};
      Vec2 size{static_cast<float>(box.width), static_cast<float>(box.height)};
      const Vec2 corners[3] = {lo, lo + Vec2{size.x, 0}, lo + Vec2{0, size.y}};
      for (int k = 0; k < 3; ++k) {
        // The box may reach past the mask piece, so its corner colours can be extrapolated. The
        // texture coordinates are then replaced, running from 0 to 1 over the box, because the
        // patch is drawn in place of the mask's own texture.
        over.surface[k] = mask.At(corners[k]);
        over.surface[k].uv = {(corners[k].x - lo.x) / size.x, (corners[k].y - lo.y) / size.y};
      }
      Draw(frame, parts[i], over, Patch(mask, box, slot));
    }
  }
}

// The mask's texture (white without one) over a box of target pixels, each pixel's alpha times
// what every hole over it leaves of the mask.
const Bitmap* StencilHoles::Patch(const Piece& mask, const RectInt& box, uint64_t slot) const {
  // The slot says where a picture is kept, this hash whether it still shows the right thing.
  // Anything that affects the pixels below has to be fed in here, or a stale picture would be
  // reused.
  Hash content;
  content.Add(box).Add(mask, false).Add(holesHash_);
  PatchEntry& entry = Patches()[slot];
  entry.usedInCut = CutCount();
  if (entry.bitmap && entry.content == content.value) return entry.bitmap.get();
  if (!entry.bitmap || entry.bitmap->width() != box.width || entry.bitmap->height() != box.height)
    entry.bitmap = std::make_unique<Bitmap>(box.width, box.height);
  entry.content = content.value;
  for (int y = 0; y < box.height; ++y) {
    uint8_t* out = entry.bitmap->Row(y);
    for (int x = 0; x < box.width; ++x, out += 4) {
      Vec2 p{static_cast<float>(box.x + x) + 0.5f, static_cast<float>(box.y + y) + 0.5f};
      float keep = 1;
      // Holes multiply rather than add: two untextured ones of alpha 128 each keep 127/255,
      // together about 0.248, so an opaque mask pixel ends at alpha 63. The sample point is the
      // pixel's centre.
      for (const Piece& hole : holes_) {
        if (!hole.shape.Contains(p)) continue;
        RenderVertex at = hole.At(p);
        keep *= 1 - static_cast<float>(at.a) / 255 * (hole.texture ? AlphaAt(*hole.texture, at.uv) : 1);
      }
      if (mask.texture) {
        // The mask's texture is read at the nearest texel, without its vertex colours; those are
        // applied when the patch is drawn, and using them here would tint twice.
        Vec2 uv = mask.At(p).uv;
        const uint8_t* texel = Texel(*mask.texture, static_cast<int>(std::floor(uv.x * static_cast<float>(mask.texture->width()))),
                                     static_cast<int>(std::floor(uv.y * static_cast<float>(mask.texture->height()))));
        std::copy(texel, texel + 3, out);
        out[3] = Byte(texel[3] * keep);
      } else {
        out[0] = out[1] = out[2] = 255;
        out[3] = Byte(255 * keep);
      }
    }
  }
  // A reused bitmap keeps its address, so new pixels have to be announced once they are written.
  entry.bitmap->MarkChanged();
  return entry.bitmap.get();
}

}  // namespace engine
