#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "corelib/ext/EditorRoutine.h"

namespace corelibtest {
namespace {

using qb::EditorRoutine;
using qb::EnumeratorPtr;

// Yields its values in turn; a value may be a nested enumerator.
class Steps : public qb::Enumerator {
 public:
  explicit Steps(std::vector<std::any> values) : values_(std::move(values)) {}
  bool MoveNext() override { return ++at_ < static_cast<int>(values_.size()); }
  std::any Current() const override {
    return at_ >= 0 && at_ < static_cast<int>(values_.size()) ? values_[at_] : std::any();
  }
  void Reset() override { at_ = -1; }

 private:
  std::vector<std::any> values_;
  int at_ = -1;
};

std::string Text(const std::any& value) {
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  return std::any_cast<EnumeratorPtr>(&value) ? "<nested>" : "<none>";
}

TEST(EditorRoutineTest, NestedRoutinesRunInPlaceOfTheirParent) {
  // given a routine that yields "a", then a nested routine of "x" and "y", then "b"
  auto nested = std::make_shared<Steps>(std::vector<std::any>{std::string("x"), std::string("y")});
  auto outer =
      std::make_shared<Steps>(std::vector<std::any>{std::string("a"), EnumeratorPtr(nested), std::string("b")});
  EditorRoutine runner(outer);

  // when it is stepped to its end
  std::vector<std::string> seen;
  while (runner.MoveNext()) seen.push_back(Text(runner.Current()));

  // then the nested values come where it was yielded, and a finished nested routine hands back
  // with one step that shows the parent's current value
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "<none>", "x", "y", "<nested>", "b"}));
  EXPECT_FALSE(runner.Find(nested));
  EXPECT_TRUE(runner.Find(outer));
}

TEST(EditorRoutineTest, ResetIsRefused) {
  EditorRoutine runner(std::make_shared<Steps>(std::vector<std::any>{}));
  EXPECT_FALSE(runner.MoveNext());
  try {
    runner.Reset();
    FAIL() << "Reset went through";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "This Operation Is Not Supported.");
  }
}

}  // namespace
}  // namespace corelibtest
