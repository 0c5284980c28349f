#pragma once
// Shared by the content tests: a scratch content root on disk, and component types with one
// field of every kind, registered under test names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/world.h"

namespace engine::test {

// A content root in a fresh temporary folder, removed afterwards.
class ContentFiles {
public:
    ContentFiles();
    ~ContentFiles();
    ContentFiles(const ContentFiles&) = delete;
    ContentFiles& operator=(const ContentFiles&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Writes `text` to <root>/<relative>, making folders as needed.
    void Write(const std::string& relative, const std::string& text) const;
    // The full name of <root>/<relative> as error messages give it.
    std::string File(const std::string& relative) const { return (root_ / relative).string(); }

private:
    std::filesystem::path root_;
};

// A library and a world over a scratch content root.
struct ContentTest : testing::Test {
    ContentFiles files;
    ContentLibrary library{ResourcePaths(files.Root())};
    World world;
};

enum class TestMode { TimeReach, Speed, Instant };

// A record as the game keeps them on templates.
struct TestSave {
    float x = 0;
    float y = 0;
    int32_t ObjectID = 0;
    bool Attaching = false;
    int32_t PrefabID = 0;
};

struct TestMover : Component {
    float Speed = 1.0f;
    TestMode Mode = TestMode::TimeReach;
};

struct TestBase : Component {
    float BaseSpeed = 1.0f;
};

struct TestDerived : TestBase {
    int32_t Level = 0;
};

// One field of every kind.
struct TestKinds : Component {
    int32_t Int32 = 0;
    int64_t Int64 = 0;
    uint8_t Byte = 0;
    float Float = 0;
    double Double = 0;
    bool Bool = false;
    std::string Text;
    glm::vec2 Vec2{0.0f};
    glm::vec3 Vec3{0.0f};
    glm::vec4 Vec4{0.0f};
    Color Tint;
    TestMode Mode = TestMode::TimeReach;
    std::vector<float> Floats;
    std::vector<bool> Flags;
    std::vector<std::string> Names;
    std::vector<TestSave> Saves;
    Handle<Node> Target;
    Handle<TestMover> Mover;
    Handle<TestBase> AnyBase;
    std::vector<Handle<Node>> Targets;
    TemplateRef Prefab;
    SpriteRef Sprite;
    TestSave Save;
    std::shared_ptr<TestSave> Shared;
};

// Writes "<node>.<hook>" to Journal, and at Awake what it sees of its fields and references.
struct TestJournal : Component {
    static std::vector<std::string>* Journal;
    float Speed = 0;
    Handle<Node> Target;
    Handle<TestJournal> Other;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace engine::test
