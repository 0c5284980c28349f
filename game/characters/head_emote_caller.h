#pragma once
// On a character's head base: a prop worn on the head shows an expression while it stays
// there (a bubble pipe "paopao", a dizzy hat "xuanyun"), drawn just behind the character.
#include <string>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace game {

class BaseControl;
class FindControl;
class CharacterRigModule;
class SpineControl;
class SpineControlAiRen;

class HeadEmoteCaller : public engine::Component {
public:
    engine::Handle<SpineControl> m_Spine;
    engine::Handle<SpineControlAiRen> m_SpineA;
    engine::Handle<BaseControl> m_Base;
    bool Attaching = false;  // something sits on the head base

    // Finds the head base and the character's rig.
    void Start() override;
    // Starts, re-applies or ends the head expression.
    void Update() override;

private:
    // The rig above the head base: human or dwarf; null when there is none.
    CharacterRigModule* Rig() const;
    // Shows the expressions the worn object's name calls for.
    void ApplyFor(FindControl& worn);
    void Apply(const std::string& expression, FindControl& worn);
    // Keeps the worn object's picture just behind the character while it stays on the head.
    engine::Sequence KeepOrder(engine::Handle<FindControl> worn);
    void PlaceBehind(FindControl& worn) const;
    // Objects whose order is being kept now: one KeepOrder each.
    std::unordered_set<const FindControl*> keeping_;
};

}  // namespace game
