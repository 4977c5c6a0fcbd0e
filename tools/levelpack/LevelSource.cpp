/*
 * Turns the text form of a pack into a PackSource, line by line. Run cuts off comments, splits the
 * line into words and passes them to Statement or, between "grid" and "end", to GridLine. Level
 * fields and grid rows go to the level opened last, so their place in the text decides where they
 * belong. The first error throws std::runtime_error with file and line, and no partial pack is
 * returned.
 */
#include "LevelSource.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "BoardShape.h"
#include "CellCode.h"
#include "board/model/BallType.h"
#include "foundation/pelkit/FileUtil.h"

namespace qb::levelpack {

namespace {
// The words are views into the line, which must outlive them. Runs of blanks give no empty words,
// and counting '\r' as a blank lets files with Windows line ends through.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Good for one text only: Run moves source_ out at the end and does not reset the line count.
class Parser {
 public:
  Parser(std::string_view fileName) : file_(fileName) {}

  PackSource Run(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      std::string_view content(raw);
      // Without a '#' find returns npos, and substr then keeps the whole line.
      content = content.substr(0, content.find('#'));
      std::vector<std::string_view> words = Words(content);
      // This holds inside a grid too: a blank line adds no row, so an empty row needs at least one
      // cell written out.
      if (words.empty()) continue;
      if (inGrid_) {
        GridLine(words);
      } else {
        Statement(words);
      }
    }
    if (inGrid_) Fail("the grid of level {} has no \"end\"", Current().id);
    if (source_.name.empty()) Fail("the source names no pack");
    return std::move(source_);
  }

 private:
  template <typename... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file_, line_, fmt::format(format, std::forward<Args>(args)...)));
  }

  int Int(std::string_view word, int min, int max) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" would pass as 12 without
    // the end test. A number too large for int is reported through ec.
    if (ec != std::errc() || end != word.data() + word.size() || value < min || value > max) {
      Fail("\"{}\" must be a number from {} to {}", word, min, max);
    }
    return value;
  }

  uint32_t Ball(std::string_view word) {
    std::string error;
    auto cell = CellCode::Parse(word, error);
    // A '+' is refused even where the cell parser accepts it, because only the ball byte is
    // returned and the rest would be lost silently.
    if (!cell || word.find('+') != std::string_view::npos) Fail("\"{}\" is no ball kind", word);
    return (*cell)[Index(Property::eBall)];
  }

  PackSource::HandLevel& Current() {
    if (source_.levels.empty()) Fail("a level field before any \"level\" line");
    return source_.levels.back();
  }

  // The count includes the keyword itself, so Expect(words, 2) asks for one value.
  void Expect(const std::vector<std::string_view>& words, size_t count) {
    if (words.size() != count) Fail("\"{}\" takes {} value(s)", words[0], count - 1);
  }

  void Statement(const std::vector<std::string_view>& words) {
    std::string_view key = words[0];
    if (key == "pack") {
      Expect(words, 2);
      source_.name = words[1];
    } else if (key == "generate") {
      Expect(words, 3);
      source_.profile = words[1];
      source_.count = Int(words[2], 1, 100000);
    } else if (key == "level") {
      Expect(words, 2);
      PackSource::HandLevel level;
      level.id = Int(words[1], 1, 100000);
      for (const auto& other : source_.levels) {
        if (other.id == level.id) Fail("level {} is given twice", level.id);
      }
      source_.levels.push_back(std::move(level));
    } else if (key == "grid") {
      Expect(words, 1);
      // A second grid for the same level starts again at row 0 and replaces the first. Current()
      // also fails here if no level is open.
      Current().meta.mapline_count = 0;
      inGrid_ = true;
    } else {
      LevelField(words);
    }
  }

  void LevelField(const std::vector<std::string_view>& words) {
    LevelMeta& m = Current().meta;
    std::string_view key = words[0];
    if (key == "shots") {
      Expect(words, 2);
      m.remainingbubble = Int(words[1], 1, 255);
    } else if (key == "colors") {
      // The line replaces all switches set before it, whereas each "serial" line adds another
      // group.
      m.isOpenBallRandom.fill(0);
      for (size_t i = 1; i < words.size(); ++i) m.isOpenBallRandom[Int(words[i], 1, kColorCount) - 1] = 1;
    } else if (key == "weights" || key == "stars") {
      Expect(words, 4);
      auto& target = key == "weights" ? m.weights : m.starThreshold;
      for (size_t i = 0; i < 3; ++i) target[i] = Int(words[i + 1], 0, 1 << 30);
    } else if (key == "magazine") {
      m.magazine.clear();
      for (size_t i = 1; i < words.size(); ++i) m.magazine.push_back(Ball(words[i]));
    } else if (key == "difficulty") {
      Expect(words, 2);
      m.levelDiff = Int(words[1], 0, 255);
    } else if (key == "diffstars") {
      Expect(words, 2);
      m.levelDiffStars = Int(words[1], 0, 255);
    } else if (key == "doublerand") {
      Expect(words, 2);
      m.isOpenDoubleRand = Int(words[1], 0, 1) != 0;
    } else if (key == "teach") {
      Expect(words, 2);
      m.teachID = static_cast<uint64_t>(Int(words[1], 0, 1 << 30));
    } else if (key == "serial") {
      Expect(words, 5);
      LevelMeta::SerialGroup group{};
      // Points are stored column first, then row, which is how LevelCheck reads them. Only the
      // grid's outer limits are tested here, since the level's rows may follow later; LevelCheck
      // compares with the real row count.
      group[0] = {Int(words[1], 0, LevelMeta::MAX_COL - 1), Int(words[2], 0, LevelMeta::MAX_ROW - 1)};
      group[1] = {Int(words[3], 0, LevelMeta::MAX_COL - 1), Int(words[4], 0, LevelMeta::MAX_ROW - 1)};
      m.serials.push_back(group);
    } else {
      Fail("unknown field \"{}\"", key);
    }
  }

  void GridLine(const std::vector<std::string_view>& words) {
    LevelMeta& m = Current().meta;
    // "end" closes the grid only when it stands alone on its line.
    if (words.size() == 1 && words[0] == "end") {
      inGrid_ = false;
      return;
    }
    int row = m.mapline_count;
    if (row >= LevelMeta::MAX_ROW) Fail("level {} has more than {} rows", Current().id, LevelMeta::MAX_ROW);
    int width = BoardShape::Width(row);
    if (static_cast<int>(words.size()) > width) Fail("row {} holds {} cells, at most {}", row, words.size(), width);
    for (size_t c = 0; c < words.size(); ++c) {
      std::string error;
      auto cell = CellCode::Parse(words[c], error);
      if (!cell) Fail("row {} cell {}: {}", row, c, error);
      m.tiles[row][c] = std::make_shared<const PropertyVector>(*cell);
    }
    // Short rows are filled up to MAX_COL, so each tile of the row has an object, including the
    // column past the end of an odd row.
    for (size_t c = words.size(); c < LevelMeta::MAX_COL; ++c) m.tiles[row][c] = std::make_shared<const PropertyVector>();
    m.mapline_count = row + 1;
  }

  std::string file_;
  int line_ = 0;
  bool inGrid_ = false;
  PackSource source_;
};
}  // namespace

PackSource LevelSource::Parse(std::string_view text, std::string_view fileName) { return Parser(fileName).Run(text); }

PackSource LevelSource::ReadFile(const std::string& path) {
  // The path also serves as the file name in parse errors. A failed read throws the same exception
  // type as a syntax error, so callers can handle both in one place.
  std::optional<std::string> text = PelKit::FileUtil::ReadAllText(path);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", path));
  return Parse(*text, path);
}

}  // namespace qb::levelpack
