#pragma once

namespace engine {

class Graphic;

// A component beside a graphic that hears each time the graphic's drawn geometry is rebuilt:
// its text, sprite, fill or colour changed, or it was switched on.
class IMeshModifier {
 public:
  virtual void ModifyMesh(Graphic& graphic) = 0;

 protected:
  ~IMeshModifier() = default;
};

}  // namespace engine
