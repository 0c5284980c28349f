#pragma once
// A cloth prop: folded while it lies about or is carried on a pile, unfolded while carried alone
// or hanging on a hanger; dropped on a character's body it dresses the character, and the
// outfit taken off becomes a new folded prop.
#include <string>

#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseControl;
class FindControl;
class MoveControl;

class ClothControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    int ClothIndex = 0;  // the outfit this prop carries

    // --- run time --------------------------------------------------------------------------
    bool ClothFolded = true;
    // Rebuild the prop's polygon collider after each picture change.
    bool ChangeCollider = true;
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Handle<FindControl> m_FindControl;
    engine::Handle<game::BaseControl> m_BaseControl;
    engine::Handle<game::MoveControl> m_MoveControl;

    static constexpr int DressSound = 13;

    // A base of the prop's own takes what lands on it at a point.
    void Awake() override;
    // Hooks into the prop's touch and finds its parts.
    void Start() override;
    // Dresses a character it sits on, or hangs on a hanger.
    void Update() override;

    // Something lies on the prop, or the prop lies on other clothes.
    bool Stacking() const;
    // Picked up: unfolds unless other clothes are piled on it.
    void OnSelection();
    // Let go: folds, and unfolds again on a hanger.
    void OnDeselection();
    void FoldCloth();
    void ExpandCloth();

    // Picture paths of an outfit for humans or dwarves.
    static std::string FoldedPicture(int index, bool dwarf);
    static std::string HangingPicture(int index, bool dwarf);
    static std::string TakenOffTemplate(int index, bool dwarf);

private:
    bool ForDwarf() const;
    void ShowPicture(const std::string& path);
};

}  // namespace game
