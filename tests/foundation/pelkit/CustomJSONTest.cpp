/*
 * Checks a lenient JSON reader and writer together with the editable node tree between them.
 * Deserialize turns text into nodes, Get walks down the tree, and Serialize or ToString writes it
 * back as text. The second argument of Deserialize decides how broken structure is reported: true
 * gives a null result, false a runtime_error that carries the position. Malformed numbers and
 * escapes throw invalid_argument under either setting.
 */
#include "foundation/pelkit/CustomJSON.h"

#include <gtest/gtest.h>

using qb::PelKit::CustomJSON;
using qb::PelKit::CustomJSONObject;
using qb::PelKit::CustomJSONPtr;

TEST(CustomJSONTest, LenientCommasCommentsAndTrailingText) {
  // given members without a comma between them, trailing commas, comments and text after the end
  const char* text =
      "{\"a\": [1, 2.5, \"x\",] // after the array\n"
      "# a whole comment line\n"
      "\"b\": {\"c\": true,},} trailing words";
  CustomJSONPtr root = CustomJSON::Deserialize(text, false);
  // then both members and the array's elements are read
  ASSERT_TRUE(root && root->isDict());
  EXPECT_EQ(root->count(), 2);
  CustomJSONPtr a = root->Get("a");
  ASSERT_EQ(a->count(), 3);
  // std::get throws on the wrong alternative, so these lines check the stored type as well as the
  // value: whole numbers are int64_t, those with a point double.
  EXPECT_EQ(std::get<int64_t>(*a->Get(0)->o()), 1);
  EXPECT_EQ(std::get<double>(*a->Get(1)->o()), 2.5);
  EXPECT_EQ(a->Get(2)->s(), "x");
  EXPECT_TRUE(root->Get("b")->GetBool("c"));
  // and a comment right after "[" is skipped
  EXPECT_EQ(CustomJSON::Deserialize("[// one\n1]")->count(), 1);
}

TEST(CustomJSONTest, CutOffArrayIsNoneOrAPositionedError) {
  EXPECT_EQ(CustomJSON::Deserialize("[1,2", true), nullptr);
  try {
    CustomJSON::Deserialize("[1,2", false);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    // The message holds line and column, both counted from 1, then the text of that line. Column 5
    // is one past the four characters of the input.
    EXPECT_STREQ(error.what(), "Invalid JSON: (1:5) [1,2");
  }
  try {
    CustomJSON::Deserialize("{\"k\":\n  nope}", false);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    // Column 7 is the brace after the unknown word; the line's two leading spaces are counted and
    // printed.
    EXPECT_STREQ(error.what(), "Invalid JSON: (2:7)   nope}");
  }
  EXPECT_EQ(CustomJSON::Deserialize("{\"k\" // x\n: 1}", true), nullptr);  // a comment before the colon
  EXPECT_EQ(CustomJSON::Deserialize("", true), nullptr);
  EXPECT_THROW(CustomJSON::Deserialize("", false), std::runtime_error);
}

TEST(CustomJSONTest, NumbersAndEscapes) {
  // The decimal point decides the type, not the value, so 1.0 stays a double.
  EXPECT_TRUE(std::holds_alternative<double>(*CustomJSON::Deserialize("[1.0]")->Get(0)->o()));
  EXPECT_TRUE(std::holds_alternative<int64_t>(*CustomJSON::Deserialize("[-12]")->Get(0)->o()));
  // malformed numbers and escapes throw even when errors are omitted
  EXPECT_THROW(CustomJSON::Deserialize("[1e5]", true), std::invalid_argument);
  // A comment that touches a number spoils the number, while one right after "[" is skipped.
  EXPECT_THROW(CustomJSON::Deserialize("[1//x\n]", true), std::invalid_argument);
  EXPECT_THROW(CustomJSON::Deserialize("[\"\\uZZZZ\"]", true), std::invalid_argument);
  // An unknown escape is dropped along with its letter, so \q adds nothing.
  EXPECT_EQ(CustomJSON::Deserialize("[\"\\u0041\\q\"]")->Get(0)->s(), "A");
  // The two surrogate escapes join into one code point, written as four UTF-8 bytes.
  EXPECT_EQ(CustomJSON::Deserialize("[\"\\ud83d\\ude00\\n\"]")->Get(0)->s(), "\xF0\x9F\x98\x80\n");
}

TEST(CustomJSONTest, SerializeEscapesOnRequest) {
  CustomJSONObject::Value text = std::string("\t\xC3\xA9");  // tab, e acute
  EXPECT_EQ(CustomJSON::Serialize(text, true), "\"\\t\\u00e9\"");
  EXPECT_EQ(CustomJSON::Serialize(text, false), "\"\\t\xC3\xA9\"");
  CustomJSONPtr root = CustomJSONObject::CreateDict();
  // "z" goes in before "a" to show that output keeps insertion order and does not sort keys.
  root->Set("z", CustomJSONObject::Value(int64_t{1}));
  root->Set("a", CustomJSONPtr());
  root->Set("l", CustomJSONObject::CreateList());
  root->Get("l")->Add(CustomJSONObject::Value(true));
  root->Get("l")->Add(CustomJSONObject::Value(1.5));
  EXPECT_EQ(root->ToString(), "{\"z\":1,\"a\":null,\"l\":[true,1.5]}");
  EXPECT_EQ(CustomJSON::Serialize(CustomJSON::Deserialize(root->ToString())), root->ToString());
}

TEST(CustomJSONObjectTest, IdentityAgainstValueEquality) {
  CustomJSONObject one(int64_t{1}), other(int64_t{1});
  // The == operator asks whether both nodes hold the same value object, while Equals compares the
  // contents.
  EXPECT_FALSE(one == other);
  EXPECT_TRUE(one.Equals(&other));
  CustomJSONPtr clone = one.Clone();
  EXPECT_TRUE(one == *clone);  // a scalar clone shares its value
  CustomJSONObject none;
  EXPECT_TRUE(none.Equals(nullptr));
  EXPECT_FALSE(one.Equals(&none));
}

TEST(CustomJSONObjectTest, EditingAndTypedGetters) {
  CustomJSONPtr list = CustomJSONObject::CreateList();
  // Setting past the end fills the gap with nulls: index 3 on an empty list gives four elements.
  list->Set(3, CustomJSONObject::Value(std::string("x")));
  EXPECT_EQ(list->ToString(), "[null,null,null,\"x\"]");
  // A negative index and a removal past the end are ignored without an error, so the count stays
  // 4.
  list->Set(-1, CustomJSONObject::Value(true));
  list->RemoveAt(9);
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(list->Get(4), nullptr);

  CustomJSONPtr root = CustomJSON::Deserialize("{\"n\":null,\"t\":\"42\",\"h\":2.5,\"w\":3.5,\"big\":99999}");
  // A stored null and a missing key both give the default.
  EXPECT_EQ(root->GetInt("n", 7), 7);
  EXPECT_EQ(root->GetInt("missing", 7), 7);
  EXPECT_EQ(root->GetInt("t"), 42);
  EXPECT_EQ(root->GetInt("h"), 2);  // half to even
  EXPECT_EQ(root->GetInt("w"), 4);
  EXPECT_THROW(root->Get("big")->si(), std::out_of_range);
  EXPECT_THROW(root->Get("t")->b(), std::invalid_argument);
  root->ChangeKeyName("t", "text");
  EXPECT_EQ(root->GetString("text"), "42");
  EXPECT_EQ(root->Get("t"), nullptr);
  CustomJSONPtr copy = root->Clone();
  copy->Remove("text");
  EXPECT_EQ(root->GetString("text"), "42");  // a deep copy
  // A dictionary entry needs a key, so adding a bare value is an error.
  EXPECT_THROW(root->Add(CustomJSONObject::Value(true)), std::logic_error);
}
