/*
 * Draws a sprite, or a plain coloured rectangle without one, as quads or a triangle fan, and tells
 * the layout how large the sprite is. DrawGraphic is the entry: it fits the rectangle to the
 * sprite's aspect and hands over to the simple, sliced or filled path; the simple path branches
 * again into dissolved and scrolled drawing. Size queries and drawing both read overrideSprite(),
 * so an override counts in both. Setters of the sprites and the type notify the layout, while the
 * fill amount just dirties the vertices. Filled shapes are worked out in a unit square with y up,
 * then mapped to the rectangle and to the sprite's UVs.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Dissolve.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Where a radial fill turns around and the direction its hand starts in (degrees from +x,
// counter-clockwise), per origin, for a clockwise fill; a counter-clockwise fill starts along
// the other edge of the sweep.
struct Radial {
  Vec2 centre;
  float startClockwise;
  float sweep;
};

Radial RadialOf(Image::FillMethod method, int origin) {
  // Brings an origin outside 0..3 into the tables' range; the added 4 is for negatives, whose
  // remainder is negative in C++: -1 becomes 3.
  int o = ((origin % 4) + 4) % 4;
  switch (method) {
    // The hand starts along the edge from which a clockwise quarter turn stays inside the square:
    // at the bottom-left corner it goes from 90 (up) to 0 (right).
    case Image::FillMethod::Radial90: {
      constexpr std::array<Vec2, 4> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
      constexpr std::array<float, 4> starts = {90, 0, -90, 180};
      return {corners[static_cast<size_t>(o)], starts[static_cast<size_t>(o)], 90};
    }
    case Image::FillMethod::Radial180: {
      constexpr std::array<Vec2, 4> edges = {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
      constexpr std::array<float, 4> starts = {180, 90, 0, -90};
      return {edges[static_cast<size_t>(o)], starts[static_cast<size_t>(o)], 180};
    }
    default: {
      constexpr std::array<float, 4> starts = {-90, 0, 90, 180};
      return {{0.5f, 0.5f}, starts[static_cast<size_t>(o)], 360};
    }
  }
}

Vec2 Direction(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

// Where a ray from c (inside the unit square) along d leaves the square.
Vec2 Exit(Vec2 c, Vec2 d) {
  // The nearest wall ahead sets the distance. A component near zero is skipped to avoid dividing
  // by it; as d has length 1, the other one then sets t. From (0.5, 0) straight up, t is 1 and the
  // exit is (0.5, 1).
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  return c + d * t;
}

// The part of the unit square swept by a hand from `from` degrees through `sweep` degrees
// (negative: clockwise) around c, as a fan around c: the rim points in sweep order.
std::vector<Vec2> SectorRim(Vec2 c, float from, float sweep) {
  std::vector<Vec2> rim{Exit(c, Direction(from))};
  constexpr std::array<Vec2, 4> corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  // Corners strictly inside the sweep, ordered by how far the hand has turned to reach them.
  std::vector<std::pair<float, Vec2>> passed;
  for (Vec2 corner : corners) {
    Vec2 to = corner - c;
    // In a radial 90 fill the centre is itself a corner: it has no direction from c and is already
    // the fan's hub.
    if (to.SqrLength() < 1e-8f) continue;
    float angle = std::atan2(to.y, to.x) * kRad2Deg - from;
    // Degrees turned from the start in the sweep's own direction, within 0..360. Adding 720 keeps
    // the argument positive, since fmod's result takes its sign.
    float turned = sweep < 0 ? std::fmod(-angle + 720.0f, 360.0f) : std::fmod(angle + 720.0f, 360.0f);
    // Corners at either end of the sweep are left out, as Exit already gives those points. Half a
    // clockwise radial 360 from the top starts at 90 and sweeps -180: the top-right corner comes
    // after 45 degrees and the bottom-right after 135, while the other two, at 225 and 315, fall
    // outside.
    if (turned > 1e-3f && turned < std::fabs(sweep) - 1e-3f) passed.push_back({turned, corner});
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& p : passed) rim.push_back(p.second);
  rim.push_back(Exit(c, Direction(from + sweep)));
  return rim;
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Cleared before the equality test, so that setting even the same sprite, or null, ends the
  // missing state.
  spriteMissing_ = false;
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  LayoutRebuilder::NoteChange();
  SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == overrideSprite_) return;
  overrideSprite_ = std::move(sprite);
  LayoutRebuilder::NoteChange();
  SetVerticesDirty();
}

void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  LayoutRebuilder::NoteChange();
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so 1.5 on a full image is no change. The layout sizes do not
  // depend on the fill, hence no note to the layout.
  float clamped = Clamp01(amount);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
  const auto& s = overrideSprite();
  return s ? s->pixelsPerUnit() / 100.0f : 1.0f;
}

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  const auto& s = overrideSprite();
  if (!s || !rt) return;
  rt->SetSizeDelta({s->rect().width / pixelsPerUnit(), s->rect().height / pixelsPerUnit()});
}

float Image::preferredWidth() const {
  const auto& s = overrideSprite();
  // Without a sprite the answer is 0, which the layout takes as an opinion; a negative value would
  // mean none.
  return s ? s->rect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
  const auto& s = overrideSprite();
  return s ? s->rect().height / pixelsPerUnit() : 0;
}

float Image::minWidth() const {
  const auto& s = overrideSprite();
  return type_ == Type::Sliced && s ? static_cast<float>(s->border().left + s->border().right) / pixelsPerUnit() : 0;
}

float Image::minHeight() const {
  const auto& s = overrideSprite();
  return type_ == Type::Sliced && s ? static_cast<float>(s->border().bottom + s->border().top) / pixelsPerUnit() : 0;
}

Rect Image::AspectRect(Rect r) const {
  const auto& s = overrideSprite();
  if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
  float aspect = static_cast<float>(s->rect().width) / static_cast<float>(s->rect().height);
  // Shortens the side that is too long. A 100 by 50 sprite (aspect 2) in a 300 by 100 rectangle
  // becomes 200 by 100, centred with 50 free on either side.
  Vec2 size = r.width / r.height > aspect ? Vec2{r.height * aspect, r.height} : Vec2{r.width, r.width / aspect};
  return {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
}

const Bitmap* Image::TextureOf(const Sprite& sprite) const {
  const Bitmap* texture = sprite.texture().get();
  const auto& m = material();
  return texture && m && m->name() == GreyBitmaps::kGreyMaterialName ? GreyBitmaps::Of(*texture) : texture;
}

void Image::DrawSimple(DrawContext& context, const Mat4& m, Rect r, Color color) const {
  const auto& s = overrideSprite();
  // The order decides: a dissolve below 1 takes precedence over scrolling, and at 1 or above the
  // image falls through to the other branches.
  if (Dissolve::Applies(material().get()) && Dissolve::Level(*material()) < 1) {
    DrawDissolved(context, m, r, color);
  } else if (s && material() && material()->HasProperty(kScrollY)) {
    DrawScrolled(context, m, r, color, material()->GetFloat(kScrollY));
  } else if (s) {
    context.AddRect(m, r, s->uvTopLeft(), s->uvBottomRight(), TextureOf(*s), color);
  } else {
    context.AddRect(m, r, {0, 0}, {1, 1}, nullptr, color);
  }
}

// The picture wraps around vertically: the rectangle's bottom shows the sprite from the offset's
// fraction up, and the part pushed off the top comes back in below it, as two plain quads so
// that every backend draws it alike.
void Image::DrawScrolled(DrawContext& context, const Mat4& m, Rect r, Color color, float offset) const {
  const auto& s = overrideSprite();
  float f = offset - std::floor(offset);
  Vec2 uvTL = s->uvTopLeft(), uvBR = s->uvBottomRight();
  const Bitmap* texture = TextureOf(*s);
  auto v = [&](float up) { return uvBR.y + up * (uvTL.y - uvBR.y); };
  // At offset 0.25 and height 100 the lower 75 units show the sprite from a quarter up to its top,
  // and the upper 25 show its lowest quarter.
  float split = r.height * (1 - f);
  // For a tiny negative offset rounding can bring f to exactly 1; this quad is then empty and
  // skipped, as the upper one is when f is 0.
  if (split > 0) context.AddRect(m, {r.x, r.y, r.width, split}, {uvTL.x, v(1)}, {uvBR.x, v(f)}, texture, color);
  if (f > 0)
    context.AddRect(m, {r.x, r.y + split, r.width, r.height - split}, {uvTL.x, v(f)}, {uvBR.x, v(0)}, texture, color);
}

void Image::DrawDissolved(DrawContext& context, const Mat4& m, Rect r, Color color) const {
  float level = Dissolve::Level(*material());
  if (level <= 0) return;
  const auto& s = overrideSprite();
  Vec2 uvTL = s ? s->uvTopLeft() : Vec2{0, 0}, uvBR = s ? s->uvBottomRight() : Vec2{1, 1};
  const Bitmap* texture = s ? TextureOf(*s) : nullptr;
  float w = r.width / Dissolve::kColumns, h = r.height / Dissolve::kRows;
  // dv is the step in v for one row upwards, so its sign follows the sprite's own direction.
  float du = (uvBR.x - uvTL.x) / Dissolve::kColumns, dv = (uvTL.y - uvBR.y) / Dissolve::kRows;
  for (int row = 0; row < Dissolve::kRows; ++row) {
    for (int column = 0; column < Dissolve::kColumns; ++column) {
      float alpha = Dissolve::CellAlpha(level, column, row);
      if (alpha <= 0) continue;
      Color c = color;
      c.a *= alpha;
      // Rows count up from the bottom; the sprite's v runs from its bottom edge up to its top one.
      Rect cell{r.x + w * static_cast<float>(column), r.y + h * static_cast<float>(row), w, h};
      Vec2 cellTL{uvTL.x + du * static_cast<float>(column), uvBR.y + dv * static_cast<float>(row + 1)};
      Vec2 cellBR{uvTL.x + du * static_cast<float>(column + 1), uvBR.y + dv * static_cast<float>(row)};
      context.AddRect(m, cell, cellTL, cellBR, texture, c);
    }
  }
}

void Image::DrawFilled(DrawContext& context, const Mat4& m, Rect r, Color color) const {
  if (fillAmount_ <= 0) return;
  const auto& s = overrideSprite();
  Vec2 uvTL = s ? s->uvTopLeft() : Vec2{0, 0}, uvBR = s ? s->uvBottomRight() : Vec2{1, 1};
  const Bitmap* texture = s ? TextureOf(*s) : nullptr;
  // A point of the unit square (y up) on the rectangle and on the sprite.
  auto at = [&](Vec2 n) { return Vec2{r.x + n.x * r.width, r.y + n.y * r.height}; };
  auto uvAt = [&](Vec2 n) { return Vec2{uvTL.x + n.x * (uvBR.x - uvTL.x), uvBR.y + n.y * (uvTL.y - uvBR.y)}; };
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    bool fromEnd = fillOrigin_ % 2 == 1;
    // The strip's ends along the fill axis: a quarter filled from origin 1 runs from 0.75 to 1,
    // from origin 0 it runs from 0 to 0.25.
    float a = fromEnd ? 1 - fillAmount_ : 0, b = fromEnd ? 1 : fillAmount_;
    Vec2 lo = fillMethod_ == FillMethod::Horizontal ? Vec2{a, 0} : Vec2{0, a};
    Vec2 hi = fillMethod_ == FillMethod::Horizontal ? Vec2{b, 1} : Vec2{1, b};
    Vec2 p0 = at(lo), p1 = at(hi);
    Vec2 uvLow = uvAt(lo), uvHigh = uvAt(hi);
    context.AddRect(m, {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, {uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y}, texture, color);
    return;
  }
  Radial radial = RadialOf(fillMethod_, fillOrigin_);
  // Counter-clockwise, the hand starts where a full clockwise sweep ends and turns back.
  float from = fillClockwise_ ? radial.startClockwise : radial.startClockwise - radial.sweep;
  // Clockwise is negative. Radial 90 from origin 0 at half fill turns from 90 to 45 clockwise, or
  // from 0 to 45 counter-clockwise.
  float sweep = (fillClockwise_ ? -radial.sweep : radial.sweep) * fillAmount_;
  std::vector<Vec2> rim = SectorRim(radial.centre, from, sweep);
  // Vertex 0 is the centre, so rim point i is stored as vertex i + 1. The points go through the
  // matrix here because AddTriangles is given none.
  std::vector<Vec3> world{m.MultiplyPoint(Vec3(at(radial.centre)))};
  std::vector<Vec2> uvs{uvAt(radial.centre)};
  std::vector<int> indices;
  for (size_t i = 0; i < rim.size(); ++i) {
    world.push_back(m.MultiplyPoint(Vec3(at(rim[i]))));
    uvs.push_back(uvAt(rim[i]));
    // Joins the centre with rim points i - 1 and i, so n rim points give n - 1 triangles.
    if (i > 0) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  }
  context.AddTriangles(world, {}, uvs, indices, texture, color);
}

void Image::DrawSliced(DrawContext& context, const Mat4& m, Rect r, Color color) const {
  const auto& s = overrideSprite();
  if (!s || !s->HasBorder() || !s->texture()) {
    DrawSimple(context, m, r, color);
    return;
  }
  const Sprite::Border& b = s->border();
  float ppu = pixelsPerUnit();
  // The borders in canvas units, shrunk alike when the rectangle is smaller than both together.
  float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
  // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves the middle column
  // no width.
  if (float across = left + right; across > r.width && across > 0) {
    left *= r.width / across;
    right *= r.width / across;
  }
  if (float up = bottom + top; up > r.height && up > 0) {
    bottom *= r.height / up;
    top *= r.height / up;
  }
  Vec2 uvTL = s->uvTopLeft(), uvBR = s->uvBottomRight();
  // UV per sprite pixel. dv is measured from top to bottom, so adding it moves down from the top
  // edge and subtracting it moves up from the bottom edge.
  float du = (uvBR.x - uvTL.x) / static_cast<float>(s->rect().width);
  float dv = (uvBR.y - uvTL.y) / static_cast<float>(s->rect().height);
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  // The full pixel borders are used even when the drawn ones were shrunk, so a small rectangle
  // squeezes the corners instead of cropping them.
  const float us[4] = {uvTL.x, uvTL.x + b.left * du, uvBR.x - b.right * du, uvBR.x};
  const float vs[4] = {uvBR.y, uvBR.y - b.bottom * dv, uvTL.y + b.top * dv, uvTL.y};  // bottom to top
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter_) continue;
      Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      context.AddRect(m, cell, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}, TextureOf(*s), color);
    }
  }
}

void Image::DrawGraphic(DrawContext& context, float groupAlpha) const {
  auto* rt = rectTransform();
  if (!rt) return;
  Mat4 m = transform()->LocalToWorldMatrix();
  Color color = ColorWithAlpha(groupAlpha);
  Rect r = AspectRect(rt->rect());
  context.CountSprite(overrideSprite().get(), spriteMissing_);
  switch (type_) {
    case Type::Simple: DrawSimple(context, m, r, color); break;
    // Sliced gets the full rectangle instead of the fitted one, so preserveAspect has no effect on
    // it.
    case Type::Sliced: DrawSliced(context, m, rt->rect(), color); break;
    case Type::Filled: DrawFilled(context, m, r, color); break;
  }
}

void Image::Deserialize(const Fields& fields) {
  Graphic::Deserialize(fields);
  if (fields.Has("sprite")) spriteMissing_ = SpriteAtlas::ReadField(fields, sprite_);
  fields.Read("preserveAspect", preserveAspect_);
  std::string name;
  // An unknown name falls back to Simple, and an unknown fill method below to Radial360.
  if (fields.Read("type", name)) type_ = name == "Sliced" ? Type::Sliced : name == "Filled" ? Type::Filled : Type::Simple;
  fields.Read("fillCenter", fillCenter_);
  if (fields.Read("fillMethod", name)) {
    fillMethod_ = name == "Horizontal"  ? FillMethod::Horizontal
                  : name == "Vertical"  ? FillMethod::Vertical
                  : name == "Radial90"  ? FillMethod::Radial90
                  : name == "Radial180" ? FillMethod::Radial180
                                        : FillMethod::Radial360;
  }
  fields.Read("fillOrigin", fillOrigin_);
  if (fields.Read("fillAmount", fillAmount_)) fillAmount_ = Clamp01(fillAmount_);
  fields.Read("fillClockwise", fillClockwise_);
}

}  // namespace engine
