/*
 * Turns the live particles of the system on the same object into tinted quads. ForEachQuad works
 * out each particle's matrix, rectangle and colour, and both bounds and Draw go through it, so
 * culling and drawing share one geometry.
 */
#include "engine/anim/ParticleSystemRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

const ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

template <typename Visit>
void ParticleSystemRenderer::ForEachQuad(Visit visit) const {
  const ParticleSystem* ps = system();
  if (!ps || ps->particles().empty()) return;
  // World-space particles already hold world positions; applying the object's matrix to them would
  // move them twice.
  Mat4 toWorld = ps->worldSpace() ? Mat4{} : transform()->LocalToWorldMatrix();
  for (const auto& p : ps->particles()) {
    float half = ps->SizeOf(p) / 2;
    Mat4 m = toWorld * Mat4::TRS(p.position, Quat::Identity(), {1, 1, 1});
    // The rectangle is centred on the particle: size 0.2 spans -0.1 to 0.1 on both axes.
    visit(m, Rect{-half, -half, half * 2, half * 2}, ps->ColorOf(p));
  }
}

Bounds ParticleSystemRenderer::bounds() const {
  Bounds b = EmptyBounds();
  bool any = false;
  ForEachQuad([&](const Mat4& m, Rect r, Color) {
    for (Vec3 corner : {Vec3{r.x, r.y, 0}, Vec3{r.x + r.width, r.y + r.height, 0}}) {
      Vec3 p = m.MultiplyPoint(corner);
      // The first corner starts the box, so the empty bounds' own position does not stretch it.
      if (!any) b = {p, {}};
      b.Encapsulate(p);
      any = true;
    }
  });
  return b;
}

void ParticleSystemRenderer::Draw(DrawContext& context) const {
  context.CountSprite(sprite_.get(), spriteMissing_);
  const Bitmap* texture = sprite_ ? sprite_->texture().get() : nullptr;
  Vec2 uv0 = sprite_ ? sprite_->uvTopLeft() : Vec2{0, 0};
  Vec2 uv1 = sprite_ ? sprite_->uvBottomRight() : Vec2{1, 1};
  Color materialTint = tint();
  ForEachQuad([&](const Mat4& m, Rect r, Color c) { context.AddRect(m, r, uv0, uv1, texture, c * materialTint); });
}

void ParticleSystemRenderer::Deserialize(const Fields& fields) {
  Renderer::Deserialize(fields);
  // Without a "sprite" field, the current sprite and its missing flag stay as they are.
  if (fields.Has("sprite")) spriteMissing_ = SpriteAtlas::ReadField(fields, sprite_);
}

}  // namespace engine
