/*
 * Gives each content test a throwaway folder on disk and makes the test components known to the
 * registry under their names. Write puts files below the folder's content root, where a library
 * built on that root reads them, and the destructor removes the whole folder. The registration
 * runs while the program's statics are set up, before a test can load a template that names these
 * types. TestJournal reports through a static pointer, so its hooks write only while a fixture has
 * pointed it at a vector.
 */
#include "content_test_support.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace engine::test {

ContentFiles::ContentFiles() {
    static int made = 0;
    // The process id keeps parallel test programs apart and the counter keeps objects within one
    // program apart, as in taletown-content-4711-2/content. The remove below clears what an
    // earlier process with the same id may have left.
    root_ = std::filesystem::temp_directory_path() /
            fmt::format("taletown-content-{}-{}", getpid(), ++made) / "content";
    std::filesystem::remove_all(root_.parent_path());
    std::filesystem::create_directories(root_);
}

ContentFiles::~ContentFiles() {
    std::error_code ignored;
    // The form with an error code does not throw when files cannot be removed; an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(root_.parent_path(), ignored);
}

void ContentFiles::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before Write returns. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string>* TestJournal::Journal = nullptr;

void TestJournal::Awake() {
    if (!Journal) return;
    // An empty handle prints as "-". Reading Other->Speed shows whether the other component
    // already had its fields when this one woke.
    Journal->push_back(fmt::format("{}.Awake speed={} target={} other.speed={}", GetNode().Name,
                                   Speed, Target ? Target->Name : "-",
                                   Other ? fmt::format("{}", Other->Speed) : "-"));
}

void TestJournal::OnEnable() {
    if (Journal) Journal->push_back(GetNode().Name + ".OnEnable");
}

namespace {

const bool registered = [] {
    RegisterEnum<TestMode>("TestMode", {{"TimeReach", TestMode::TimeReach},
                                        {"Speed", TestMode::Speed},
                                        {"Instant", TestMode::Instant}});
    RegisterRecord<TestSave>("TestSave", [](auto& type) {
        type.Field("x", &TestSave::x)
            .Field("y", &TestSave::y)
            .Field("ObjectID", &TestSave::ObjectID)
            .Field("Attaching", &TestSave::Attaching)
            .Field("PrefabID", &TestSave::PrefabID);
    });
    RegisterComponent<TestMover>("TestMover", [](auto& type) {
        type.Field("Speed", &TestMover::Speed).Field("Mode", &TestMover::Mode);
    });
    // Registered before its base on purpose: fields are described on first use.
    RegisterComponent<TestDerived>("TestDerived", [](auto& type) {
        // Base fields are put in first, so BaseSpeed comes before Level.
        Inherit<TestBase>(type).Field("Level", &TestDerived::Level);
    });
    RegisterComponent<TestBase>("TestBase",
                                [](auto& type) { type.Field("BaseSpeed", &TestBase::BaseSpeed); });
    RegisterComponent<TestJournal>("TestJournal", [](auto& type) {
        type.Field("Speed", &TestJournal::Speed)
            .Field("Target", &TestJournal::Target)
            .Field("Other", &TestJournal::Other);
    });
    return RegisterComponent<TestKinds>("TestKinds", [](auto& type) {
        type.Field("Int32", &TestKinds::Int32)
            .Field("Int64", &TestKinds::Int64)
            .Field("Byte", &TestKinds::Byte)
            .Field("Float", &TestKinds::Float)
            .Field("Double", &TestKinds::Double)
            .Field("Bool", &TestKinds::Bool)
            .Field("Text", &TestKinds::Text)
            .Field("Vec2", &TestKinds::Vec2)
            .Field("Vec3", &TestKinds::Vec3)
            .Field("Vec4", &TestKinds::Vec4)
            .Field("Tint", &TestKinds::Tint)
            .Field("Mode", &TestKinds::Mode)
            .Field("Floats", &TestKinds::Floats)
            .Field("Flags", &TestKinds::Flags)
            .Field("Names", &TestKinds::Names)
            .Field("Saves", &TestKinds::Saves)
            .Field("Target", &TestKinds::Target)
            .Field("Mover", &TestKinds::Mover)
            .Field("AnyBase", &TestKinds::AnyBase)
            .Field("Targets", &TestKinds::Targets)
            .Field("Prefab", &TestKinds::Prefab)
            .Field("Sprite", &TestKinds::Sprite)
            .Field("Save", &TestKinds::Save)
            .Field("Shared", &TestKinds::Shared);
    });
}();

}  // namespace

}  // namespace engine::test
