#pragma once
// Shared by the save tests: fresh player and shipped folders for the save service, records
// made in one line, and records printed for readable comparisons.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/nrbf/writer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/save_file_io.h"
#include "game/scenes/save_files.h"
#include "game/scenes/save_manager.h"

namespace game::testing {

// A player folder and a shipped folder under a fresh temporary folder, given to the save
// service while the object lives.
class SaveFolders {
public:
    SaveFolders() {
        static int made = 0;
        root_ = std::filesystem::temp_directory_path() /
                fmt::format("taletown-saves-{}-{}", getpid(), ++made);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "user");
        std::filesystem::create_directories(root_ / "shipped");
        SaveManager::SetFolders((root_ / "user").string(), (root_ / "shipped").string());
    }
    ~SaveFolders() {
        SaveManager::SetFolders("", "");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SaveFolders(const SaveFolders&) = delete;
    SaveFolders& operator=(const SaveFolders&) = delete;

    std::string User(std::string_view name) const { return SaveManager::UserFile(name); }
    std::string Shipped(std::string_view name) const { return SaveManager::ShippedFile(name); }

    // Ships the five starting files: each room and the props hold one record with an
    // ObjectID telling the file apart (100, 200, 300, 500), the track one page with 400.
    void ShipStartingFiles() const {
        for (size_t i = 0; i < SaveManager::RoomFiles.size(); ++i) {
            EXPECT_TRUE(SaveManager::SaveToFile(Shipped(SaveManager::RoomFiles[i]),
                                                {MakeRecord(100 * int(i + 1), 1)}));
        }
        EXPECT_TRUE(
            SaveManager::SaveToFile(Shipped(SaveManager::TrackProps), {MakeRecord(500, 2)}));
        WriteGraphFile(Shipped(SaveManager::CharacterTrack),
                       TrackGraph({{MakeRecord(400, SaveManager::CharacterID)}}));
    }

    static void WriteGraphFile(const std::string& path, const engine::nrbf::Graph& graph) {
        auto bytes = engine::nrbf::Write(graph);
        ASSERT_TRUE(bytes) << bytes.Err().Text();
        ASSERT_TRUE(WriteFileAtomically(path, *bytes));
    }

    static std::shared_ptr<ObjectSaveData> MakeRecord(int32_t id, int32_t prefab, float x = 0,
                                                      float y = 0) {
        auto record = std::make_shared<ObjectSaveData>();
        record->ObjectID = id;
        record->PrefabID = prefab;
        record->x = x;
        record->y = y;
        if (prefab == SaveManager::CharacterID) {
            record->My_CharacterData = std::make_shared<CharacterData>();
            record->My_CharacterData->UNIQUE_ID = id + 7;
        }
        return record;
    }

private:
    std::filesystem::path root_;
};

// What a test prop is made of.
struct PropParts {
    bool Find = true;
    bool Move = true;
    bool Touch = false;
    std::vector<int32_t> Bases;  // BaseIDs of its "Base" children

    static PropParts NoFinder() { return {false, true, false, {}}; }
    static PropParts NoMover() { return {true, false, false, {}}; }
    static PropParts Touchable() { return {true, true, true, {}}; }
    static PropParts WithBases(std::vector<int32_t> bases) { return {true, true, false, bases}; }
};

// A prop with the standard layout at a world point, its record naming `id` and `prefab`.
inline MavuObject* MakeProp(engine::World& world, const std::string& name, glm::vec2 at, int32_t id,
                            int32_t prefab, PropParts parts = {}, engine::Node* parent = nullptr) {
    engine::Node* root = world.CreateNode(name, parent);
    engine::World::BuildScope scope(world, root);
    root->SetWorldPosition({at, 50});
    engine::Node* bottom = world.CreateNode("Bottom", root);
    bottom->SetLocalPosition({0, -0.5f, 0});
    auto* object = root->AddComponent<MavuObject>();
    object->MavuSave->ObjectID = id;
    object->MavuSave->PrefabID = prefab;
    if (parts.Move) root->AddComponent<MoveControl>();
    if (parts.Touch) root->AddComponent<TouchControl>();
    if (parts.Find) bottom->AddComponent<FindControl>();
    for (int32_t baseId : parts.Bases) {
        engine::Node* base = world.CreateNode("Base", root);
        base->AddComponent<BaseControl>()->BaseID = baseId;
    }
    return object;
}

// Puts `object` on the base `baseId` of `carrier`.
inline void PutOn(MavuObject& object, MavuObject& carrier, int32_t baseId) {
    FindControl* find = object.GetMavuFunction<FindControl>();
    for (BaseControl* base : carrier.GetMavuFunctions<BaseControl>())
        if (base->BaseID == baseId) return find->AttachRestored(*base);
}

// The file's bytes; none for a missing file or a folder.
inline std::vector<uint8_t> FileBytes(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One line per record, for comparisons that show what differs.
inline std::string Text(const CharacterData& c) {
    return fmt::format("{{{} {} {} {} {} tou={} id={} {} {:x} {}}}", c.IsAiRen, c.IsMale,
                       c.ClothIndex, c.SkinIndex, c.ID_toufa, c.ID_tou.value_or("null"),
                       c.UNIQUE_ID, c.OverrideColor, c.HexColor, c.ChangeSize);
}

inline std::string Text(const RecordList& records) {
    std::string out;
    for (const auto& r : records) {
        out += fmt::format("({} {} id={} att={} {}/{} prefab={} t={} look={})\n", r->x, r->y,
                           r->ObjectID, r->Attaching, r->ParentObjectID, r->ParentBaseID,
                           r->PrefabID, r->LastModifiedTime,
                           r->My_CharacterData ? Text(*r->My_CharacterData) : "null");
    }
    return out;
}

// The records of the player's or any room file, as text ("unreadable: why" when it fails).
inline std::string RoomText(const std::string& path) {
    LoadResult<RecordList> read = SaveManager::LoadFromFile(path);
    if (!read) return "unreadable: " + read.Err().Message;
    if (!*read) return "not a room";
    return Text(**read);
}

}  // namespace game::testing
