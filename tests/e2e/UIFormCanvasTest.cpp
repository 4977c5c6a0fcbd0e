// The plain "Canvas" window: opened by its window name (its class has its own, apart from the UI
// kit's Canvas), and closed by a tap through its layout.
#include "screens/prompts/UIFormCanvas.h"

#include "ShellWindowFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace {
using UIFormCanvasTest = e2etest::ShellWindowTest;
}

TEST_F(UIFormCanvasTest, OpensByItsWindowNameAndATapClosesIt) {
  auto* window = qb::UI_Manager::GetInstance()->CreateAndAddWindowByName<qb::UIFormCanvas>(
      qb::UIFormCanvas::kWindowName, qb::UI_ManagerEx::kPopupLayer, qb::UI_Manager::UIAddType::eSuperposition);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetWindowName(), "Canvas");
  EXPECT_NE(window->gameObject()->GetComponent<engine::Canvas>(), nullptr) << "a window on the UI kit's canvas";
  Frames(3);
  EXPECT_TRUE(IsOpen("Canvas"));
  engine::PointerEventData tap;
  engine::GameObject::Find("dim")->GetComponent<qb::UI_EventExtend>()->OnPointerClick(tap);
  Frames(3);
  EXPECT_FALSE(IsOpen("Canvas"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}
