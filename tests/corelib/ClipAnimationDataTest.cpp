/*
 * These tests cover the path from raw bytes to animation tables: a binary reader, the parser that
 * builds the tables on top of it, and the asset that caches the parsed result. Files are built in
 * memory, changed where a case needs it, and then parsed. The parser throws on bad input, while
 * the asset turns the same failure into a null result. Lookups by an action index outside the
 * table return -1 or 0 instead of throwing.
 */
#include "corelib/clipanim/ClipAnimationData.h"

#include <gtest/gtest.h>

#include <random>

#include "ClipAnimationFixture.h"
#include "corelib/clipanim/ClipAnimationDataAsset.h"
#include "corelib/clipanim/ZelBinaryReader.h"

using cliptest::ClipBinary;
using qb::ClipAnimationDataAsset;
using qb::ZelBinaryReader;

TEST(ZelBinaryReaderTest, ReadsBothByteOrdersAndStrings) {
  // In order the bytes hold a big-endian 0x1234, a signed big-endian 0xFFFE that is -2, a string
  // with the big-endian length 2 before "hi", and four bytes read as little-endian, which gives
  // 0x04030201.
  const std::vector<uint8_t> bytes{0x12, 0x34, 0xFF, 0xFE, 0x00, 0x02, 'h', 'i', 0x01, 0x02, 0x03, 0x04};
  ZelBinaryReader r(bytes);
  EXPECT_EQ(r.ReadUJInt16(), 0x1234);
  EXPECT_EQ(r.ReadJInt16(), -2);
  EXPECT_EQ(r.ReadStringUTF(), "hi");
  EXPECT_EQ(r.ReadUInt32(), 0x04030201u);
  // The size is that of the whole input, 12 bytes, not of what remains, which is nothing at this
  // point.
  EXPECT_EQ(r.GetDataSize(), bytes.size());
  EXPECT_THROW(r.ReadByte(), qb::ZelBinaryReadError);

  ZelBinaryReader big(bytes);
  EXPECT_EQ(big.ReadUJInt32(), 0x1234FFFEu);
  std::array<uint8_t, 16> buffer{};
  // Four of the 12 bytes are used, so a request for 16 returns 8. Once nothing is left, the same
  // call throws instead of returning 0.
  EXPECT_EQ(big.ReadBytes(buffer), 8u);  // as much as is left
  EXPECT_THROW(big.ReadBytes(buffer), qb::ZelBinaryReadError);
  ZelBinaryReader fully(bytes);
  // Thirteen bytes fit the 16-byte buffer but exceed the 12 bytes of data, so the error comes from
  // the input. Unlike ReadBytes, this call accepts no short read.
  EXPECT_THROW(fully.ReadFully(buffer, 0, 13), qb::ZelBinaryReadError);
}

TEST(ZelBinaryReaderTest, NegativeOrOverlongStringIsAnError) {
  // The length is signed, so 0xFFFF means -1. The second input promises five characters and holds
  // one.
  const std::vector<uint8_t> negative{0xFF, 0xFF};
  const std::vector<uint8_t> overlong{0x00, 0x05, 'a'};
  ZelBinaryReader a(negative), b(overlong);
  EXPECT_THROW(a.ReadStringUTF(), qb::ZelBinaryReadError);
  EXPECT_THROW(b.ReadStringUTF(), qb::ZelBinaryReadError);
}

TEST(ClipAnimationDataTest, AllZeroCountFileIsThirtyBytesOfEmptyTables) {
  auto bytes = ClipBinary{}.Write();
  ASSERT_EQ(bytes.size(), 30u);
  auto data = ClipAnimationDataAsset::ReadClipAnimationData(bytes);
  EXPECT_EQ(data->GetActionCount(), 0);
  EXPECT_EQ(data->FrameCount_, 0);
  EXPECT_EQ(data->SpriteCount_, 0);
  EXPECT_EQ(data->GetFrameID(0, 0), -1);  // an action index equal to the count
  EXPECT_EQ(data->GetSequenceDuration(0), -1);
}

TEST(ClipAnimationDataTest, TransformsAndTotalDurations) {
  ClipBinary b;
  b.textures = {{"A", {}}};
  b.modules = {{0, 0, 0, 4, 4}};
  b.frames = {{{0, 0, 0, 0, 0}}};
  // Each pair is a duration and a frame. The first action lasts 3 + 0 + 5 = 8 ticks, with the
  // zero-length sequence allowed, and the second has no sequences and lasts 0.
  b.actions = {{{3, 0}, {0, 0}, {5, 0}}, {}};
  // Scales are stored in hundredths, so 150 reads as 1.5 and -100 as -1. The colour keeps alpha in
  // the top byte, then red, green and blue: 0x80FF0000 is full red at 128/255 alpha.
  b.transforms = {{45, 150, -100, 0x80FF0000u}};
  auto data = ClipAnimationDataAsset::ReadClipAnimationData(b.Write());
  EXPECT_EQ(data->GetTransformRotation(0), 45);
  EXPECT_FLOAT_EQ(data->GetTransformScaleX(0), 1.5f);
  EXPECT_FLOAT_EQ(data->GetTransformScaleY(0), -1);
  engine::Color c = data->GetTransformColor(0);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
  EXPECT_EQ(data->GetActionTotalDuration(0), 8);
  EXPECT_EQ(data->GetActionTotalDuration(1), 0);
  EXPECT_EQ(data->GetActionSequenceCount(-1), 0);
  EXPECT_EQ(data->GetFrameID(2, 0), -1);
}

TEST(ClipAnimationDataTest, FrameAtATickCount) {
  auto data = ClipAnimationDataAsset::ReadClipAnimationData(cliptest::ThreeFrames().Write());
  struct Case {
    int tick;
    bool loop;
    int frame;
  };
  // The durations are 2, 1 and 3, so ticks 0-1 show frame 0, tick 2 frame 1 and ticks 3-5 frame 2.
  // Without looping, later ticks stay on the last frame. With looping they wrap on the total of 6:
  // tick 8 becomes 2 and shows frame 1, and tick -1 becomes 5 and shows frame 2.
  for (Case c : {Case{0, false, 0}, {1, false, 0}, {2, false, 1}, {3, false, 2}, {5, false, 2}, {6, false, 2},
                 {40, false, 2}, {6, true, 0}, {8, true, 1}, {-1, true, 2}})
    EXPECT_EQ(data->GetFrameIDByAdditiveDuration(0, c.tick, c.loop), c.frame) << c.tick << (c.loop ? " looped" : "");
}

TEST(ClipAnimationDataTest, IndicesOutsideTheirTablesAreParseErrors) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(ClipBinary&);
  };
  const Case cases[] = {
      {"module texture", [](ClipBinary& b) { b.modules[0].texture = 1; }},
      {"sprite module", [](ClipBinary& b) { b.frames[0][0].module = 1; }},
      {"sprite transform", [](ClipBinary& b) { b.frames[0][0].transform = 0; }},
      {"sequence frame", [](ClipBinary& b) { b.actions[0][0].frame = 3; }},
  };
  for (const Case& c : cases) {
    // Each case spoils a fresh copy, so one bad index cannot hide another. The values chosen are
    // the first ones past the end of their tables.
    ClipBinary b = cliptest::ThreeFrames();
    c.spoil(b);
    EXPECT_THROW(ClipAnimationDataAsset::ReadClipAnimationData(b.Write()), qb::ZelBinaryReadError) << c.what;
  }
}

TEST(ClipAnimationDataTest, AssetParsesOnceAndReportsFailures) {
  auto asset = cliptest::MakeAsset(cliptest::ThreeFrames());
  // The scale is set before the first parse, because the parsed data takes it over from the asset.
  asset->DefaultScale_ = 0.02f;
  auto* data = asset->GetClipAnimationData(false);
  ASSERT_NE(data, nullptr);
  // The same pointer shows that the second call used the cached tables. It is not used again after
  // Clear.
  EXPECT_EQ(asset->GetClipAnimationData(false), data);
  EXPECT_FLOAT_EQ(data->DefaultScale_, 0.02f);
  EXPECT_TRUE(asset->IsLoaded());
  asset->Clear();
  EXPECT_FALSE(asset->IsLoaded());

  ClipAnimationDataAsset missing("missing");
  EXPECT_EQ(missing.GetClipAnimationData(true), nullptr);
  auto cut = cliptest::ThreeFrames().Write();
  // Losing the last three bytes makes the parse fail; the asset must answer null and not count as
  // loaded.
  cut.resize(cut.size() - 3);
  ClipAnimationDataAsset shortFile("short");
  shortFile.ClipAnimationBin_ = cut;
  EXPECT_EQ(shortFile.GetClipAnimationData(true), nullptr);
  EXPECT_FALSE(shortFile.IsLoaded());
}

TEST(ClipAnimationDataTest, MaterialSlotsListSuitsOnlyWhereThereAreSome) {
  ClipBinary b;
  b.textures = {{"body", {}}, {"hat", {"hat_red", "hat_blue"}}};
  auto bytes = b.Write();
  ZelBinaryReader reader(bytes);
  ClipAnimationDataAsset asset;
  auto slots = asset.ReadMaterialsInfo(reader);
  // "body" has no suits and takes one slot, while "hat" takes one for itself and one for each of
  // its two suits, which makes four.
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots[0].TextureName_, "body");
  EXPECT_EQ(slots[0].SourceMaterialIndex_, 0);
  EXPECT_EQ(slots[1].TextureName_, "hat");
  EXPECT_EQ(slots[2].TextureName_, "hat_red.png");
  // For a suit slot the position is the index of its texture and the change index is its place
  // among that texture's suits, so "hat_blue" has 1 and 1.
  EXPECT_EQ(slots[3].SuitPositionIndex_, 1);
  EXPECT_EQ(slots[3].SuitChangeIndex_, 1);
  // The source list has one entry per texture, and suits do not lengthen it. Suits are keyed by
  // texture index, and a texture without any gets no key.
  EXPECT_EQ(asset.SourceMaterialList_.size(), 2u);
  EXPECT_FALSE(asset.SuitMaterialsDic_.contains(0));
  EXPECT_EQ(asset.SuitMaterialsDic_.at(1).size(), 2u);
}

// Every cut and thousands of random corruptions of a real file either parse into tables whose
// indices hold or fail with a parse error; under the sanitizers nothing reads out of bounds.
TEST(ClipAnimationDataTest, FuzzedFilesNeverReadOutOfBounds) {
  ClipBinary b = cliptest::ThreeFrames();
  // A transform is added and used so that corrupted bytes can also reach the transform table and
  // its index check.
  b.transforms = {{90, 100, 100, 0xFFFFFFFFu}};
  b.frames[1][0].transform = 0;
  const auto good = b.Write();
  // Only the parse error is caught, so any other exception escapes and fails the test.
  auto tryParse = [](const std::vector<uint8_t>& bytes) {
    try {
      auto data = ClipAnimationDataAsset::ReadClipAnimationData(bytes);
      // The loop goes one past the last action on purpose, to include an index equal to the count.
      for (int a = 0; a <= data->GetActionCount(); ++a)
        for (int t = 0; t < 20; ++t) {
          int frame = data->GetFrameIDByAdditiveDuration(a, t, true);
          if (frame < 0) continue;
          for (int k = 0; k < data->GetFrameSpriteCount(frame); ++k) {
            int sprite = data->GetFrameSpriteOffset(frame) + k;
            // The results are dropped; what matters is that these lookups stay inside their tables
            // when reached through parsed indices.
            data->GetModuleRect(data->GetSpriteModuleID(sprite));
            data->GetSourceImageName(data->GetModuleImageIndex(data->GetSpriteModuleID(sprite)));
          }
        }
    } catch (const qb::ZelBinaryReadError&) {
    }
  };
  // This tries each prefix from zero bytes up to one byte short of the full file.
  for (size_t n = 0; n < good.size(); ++n) tryParse({good.begin(), good.begin() + static_cast<long>(n)});
  // The fixed seed gives the same corruptions on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 5000; ++round) {
    auto bytes = good;
    // Between one and four bytes are overwritten; the same position may be picked twice, and a new
    // value may equal the old one.
    int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    tryParse(bytes);
  }
}
