/*
 * Parses timeline documents from JSON built in place and checks the resulting tracks, clips,
 * duration and frame rate, then binds the tracks to scene objects by path. The fixture registers a
 * track kind of its own, so the parser can be exercised without a real kind of track. Structural
 * mistakes have to throw, while an unknown track kind or an unresolved binding path is tolerated.
 */
#include "engine/timeline/TimelineDocument.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/DocumentReader.h"
#include "engine/timeline/PlayableDirector.h"

namespace {

using nlohmann::json;

class TimelineDocumentTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    enginetest::EngineTest::SetUp();
    // Parse finds a track's reader by its "$type", so the kind has to be registered before a test
    // parses. The clip callback returns null: these clips carry timing but no content.
    engine::TimelineDocument::TrackKinds().Add("PlainTrack", [](const json& entry, const std::string& where) {
      auto track = std::make_unique<engine::TrackAsset>();
      engine::TimelineDocument::ReadClips(entry, where, *track, [](const json&, const std::string&) { return nullptr; });
      return track;
    });
  }
};

TEST_F(TimelineDocumentTest, ReadsTracksClipsAndBindsTracksByPath) {
  json clip{{"start", 0.5}, {"duration", 1}, {"blendIn", 0.25}, {"blendOut", 0.1}, {"clipIn", 0.2}};
  auto document = engine::TimelineDocument::Parse(
      {{"frameRate", 30},
       {"tracks", {{{"$type", "PlainTrack"}, {"name", "a"}, {"binding", "child"}, {"clips", {clip}}},
                   {{"$type", "NotAKind"}},
                   {{"$type", "PlainTrack"}, {"name", "b"}, {"binding", "nowhere"}},
                   {{"$type", "PlainTrack"}, {"name", "c"}}}}},
      "t");
  // The entry of unknown kind is dropped without leaving a gap, so indices 0, 1 and 2 are a, b and
  // c.
  const auto& tracks = document->asset()->GetTracks();
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0]->name(), "a");
  EXPECT_DOUBLE_EQ(document->asset()->frameRate(), 30);
  EXPECT_DOUBLE_EQ(document->asset()->duration(), 1.5);  // the end of the last clip
  const engine::TimelineClip& read = tracks[0]->GetClips().at(0);
  EXPECT_DOUBLE_EQ(read.start, 0.5);
  EXPECT_DOUBLE_EQ(read.blendInDuration, 0.25);
  EXPECT_DOUBLE_EQ(read.blendOutDuration, 0.1);
  EXPECT_DOUBLE_EQ(read.clipIn, 0.2);

  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child", root->transform());
  auto* director = root->AddComponent<engine::PlayableDirector>();
  // Paths are looked up from root, and each binding is then found again by the track's address.
  document->Bind(*director, root);
  EXPECT_EQ(director->GetGenericBinding(tracks[0].get()), child);
  EXPECT_EQ(director->GetGenericBinding(tracks[1].get()), nullptr);  // logged, plays unbound
  EXPECT_EQ(director->GetGenericBinding(tracks[2].get()), root);     // no path: the player's object
}

TEST_F(TimelineDocumentTest, AFixedDurationHolds) {
  // The given 4 wins although there are no clips to end there; the frame rate, left out, falls
  // back to 60.
  auto document = engine::TimelineDocument::Parse({{"duration", 4}, {"tracks", json::array()}}, "t");
  EXPECT_DOUBLE_EQ(document->asset()->duration(), 4);
  EXPECT_DOUBLE_EQ(document->asset()->frameRate(), 60);
}

TEST_F(TimelineDocumentTest, MalformedDocumentsAreRejected) {
  // Each entry breaks one rule: the root is no object, the frame rate is zero or text, a duration
  // or start is negative, or a track or clip is no object.
  const json cases[] = {
      json::array(),
      {{"frameRate", 0}},
      {{"frameRate", "fast"}},
      {{"duration", -1}},
      {{"tracks", {{"PlainTrack"}}}},
      {{"tracks", {{{"$type", "PlainTrack"}, {"clips", {{{"start", -1}, {"duration", 1}}}}}}}},
      {{"tracks", {{{"$type", "PlainTrack"}, {"clips", {{{"start", 0}, {"duration", -2}}}}}}}},
      {{"tracks", {{{"$type", "PlainTrack"}, {"clips", {7}}}}}},
  };
  for (const json& bad : cases)
    EXPECT_THROW(engine::TimelineDocument::Parse(bad, "t"), engine::DocumentReader::DocumentError) << bad.dump();
}

TEST_F(TimelineDocumentTest, AMissingDocumentLoadsAsNone) {
  // The cache is shared beyond a single test, so it is emptied first to make Load look afresh, and
  // again afterwards so nothing carries over.
  engine::TimelineDocument::ClearCache();
  EXPECT_EQ(engine::TimelineDocument::Load("Timelines/none-such"), nullptr);
  engine::TimelineDocument::ClearCache();
}

}  // namespace
