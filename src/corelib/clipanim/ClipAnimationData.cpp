/*
 * Loads an animation binary in one forward pass and then answers lookups on its tables. Each
 * reader takes up exactly where the previous one stopped, so the order of calls in ReadData is the
 * file layout, and data that isn't kept must still be stepped over by its exact size.
 * Cross-references are checked once the tables are in memory, and only then are the action lengths
 * summed. Lookups go from an action to its run of sequences through an offset, and from a sequence
 * to its frame.
 */
#include "corelib/clipanim/ClipAnimationData.h"

#include <algorithm>

#include <fmt/format.h>

#include "corelib/clipanim/ZelBinaryReader.h"

namespace qb {
namespace {

// Calls read once per entry, in file order, and casts each result to T, so the callback must
// consume exactly one entry.
template <typename T>
std::vector<T> ReadTable(size_t count, auto&& read) {
  std::vector<T> table(count);
  for (auto& entry : table) entry = static_cast<T>(read());
  return table;
}

// Boxes are stored as two corners, unlike module rectangles, which store a size. Corners 10, 20
// and 50, 80 become x 10, y 20, width 40, height 60.
engine::Rect ReadBox(ZelBinaryReader& ibr) {
  float x1 = ibr.ReadJInt16(), y1 = ibr.ReadJInt16(), x2 = ibr.ReadJInt16(), y2 = ibr.ReadJInt16();
  return {x1, y1, x2 - x1, y2 - y1};
}

// A count stored signed: below 1 means none.
size_t SignedCount(int value) { return value > 0 ? static_cast<size_t>(value) : 0; }

void Check(bool ok, const char* what, size_t row, long value, size_t limit) {
  if (!ok) throw ZelBinaryReadError(fmt::format("{} {} points at {} of a table of {}", what, row, value, limit));
}

// Each run of a (count, offset) pair must lie inside the table it indexes.
void CheckRuns(const char* what, const std::vector<uint8_t>& counts, const std::vector<uint16_t>& offsets, size_t table) {
  // With a table of 10, offset 8 and count 2 pass, while count 3 throws.
  for (size_t i = 0; i < counts.size(); ++i) Check(offsets[i] + size_t{counts[i]} <= table, what, i, offsets[i] + counts[i], table);
  // The offset tables hold one entry more than the counts, and this loop covers that last one too.
  // An offset equal to the table size is allowed, since an empty run may sit at the end.
  for (size_t i = 0; i < offsets.size(); ++i) Check(offsets[i] <= table, what, i, offsets[i], table);
}

}  // namespace

void ClipAnimationData::ReadData(ZelBinaryReader& ibr) {
  ibr.ReadByte();  // leading byte, not interpreted
  ReadTextures(ibr);
  ReadModules(ibr);
  SkipReservedTable(ibr);
  ReadFrames(ibr);
  ReadSprites(ibr);
  ReadActions(ibr);
  ReadSequences(ibr);
  ReadBoxes(ibr);
  MechCount_ = ibr.ReadJInt16();
  // Five bytes per row; a negative count reads nothing, which keeps the reader in place for the
  // transforms.
  MechModelArray_ = ReadTable<uint8_t>(5 * SignedCount(MechCount_), [&] { return ibr.ReadByte(); });
  ReadTransforms(ibr);
  // Has to wait until here because sprites refer to transform rows, which come last in the file.
  // The sums that follow rely on the sequence runs checked here.
  CheckIndices();
  ComputeTotalDurations();
}

void ClipAnimationData::ReadTextures(ZelBinaryReader& ibr) {
  UsedTextureCount_ = ibr.ReadByte();
  SourceTextureNamesArray_.assign(UsedTextureCount_, {});
  SuitTextureNamesArray_.assign(UsedTextureCount_, std::nullopt);
  for (size_t t = 0; t < UsedTextureCount_; ++t) {
    SourceTextureNamesArray_[t] = ibr.ReadStringUTF();
    int suits = ibr.ReadByte();
    // Leaves the entry without a list, so a texture with no suits differs from one with an empty
    // list.
    if (suits == 0) continue;
    auto& names = SuitTextureNamesArray_[t].emplace();
    for (int s = 0; s < suits; ++s) names.push_back(ibr.ReadStringUTF());
  }
}

void ClipAnimationData::ReadModules(ZelBinaryReader& ibr) {
  ModuleCount_ = ibr.ReadUJInt16();
  ModuleMappingTextureIndexArray_.resize(ModuleCount_);
  ModuleRectArray_.resize(ModuleCount_);
  for (size_t m = 0; m < ModuleCount_; ++m) {
    ModuleMappingTextureIndexArray_[m] = ibr.ReadByte();
    // Variables declared in one statement are initialised left to right, so the four reads keep
    // the file order.
    float x = ibr.ReadJInt16(), y = ibr.ReadJInt16(), w = ibr.ReadJInt16(), h = ibr.ReadJInt16();
    ModuleRectArray_[m] = {x, y, w, h};
  }
}

// Steps over a table whose size depends on its own contents. With n = 3 it skips 3, reads five
// 16-bit values, and if the last of them is 2 skips another 8. At least one value is read even for
// a negative n. A wrong size here would shift every later table.
void ClipAnimationData::SkipReservedTable(ZelBinaryReader& ibr) {
  int n = ibr.ReadJInt16();
  ibr.Skip(SignedCount(n));
  int values = std::max(n + 2, 1);
  int last = 0;
  for (int i = 0; i < values; ++i) last = ibr.ReadJInt16();
  ibr.Skip(4 * SignedCount(last));
}

void ClipAnimationData::ReadFrames(ZelBinaryReader& ibr) {
  FrameCount_ = ibr.ReadUJInt16();
  FrameBoxIndexArray_ = ReadTable<uint8_t>(2 * size_t{FrameCount_}, [&] { return ibr.ReadByte(); });
  FrameSpriteCountArray_ = ReadTable<uint8_t>(FrameCount_, [&] { return ibr.ReadByte(); });
  // One offset more than there are frames; CheckRuns relies on both tables having these sizes.
  FrameSpriteOffsetArray_ = ReadTable<uint16_t>(FrameCount_ + size_t{1}, [&] { return ibr.ReadUJInt16(); });
}

void ClipAnimationData::ReadSprites(ZelBinaryReader& ibr) {
  SpriteCount_ = ibr.ReadUJInt16();
  size_t p = SpriteCount_;
  SpriteFlipArray_.resize(p);
  SpriteModuleArray_.resize(p);
  SpritePositionArray_.resize(p);
  SpriteParticleArray_.resize(p);
  SpriteEffectArray_.resize(p);
  SpriteRotateIndexArray_.resize(p);
  SpriteSkeletonArray_.resize(p);
  // The file stores whole sprite records one after another, while memory keeps one array per
  // field, so the reads must follow the record's field order.
  for (size_t i = 0; i < p; ++i) {
    SpriteFlipArray_[i] = ibr.ReadByte();
    SpriteModuleArray_[i] = ibr.ReadUJInt16();
    float x = ibr.ReadJInt16(), y = ibr.ReadJInt16();
    SpritePositionArray_[i] = {x, y};
    SpriteParticleArray_[i] = ibr.ReadJInt16();
    SpriteEffectArray_[i] = ibr.ReadJInt16();
    SpriteRotateIndexArray_[i] = ibr.ReadJInt16();
    SpriteSkeletonArray_[i] = ibr.ReadJInt16();
  }
}

void ClipAnimationData::ReadActions(ZelBinaryReader& ibr) {
  ActionCount_ = ibr.ReadUJInt16();
  ActionMechModelIndexArray_ = ReadTable<uint8_t>(ActionCount_, [&] { return ibr.ReadByte(); });
  ActionSequenceCountArray_ = ReadTable<uint8_t>(ActionCount_, [&] { return ibr.ReadByte(); });
  ActionSequenceOffsetArray_ = ReadTable<uint16_t>(ActionCount_ + size_t{1}, [&] { return ibr.ReadUJInt16(); });
}

void ClipAnimationData::ReadSequences(ZelBinaryReader& ibr) {
  SequenceCount_ = ibr.ReadUJInt16();
  SequenceDurationArray_.resize(SequenceCount_);
  SequenceFrameIndexArray_.resize(SequenceCount_);
  SequenceSoundIndexArray_.assign(SequenceCount_, 0);
  SequenceReservelValueArray_.assign(SequenceCount_, 0);
  SequenceFlyDataArray_.assign(SequenceCount_, 0);
  for (size_t q = 0; q < SequenceCount_; ++q) {
    ibr.Skip(4 * 2);
    SequenceDurationArray_[q] = ibr.ReadByte();
    SequenceFrameIndexArray_[q] = ibr.ReadUJInt16();
    ibr.Skip(3 * 2);
    int keys = ibr.ReadJInt16();
    int last = ibr.ReadJInt16();
    // Each key is a pair whose second value replaces last, so only the final one sizes the block
    // below. With no keys, the value read before the loop is used. A last of 3 skips 30.
    for (int k = 0; k < keys; ++k) {
      ibr.ReadJInt16();
      last = ibr.ReadJInt16();
    }
    ibr.Skip(5 * 2 * SignedCount(last));
  }
}

void ClipAnimationData::ReadBoxes(ZelBinaryReader& ibr) {
  // Both counts come before either table, so they can't be read together with their own
  // rectangles.
  CollisionBoxCount_ = ibr.ReadUJInt16();
  AttackBoxCount_ = ibr.ReadUJInt16();
  CollisionRectArray_ = ReadTable<engine::Rect>(CollisionBoxCount_, [&] { return ReadBox(ibr); });
  AttackRectArray_ = ReadTable<engine::Rect>(AttackBoxCount_, [&] { return ReadBox(ibr); });
}

void ClipAnimationData::ReadTransforms(ZelBinaryReader& ibr) {
  TransformSpriteCount_ = ibr.ReadJInt16();
  size_t x = SignedCount(TransformSpriteCount_);
  TransformRotationArray_.resize(x);
  TransformScaleXArray_.resize(x);
  TransformScaleYArray_.resize(x);
  TransformColorArray_.resize(x);
  for (size_t t = 0; t < x; ++t) {
    TransformRotationArray_[t] = ibr.ReadJInt16();
    // Scales are stored in hundredths: 150 becomes 1.5.
    TransformScaleXArray_[t] = static_cast<float>(ibr.ReadJInt32()) / 100;
    TransformScaleYArray_[t] = static_cast<float>(ibr.ReadJInt32()) / 100;
    uint32_t argb = ibr.ReadUJInt32();
    auto channel = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255; };
    // The packed value has alpha in its top byte, then red, green and blue, while Color takes
    // alpha last. 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128/255, about 0.5.
    TransformColorArray_[t] = {channel(16), channel(8), channel(0), channel(24)};
  }
}

// Throws at the first bad reference. The inline getters index their vectors directly with no test
// of their own, so they depend on these checks for the ids they pass from table to table.
void ClipAnimationData::CheckIndices() const {
  for (size_t m = 0; m < ModuleCount_; ++m)
    Check(ModuleMappingTextureIndexArray_[m] < UsedTextureCount_, "module", m, ModuleMappingTextureIndexArray_[m], UsedTextureCount_);
  CheckRuns("frame", FrameSpriteCountArray_, FrameSpriteOffsetArray_, SpriteCount_);
  for (size_t i = 0; i < SpriteCount_; ++i) {
    Check(SpriteModuleArray_[i] < ModuleCount_, "sprite", i, SpriteModuleArray_[i], ModuleCount_);
    int t = SpriteRotateIndexArray_[i];
    // Only -1 stands for no transform; any other negative value throws.
    Check(t == -1 || (t >= 0 && static_cast<size_t>(t) < TransformRotationArray_.size()), "sprite transform", i, t,
          TransformRotationArray_.size());
  }
  CheckRuns("action", ActionSequenceCountArray_, ActionSequenceOffsetArray_, SequenceCount_);
  for (size_t q = 0; q < SequenceCount_; ++q)
    Check(SequenceFrameIndexArray_[q] < FrameCount_, "sequence", q, SequenceFrameIndexArray_[q], FrameCount_);
}

// Sums as int because single durations are bytes: three sequences of 100 ticks give 300. The
// checked runs keep GetSequenceDuration from returning its -1 into the sum.
void ClipAnimationData::ComputeTotalDurations() {
  ActionTotalDurationArray_.assign(ActionCount_, 0);
  for (int a = 0; a < ActionCount_; ++a)
    for (int k = 0; k < GetActionSequenceCount(a); ++k) ActionTotalDurationArray_[a] += GetSequenceDuration(GetSequenceIndex(a, 0) + k);
}

int ClipAnimationData::GetActionSequenceCount(int actionID) const {
  if (actionID < 0 || actionID >= ActionCount_) return 0;
  return ActionSequenceCountArray_[actionID];
}

int ClipAnimationData::GetActionSequenceOffset(int actionID) const {
  // Bounded by the offset table rather than the action count, so the extra entry after the last
  // action can be read as well.
  if (actionID < 0 || static_cast<size_t>(actionID) >= ActionSequenceOffsetArray_.size()) return 0;
  return ActionSequenceOffsetArray_[actionID];
}

int ClipAnimationData::GetSequenceIndex(int actionID, int sequenceID) const { return GetActionSequenceOffset(actionID) + sequenceID; }

int ClipAnimationData::GetSequenceDuration(int seqID) const {
  if (seqID < 0 || seqID >= SequenceCount_) return -1;
  return SequenceDurationArray_[seqID];
}

int ClipAnimationData::GetFrameID(int actionID, int sequenceID) const {
  if (actionID < 0 || actionID >= ActionCount_) return -1;
  // The test below covers the whole sequence table, not the action's own run. A sequenceID past
  // the action's count can therefore land in another action's sequence, so callers must keep it
  // below GetActionSequenceCount.
  int index = GetSequenceIndex(actionID, sequenceID);
  if (index < 0 || index >= SequenceCount_) return -1;
  return SequenceFrameIndexArray_[index];
}

int ClipAnimationData::GetActionTotalDuration(int actionID) const {
  if (actionID < 0 || actionID >= ActionCount_) return 0;
  return ActionTotalDurationArray_[actionID];
}

int ClipAnimationData::GetFrameIDByAdditiveDuration(int action, int adIndex, bool circlePlay) const {
  int total = GetActionTotalDuration(action);
  // The zero test avoids a division by zero for an action without length.
  if (circlePlay && total != 0) adIndex %= total;
  int count = GetActionSequenceCount(action);
  int sum = 0;
  for (int k = 0; k < count; ++k) {
    int before = sum;
    sum += GetSequenceDuration(GetSequenceIndex(action, k));
    // Each sequence covers its start tick but not its end tick, so one with duration 0 is never
    // picked here. With durations 3 and 2, tick 3 shows the second sequence; tick 7 looped becomes
    // 2 and shows the first.
    if (adIndex >= before && adIndex < sum) return GetFrameID(action, k);
  }
  // Ticks past the end of an action that doesn't loop stay on its last sequence: with durations 3
  // and 2, tick 9 shows the second.
  return GetFrameID(action, count - 1);
}

}  // namespace qb
