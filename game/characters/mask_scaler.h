#pragma once
// On a character's head base: hats, masks, hoods and beards put on the head are hidden as props
// and shown by the character's skeleton instead, in the slot that fits the character.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class BaseControl;
class CharacterRigModule;
class FindControl;
class SpineControl;
class SpineControlAiRen;

class MaskScaler : public engine::Component {
public:
    // --- authored: the slot families this head base clears every frame ---------------------
    bool SetMask = false;
    bool SetHuzi = false;
    bool SetMaozi = false;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<BaseControl> m_Base;
    engine::Handle<SpineControl> m_Spine;
    engine::Handle<SpineControlAiRen> m_SpineA;
    // Props worn through this base, in the order they were first seen.
    std::vector<engine::Handle<FindControl>> Finds;

    // Finds the head base and the character's rig.
    void Start() override;
    // Clears the families, hides newly worn props, shows what is worn and gives back the rest.
    void Update() override;

    // The hat attachment a worn prop's name calls for, or "" for none.
    static const char* HatOf(const std::string& name);

private:
    void ShowWorn(CharacterRigModule& rig, bool dwarf, const std::string& name);
};

}  // namespace game
