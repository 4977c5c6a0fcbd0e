/*
 * Reads JSON text into a tree of shared CustomJSONObject nodes and writes such a tree back as
 * compact text. Parsing is recursive descent over one read position: NextToken classifies what
 * comes next, and the parse methods consume it and call each other for nested values. Writing
 * recurses the same way, choosing an overload by the type each value holds and appending to one
 * buffer. Each call builds its own run object, so calls share no state. JSON null is represented
 * by a null pointer when read.
 */
#include "foundation/pelkit/CustomJSON.h"

#include "foundation/Utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace qb::PelKit {

namespace {
using Dict = CustomJSONObject::Dict;
using List = CustomJSONObject::List;
using Value = CustomJSONObject::Value;

// Tokens carry only a kind; the text stays at the read position. NONE stands for a syntax error or
// the end of the text when errors are omitted.
enum class TOKEN { NONE, COMMENTS, CURLY_OPEN, CURLY_CLOSE, SQUARED_OPEN, SQUARED_CLOSE, COLON, COMMA, STRING, NUMBER, TRUE, FALSE, NULL_ };

// These tests take int so that the -1 that Peek gives at the end of the text can be passed in; it
// matches none of them.
bool IsWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsWordBreak(int c) {
  return IsWhiteSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}
bool IsLineBreak(int c) { return c == '\n' || c == '\r'; }

// One parse of one text. It is used once, because the read position only suits a single top-level
// value.
class ParseRun {
 public:
  ParseRun(std::string_view json, bool omitError) : json_(json), omitError_(omitError) {}

  // Reads one value after any leading comments. Text that follows the value is not looked at.
  CustomJSONPtr ParseValue() {
    TOKEN token = NextToken();
    while (token == TOKEN::COMMENTS) {
      SkipComment();
      token = NextToken();
    }
    return ParseByToken(token);
  }

 private:
  // The cast keeps bytes from 0x80 up positive, so none of them can be mistaken for the -1 that
  // marks the end.
  int Peek() const { return pos_ < json_.size() ? static_cast<unsigned char>(json_[pos_]) : -1; }
  int Read() { return pos_ < json_.size() ? static_cast<unsigned char>(json_[pos_++]) : -1; }

  [[noreturn]] void Fail() const { throw std::runtime_error("Invalid JSON: " + PositionText()); }
  // A syntax error: none when errors are omitted.
  TOKEN Error() const {
    if (!omitError_) Fail();
    return TOKEN::NONE;
  }

  // How much is consumed depends on the token. Commas, closing brackets and the words true, false
  // and null are read past, while opening brackets, quotes, colons, comment marks and numbers stay
  // for the caller to read. A parse method that skips or repeats a Read would lose its place.
  TOKEN NextToken() {
    while (IsWhiteSpace(Peek())) Read();
    int c = Peek();
    if (c < 0) return Error();
    switch (c) {
      case '"': return TOKEN::STRING;
      case '#': case '/': return TOKEN::COMMENTS;
      case ',': Read(); return TOKEN::COMMA;
      case ':': return TOKEN::COLON;
      case '[': return TOKEN::SQUARED_OPEN;
      case ']': Read(); return TOKEN::SQUARED_CLOSE;
      case '{': return TOKEN::CURLY_OPEN;
      case '}': Read(); return TOKEN::CURLY_CLOSE;
      default: break;
    }
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) return TOKEN::NUMBER;
    std::string word = NextWord();
    if (word == "false") return TOKEN::FALSE;
    if (word == "true") return TOKEN::TRUE;
    if (word == "null") return TOKEN::NULL_;
    return Error();
  }

  std::string NextWord() {
    std::string word;
    while (Peek() >= 0 && !IsWordBreak(Peek())) word += static_cast<char>(Read());
    return word;
  }

  void SkipComment() {
    while (Peek() >= 0 && !IsLineBreak(Peek())) Read();
  }

  // The default covers the word null and NONE alike, so both come back as a null pointer.
  CustomJSONPtr ParseByToken(TOKEN token) {
    switch (token) {
      case TOKEN::CURLY_OPEN: return ParseObject();
      case TOKEN::SQUARED_OPEN: return ParseArray();
      case TOKEN::STRING: return Wrap(ParseString());
      case TOKEN::NUMBER: return ParseNumber();
      case TOKEN::TRUE: return Wrap(true);
      case TOKEN::FALSE: return Wrap(false);
      default: return nullptr;
    }
  }

  static CustomJSONPtr Wrap(Value value) { return std::make_shared<CustomJSONObject>(std::move(value)); }

  CustomJSONPtr ParseObject() {
    // NextToken left the brace in place, so it has to be consumed here.
    Read();  // {
    Dict table;
    for (;;) {
      switch (NextToken()) {
        case TOKEN::NONE: return nullptr;
        case TOKEN::COMMENTS: SkipComment(); break;
        case TOKEN::CURLY_CLOSE: return Wrap(std::move(table));
        // Commas are merely skipped, so a trailing or doubled comma is accepted.
        case TOKEN::COMMA: break;
        default: {
          std::string name = ParseString();
          if (NextToken() != TOKEN::COLON) {
            if (omitError_) return nullptr;
            Fail();
          }
          Read();  // :
          // A repeated name keeps its last value: {"a":1,"a":2} holds 2. A null pointer from
          // ParseValue is stored under the name too, so a null member stays present.
          table.insert_or_assign(name, ParseValue());
        }
      }
    }
  }

  CustomJSONPtr ParseArray() {
    Read();  // [
    List array;
    for (;;) {
      TOKEN token = NextToken();
      switch (token) {
        case TOKEN::NONE: return nullptr;
        case TOKEN::COMMENTS: SkipComment(); break;
        case TOKEN::SQUARED_CLOSE: return Wrap(std::move(array));
        // As in objects, commas only separate: [1,,2] gives two elements, not three.
        case TOKEN::COMMA: break;
        case TOKEN::COLON:
          if (omitError_) return nullptr;
          Fail();
        // The token is passed on instead of calling ParseValue, because NextToken has already
        // consumed words such as true and a second look would miss them.
        default: array.push_back(ParseByToken(token));
      }
    }
  }

  // The character at the reading position is taken as the opening quote.
  std::string ParseString() {
    std::string text;
    Read();
    for (;;) {
      int c = Read();
      // The end of the text closes the string just as a quote does.
      if (c < 0 || c == '"') return text;
      if (c != '\\') {
        // Bytes are copied one at a time without decoding. Multi-byte UTF-8 passes through intact,
        // since its bytes are all 0x80 or above and can't look like a quote or a backslash.
        text += static_cast<char>(c);
        continue;
      }
      c = Read();
      switch (c) {
        case -1: return text;
        case '"': case '\\': case '/': text += static_cast<char>(c); break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': Utf8::Append(text, ReadEscapedCodePoint()); break;
        default: break;  // an unknown escape drops both characters
      }
    }
  }

  // Reads up to four characters and requires all of them to be hex digits. A bad escape throws
  // whether or not errors are omitted.
  uint32_t ReadHex4() {
    std::string digits;
    for (int k = 0; k < 4; ++k) {
      int c = Read();
      if (c >= 0) digits += static_cast<char>(c);
    }
    uint32_t unit = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (digits.size() != 4 || error != std::errc() || end != digits.data() + 4 || digits[0] == '-' || digits[0] == '+')
      throw std::invalid_argument("Invalid JSON: bad \\u escape \"" + digits + "\"");
    return unit;
  }

  // A \u escape; a high surrogate followed by the escape of a low one makes one character, a
  // lone surrogate (which UTF-8 cannot hold) becomes U+FFFD.
  uint32_t ReadEscapedCodePoint() {
    uint32_t unit = ReadHex4();
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    // Only a high surrogate looks ahead; a low one that comes first falls through to U+FFFD.
    if (unit <= 0xDBFF && json_.substr(pos_, 2) == "\\u") {
      std::size_t mark = pos_;
      pos_ += 2;
      uint32_t low = ReadHex4();
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
      if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      pos_ = mark;
    }
    return 0xFFFD;
  }

  // The decimal point alone decides the type: 5 is held as int64_t and 5.0 as double. The whole
  // word must convert, and a word that doesn't, or an integer out of range, throws even when
  // errors are omitted.
  CustomJSONPtr ParseNumber() {
    std::string word = NextWord();
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (word.find('.') == std::string::npos) {
      int64_t value = 0;
      auto [end, error] = std::from_chars(first, last, value);
      if (error == std::errc() && end == last) return Wrap(value);
    } else {
      double value = 0;
      auto [end, error] = std::from_chars(first, last, value);
      if (error == std::errc() && end == last) return Wrap(value);
    }
    throw std::invalid_argument("Invalid JSON: not a number: " + word);
  }

  // Builds the "(line:column) excerpt" text for error messages by rescanning from the start, so
  // the cost falls on failures only. Lines and columns count from 1, and columns count bytes.
  std::string PositionText() const {
    std::size_t p = pos_;
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < p; ++i) {
      // Steps onto the line feed of a CR LF pair so that the pair counts as one line break.
      if (json_[i] == '\r' && i + 1 < p && json_[i + 1] == '\n') ++i;
      if (IsLineBreak(static_cast<unsigned char>(json_[i]))) {
        ++line;
        lineStart = i + 1;
      }
    }
    std::size_t column = p - lineStart + 1;
    // The excerpt reaches at most ten bytes to each side of the position and stays within its
    // line.
    std::size_t start = p >= lineStart + 10 ? p - 10 : lineStart;
    std::size_t end = p;
    while (end < json_.size() && end < p + 10 && !IsLineBreak(static_cast<unsigned char>(json_[end]))) ++end;
    return fmt::format("({}:{}) {}", line, column, json_.substr(start, end - start));
  }

  // A view, not a copy: the caller's text has to outlive the run.
  std::string_view json_;
  bool omitError_;
  std::size_t pos_ = 0;
};

// Writes one value into one buffer. Write and the WriteHeld overloads call each other for nested
// lists and dictionaries, so nesting depth is also call depth.
class SerializeRun {
 public:
  explicit SerializeRun(bool toUnicodeString) : toUnicodeString_(toUnicodeString) {}

  void Write(const CustomJSONPtr& value) {
    // A null pointer and a node that reports itself null are both written as null; this check must
    // come before the node's value is dereferenced.
    if (!value || value->isNull()) {
      builder_ += "null";
      return;
    }
    Write(*value->o());
  }

  void Write(const Value& value) {
    // Overload resolution picks the writer for the held type, so a new alternative in Value needs
    // its own WriteHeld.
    std::visit([this](const auto& v) { WriteHeld(v); }, value);
  }

  // Callable only on an rvalue, because it moves the buffer out and leaves the run spent.
  std::string Text() && { return std::move(builder_); }

 private:
  void WriteHeld(const std::string& text) { WriteString(text); }
  void WriteHeld(bool flag) { builder_ += flag ? "true" : "false"; }
  void WriteHeld(int64_t number) { builder_ += fmt::format("{}", number); }
  void WriteHeld(double number) { builder_ += fmt::format("{}", number); }
  void WriteHeld(const List& list) {
    builder_ += '[';
    bool first = true;
    for (const auto& element : list) {
      // The separator goes before each element but the first, which leaves no trailing comma and
      // writes an empty list as [].
      if (!first) builder_ += ',';
      first = false;
      Write(element);
    }
    builder_ += ']';
  }
  void WriteHeld(const Dict& dict) {
    builder_ += '{';
    bool first = true;
    for (const auto& [key, value] : dict) {
      if (!first) builder_ += ',';
      first = false;
      WriteString(key);
      builder_ += ':';
      Write(value);
    }
    builder_ += '}';
  }

  void WriteString(std::string_view text) {
    builder_ += '"';
    for (std::size_t i = 0; i < text.size();) {
      // Remembers where the character began, since Next moves i past it and the original bytes may
      // be copied below.
      std::size_t start = i;
      bool valid = true;
      uint32_t cp = Utf8::Next(text, i, valid);
      switch (cp) {
        // Here continue goes on with the enclosing for loop, skipping the general handling after
        // the switch.
        case '\b': builder_ += "\\b"; continue;
        case '\t': builder_ += "\\t"; continue;
        case '\n': builder_ += "\\n"; continue;
        case '\f': builder_ += "\\f"; continue;
        case '\r': builder_ += "\\r"; continue;
        case '"': builder_ += "\\\""; continue;
        case '\\': builder_ += "\\\\"; continue;
        default: break;
      }
      if ((cp < 32 || cp > 126) && toUnicodeString_) {
        WriteUnicodeEscape(cp);
      } else {
        builder_ += text.substr(start, i - start);
      }
    }
    builder_ += '"';
  }

  // One escape per UTF-16 code unit, as a reader of \u escapes expects.
  void WriteUnicodeEscape(uint32_t cp) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      builder_ += fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF));
    } else {
      builder_ += fmt::format("\\u{:04x}", cp);
    }
  }

  bool toUnicodeString_;
  std::string builder_;
};
}  // namespace

CustomJSONPtr CustomJSON::Deserialize(std::string_view jsonString, bool omitError) {
  // Empty text is handled before any parsing, so it gets its own message, without a position.
  if (jsonString.empty()) {
    if (omitError) return nullptr;
    throw std::runtime_error("Invalid JSON: json string is null or empty.");
  }
  return Parser::Parse(jsonString, omitError);
}

std::string CustomJSON::Serialize(const CustomJSONPtr& obj, bool toUnicodeString) {
  return Serializer::Serialize(obj, toUnicodeString);
}

std::string CustomJSON::Serialize(const CustomJSONObject::Value& obj, bool toUnicodeString) {
  return Serializer::Serialize(obj, toUnicodeString);
}

CustomJSONPtr CustomJSON::Parser::Parse(std::string_view jsonString, bool omitError) {
  // The run is a temporary, which is enough because the returned nodes own their data and don't
  // refer to the text.
  return ParseRun(jsonString, omitError).ParseValue();
}

std::string CustomJSON::Serializer::Serialize(const CustomJSONPtr& obj, bool toUnicodeString) {
  SerializeRun run(toUnicodeString);
  run.Write(obj);
  return std::move(run).Text();
}

// Takes a bare value, so a caller can write a list or dictionary without wrapping it in a node
// first.
std::string CustomJSON::Serializer::Serialize(const CustomJSONObject::Value& obj, bool toUnicodeString) {
  SerializeRun run(toUnicodeString);
  run.Write(obj);
  return std::move(run).Text();
}

}  // namespace qb::PelKit
