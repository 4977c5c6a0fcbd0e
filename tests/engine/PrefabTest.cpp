/*
 * Checks how a prefab turns a JSON template into live objects: names, transforms, component
 * fields, references between objects and the order of hooks. The Piece component reads its fields
 * in Deserialize and writes a line to a shared log in Awake and Start, so the tests can see what
 * was ready at each point. The fixture registers Piece by name and points it at the log, which
 * must happen before a template naming it is instantiated. Later tests change a template's root
 * components or name an unknown kind.
 */
#include "engine/core/Prefab.h"

#include "EngineFixture.h"

using engine::ComponentTypes;
using engine::GameObject;
using engine::Prefab;
using enginetest::EngineTest;

namespace {
// Notes, in its Awake, what its fields and references look like at that point.
class Piece : public engine::Component {
 public:
  // Static because the prefab creates the pieces itself, leaving a test no chance to hand each one
  // a log before its Awake.
  static inline std::vector<std::string>* log = nullptr;
  int score = 0;
  std::string label;
  GameObject* target = nullptr;
  std::vector<GameObject*> parts;

  // A field missing from the template leaves the member at its default, so a piece without a score
  // keeps 0.
  void Deserialize(const engine::Fields& fields) override {
    fields.Read("score", score);
    fields.Read("label", label);
    // The target may sit deeper in the tree than this piece, so the copied children must exist
    // before fields are read.
    target = fields.ObjectRef("target");
    std::vector<std::string> paths;
    fields.Read("parts", paths);
    // A path that leads nowhere adds a null entry, which keeps the list in step with the paths.
    for (const std::string& path : paths) parts.push_back(fields.ObjectAt(path));
  }

 protected:
  void Awake() override {
    if (log) log->push_back("Awake " + name() + " score=" + std::to_string(score) + (target ? " ->" + target->name() : ""));
  }
  void Start() override {
    if (log) log->push_back("Start " + name());
  }
};

// The root piece refers to "hand" two levels down, to itself through the empty path, and to a path
// that does not exist. The inactive "hidden" child carries a piece whose hooks should stay silent.
const char* kTemplate = R"({
  "name": "hint",
  "position": [1, 2, 3],
  "scale": [2, 2, 1],
  "components": [{"type": "Piece", "fields": {"score": 7, "label": "root", "target": "arm/hand",
                                             "parts": ["arm/hand", "", "arm/nowhere"]}}],
  "children": [
    {"name": "arm", "position": [0, 1, 0], "children": [
      {"name": "hand", "components": [{"type": "Piece", "fields": {"score": 1}}]}]},
    {"name": "hidden", "active": false, "components": [{"type": "Piece"}]}
  ]
})";
}  // namespace

class PrefabTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ComponentTypes::Register<Piece>("Piece");
    Piece::log = &log_;
  }
  void TearDown() override {
    // The log belongs to the fixture, so the static pointer is cleared before the fixture goes
    // away.
    Piece::log = nullptr;
    EngineTest::TearDown();
  }
  std::vector<std::string> log_;
};

TEST_F(PrefabTest, CopyGetsFieldsAndReferencesBeforeItsHooks) {
  Prefab prefab(nlohmann::json::parse(kTemplate));
  EXPECT_TRUE(log_.empty());  // a template runs nothing

  GameObject* copy = prefab.Instantiate();
  EXPECT_EQ(copy->name(), "hint");
  EXPECT_EQ(copy->transform()->localPosition(), engine::Vec3(1, 2, 3));
  // The root's scale of 2 doubles the arm's local y of 1, and the hand adds nothing: 2 + 2 = 4, so
  // the position is (1, 4, 3).
  EXPECT_EQ(copy->transform()->Find("arm/hand")->position(), engine::Vec3(1, 3, 3) + engine::Vec3(0, 1, 0));
  // The root's line already names its target, so references are set before Awake. The root wakes
  // before the hand, and the inactive child adds no line.
  EXPECT_EQ(log_, (std::vector<std::string>{"Awake hint score=7 ->hand", "Awake hand score=1"}));
  EXPECT_FALSE(copy->transform()->Find("hidden")->gameObject()->activeSelf());

  engine().Step();
  // Start comes with the first step and not during Instantiate, and the hand's is the last.
  EXPECT_EQ(log_.back(), "Start hand");
  EXPECT_EQ(copy->GetComponent<Piece>()->label, "root");
}

TEST_F(PrefabTest, AListOfPathsResolvesFromTheCopysRoot) {
  GameObject* copy = Prefab(nlohmann::json::parse(kTemplate)).Instantiate();
  const auto& parts = copy->GetComponent<Piece>()->parts;
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], copy->transform()->Find("arm/hand")->gameObject());
  EXPECT_EQ(parts[1], copy) << "the empty path is the root";
  EXPECT_EQ(parts[2], nullptr);
}

TEST_F(PrefabTest, CopyUnderAParentKeepsTheTemplatesLocalValues) {
  Prefab prefab(nlohmann::json::parse(kTemplate));
  GameObject* parent = GameObject::Create("layer");
  parent->transform()->SetLocalPosition({10, 0, 0});
  GameObject* copy = prefab.Instantiate(parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  // The parent's x of 10 is added to the template's 1, since its local position is kept under the
  // new parent.
  EXPECT_EQ(copy->transform()->position(), engine::Vec3(11, 2, 3));
}

TEST_F(PrefabTest, AddedRootComponentReachesLaterCopies) {
  Prefab prefab(nlohmann::json::parse(R"({"name": "plain"})"));
  // This copy is made before the component is added, so the template is shown to change between
  // two copies.
  EXPECT_EQ(prefab.Instantiate()->GetComponent<Piece>(), nullptr);
  prefab.AddRootComponent("Piece", {{"score", 3}});
  EXPECT_TRUE(prefab.RootHasComponent("Piece"));
  EXPECT_EQ(prefab.Instantiate()->GetComponent<Piece>()->score, 3);
}

TEST_F(PrefabTest, SettingRootFieldsUpdatesTheFirstComponentOfTheKindOrAddsOne) {
  Prefab prefab(nlohmann::json::parse(
      R"({"name": "p", "components": [{"type": "Piece", "fields": {"score": 1, "label": "kept"}}, {"type": "Piece"}]})"));
  // Only the named field is replaced: the label of the first piece survives, and the second piece
  // is left alone.
  prefab.SetRootComponentFields("Piece", {{"score", 7}});
  auto pieces = prefab.Instantiate()->GetComponents<Piece>();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->score, 7);
  EXPECT_EQ(pieces[0]->label, "kept");
  EXPECT_EQ(pieces[1]->score, 0);

  Prefab bare(nlohmann::json::parse(R"({"name": "bare"})"));
  // With no Piece on the root, the same call has to add one.
  bare.SetRootComponentFields("Piece", {{"score", 4}});
  EXPECT_EQ(bare.Instantiate()->GetComponent<Piece>()->score, 4);
}

TEST_F(PrefabTest, UnknownComponentTypeIsSkippedWithAnError) {
  std::vector<std::string> lines;
  // SetSink returns the previous sink, which is put back right after the copy is made, so that
  // later log lines do not reach the local vector.
  auto sink = engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  Prefab prefab(nlohmann::json::parse(R"({"name": "odd", "components": [{"type": "Nope"}]})"));
  GameObject* copy = prefab.Instantiate();
  engine::Log::SetSink(sink);
  EXPECT_EQ(copy->components().size(), 1u);  // the transform alone
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Nope"), std::string::npos);
}

TEST_F(PrefabTest, EveryEngineFolderNamesItsOwnKinds) {
  for (const char* kind : {"SpriteRenderer", "Camera", "TextMesh", "Canvas", "RectTransform", "Text", "CircleCollider2D",
                           "BoxCollider2D", "SkeletonAnimation", "ParticleSystem", "Animator", "AudioSource"}) {
    EXPECT_TRUE(ComponentTypes::Has(kind)) << kind;
    // Made by name alone, without a game object to hold it. The fixture registers only Piece, so
    // these kinds must be registered elsewhere.
    std::unique_ptr<engine::Component> made = ComponentTypes::Make(kind);
    EXPECT_NE(made, nullptr) << kind;
  }
}
