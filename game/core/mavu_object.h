#pragma once
// The one component of every interactive object: it owns the object's saved record, the list of
// its behaviour modules and its foot node, finds modules by exact class, and puts a rebuilt
// object back on the base it sat on.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "game/core/mavu_function.h"
#include "game/core/object_save_data.h"

namespace game {

class MavuObject : public engine::Component {
public:
    // The persisted record; a rebuilt object gets the record read from its room file.
    std::shared_ptr<ObjectSaveData> MavuSave = std::make_shared<ObjectSaveData>();
    // The modules on this node, then every module on this node and below (inactive included),
    // depth-first: modules of the own node stand twice. Fixed when the object is created.
    std::vector<engine::Handle<MavuFunction>> AllFunctions;
    // The object's foot: its first child node, or its own node when it has none.
    engine::Handle<engine::Node> Bottom;

    // Fills AllFunctions, links every module to this object and finds Bottom.
    void Awake() override;
    // Takes the object off the base it sits on, so the base forgets it.
    void OnDestroy() override;

    // The first module whose class is exactly T (a derived class does not match), or null.
    template <class T>
    T* GetMavuFunction() const {
        for (const auto& handle : AllFunctions) {
            MavuFunction* f = handle.Get();
            if (f && typeid(*f) == typeid(T)) return static_cast<T*>(f);
        }
        return nullptr;
    }
    // Every module whose class is exactly T, in list order (own-node modules twice).
    template <class T>
    std::vector<T*> GetMavuFunctions() const {
        std::vector<T*> out;
        for (const auto& handle : AllFunctions) {
            MavuFunction* f = handle.Get();
            if (f && typeid(*f) == typeid(T)) out.push_back(static_cast<T*>(f));
        }
        return out;
    }

    // Authoring: record the current position and take the run-time instance id as ObjectID.
    void InitalizeSave();
    // Record the current position.
    void SaveData();
    // Puts a rebuilt object into its saved place and back on its saved base, and gives clothes
    // the look of that base; `attach` is the object that is to carry it right now, or null to
    // find the carrier by ParentObjectID.
    void InitalizeMavuobject(MavuObject* attach);

    // The object's foot node (never null while the object lives).
    engine::Node& BottomNode() const { return Bottom ? *Bottom.Get() : GetNode(); }
};

}  // namespace game
