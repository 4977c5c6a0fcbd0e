#pragma once

namespace engine {

// What a UI object tells the layout: its least, preferred and flexible size along each axis
// (canvas units; flexible is a share of the space left over). A negative value gives no opinion:
// of several elements on one object the highest priority with an opinion wins, and among equal
// priorities the largest value. The layout calls the Calculate hooks bottom-up before reading:
// widths first, then heights (which may depend on the widths just set, as wrapped text does).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// What sizes or places rectangles: its own (a size fitter) or its children's (a layout group).
// The layout calls it top-down: every width first, then every height.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
