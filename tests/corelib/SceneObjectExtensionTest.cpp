/*
 * Checks the recursive search for components in an object tree and the helper that adds a
 * component only if it is missing. The search is steered by two separate predicates, one deciding
 * whether a component is collected and one whether the children below it are visited. Each
 * object's Mark is labelled with the name of its object, so the order of the visit can be compared
 * as a list of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corelib/ext/SceneObjectExtension.h"
#include "engine/core/Engine.h"

namespace corelibtest {
namespace {

using engine::GameObject;
using qb::SceneObjectExtension;

struct Mark : engine::Component {
  std::string label;
};

// root(Mark) > a(Mark) > a1(Mark); root > b (no Mark) > b1(Mark); root > c(Mark "stop") > c1(Mark)
class SceneObjectExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    root = Marked("root", nullptr);
    GameObject* a = Marked("a", root);
    Marked("a1", a);
    GameObject* b = GameObject::Create("b", root->transform());
    Marked("b1", b);
    GameObject* c = Marked("stop", root);
    Marked("c1", c);
  }
  // Resetting the engine ends the scene, so root must not be used after this.
  void TearDown() override { engine_.reset(); }
  // A null parent puts the object at the top of the scene.
  GameObject* Marked(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
    object->AddComponent<Mark>()->label = name;
    return object;
  }
  // Starts at root and returns the labels in the order found. A null predicate sets no condition.
  std::vector<std::string> Collect(bool includeSelf, SceneObjectExtension::Predicate<Mark> add,
                                   SceneObjectExtension::Predicate<Mark> recurse) {
    std::vector<Mark*> marks;
    SceneObjectExtension::GetComponentsInChildrenByRecursion<Mark>(root, marks, includeSelf, add, recurse);
    std::vector<std::string> labels;
    for (Mark* m : marks) labels.push_back(m->label);
    return labels;
  }

  std::unique_ptr<engine::Engine> engine_;
  GameObject* root = nullptr;
};

TEST_F(SceneObjectExtensionTest, CollectsDepthFirstAndPrunesWhereTheRecursePredicateSaysNo) {
  using Labels = std::vector<std::string>;
  // The object b has no Mark and adds nothing itself, but its child b1 is still reached.
  EXPECT_EQ(Collect(true, nullptr, nullptr), (Labels{"root", "a", "a1", "b1", "stop", "c1"}));
  EXPECT_EQ(Collect(false, nullptr, nullptr), (Labels{"a", "a1", "b1", "stop", "c1"}));
  // an object without the component is asked about with nullptr: here it stops below "b" too
  auto recurse = [](Mark* m) { return m && m->label != "stop"; };
  // The object stop is collected although the predicate refuses it, because refusal only closes
  // off what lies below: c1 is missing. For b the predicate gets null and says no, which drops b1.
  EXPECT_EQ(Collect(false, nullptr, recurse), (Labels{"a", "a1", "stop"}));
  // This predicate uses its argument without a null check, which works because the add predicate
  // is asked only about components that exist. Leaving out a does not leave out its child a1.
  auto notA = [](Mark* m) { return m->label != "a"; };
  EXPECT_EQ(Collect(true, notA, nullptr), (Labels{"root", "a1", "b1", "stop", "c1"}));
}

TEST_F(SceneObjectExtensionTest, AddComponentSafeAddsOnlyWhenMissing) {
  Mark* own = root->GetComponent<Mark>();
  EXPECT_EQ(SceneObjectExtension::AddComponentSafe<Mark>(root), own);
  GameObject* bare = GameObject::Create("bare");
  Mark* added = SceneObjectExtension::AddComponentSafe<Mark>(bare);
  // Comparing the whole list shows that exactly one component was added and that it is the one
  // returned.
  EXPECT_EQ(bare->GetComponents<Mark>(), std::vector<Mark*>{added});
}

}  // namespace
}  // namespace corelibtest
