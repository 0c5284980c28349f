/*
 * Fills character records and merges edits into them: fixed defaults, a random face, or the
 * editor's fields copied from another record. None of the three methods touches UNIQUE_ID, so a
 * caller that creates a character must give it one itself.
 */
#include "game/creation/character_data.h"

#include "engine/core/random.h"
#include "game/creation/character_creation.h"

namespace game {

void CharacterData::InitData() {
    ID_glasses = ID_kouzhao = ID_mianju = ID_maozi = ID_toufahoumian = -1;
    ID_yanjing = ID_bizi = ID_zui = ID_toufa = ID_meimao = 1;
    ID_skin = 0;
    ID_tou = "tou";
}

void CharacterData::RandomizeData(engine::Random& random) {
    // Integer ranges of the generator leave out their maximum.
    ID_glasses = ID_kouzhao = ID_mianju = ID_maozi = -1;
    ID_yanjing = random.Range(1, 33);
    ID_bizi = random.Range(1, 32);
    ID_zui = random.Range(1, 29);
    ID_meimao = random.Range(1, 25);
    ID_toufa = random.Range(1, 41);
    ID_tou = random.Value() < 0.5f ? "tou" : "tou2";
    ID_toufahoumian = -1;
    // The palette size is the excluded maximum, so 25 hair colours give indexes 0 to 24, each of
    // them valid.
    ID_hairColor = random.Range(0, int(CharacterCreation::HairColors.size()));
    ID_skinColor = random.Range(0, int(CharacterCreation::SkinColors.size()));
    ID_skin = 0;
}

// A field newly made editable needs a line here, or its edit is lost in this copy.
void CharacterData::CopyEditorFields(const CharacterData& edited) {
    ID_mianju = edited.ID_mianju;
    ID_maozi = edited.ID_maozi;
    ID_glasses = edited.ID_glasses;
    ID_kouzhao = edited.ID_kouzhao;
    ID_yanjing = edited.ID_yanjing;
    ID_bizi = edited.ID_bizi;
    ID_zui = edited.ID_zui;
    ID_toufa = edited.ID_toufa;
    ID_toufahoumian = edited.ID_toufahoumian;
    ID_hairColor = edited.ID_hairColor;
    ID_skinColor = edited.ID_skinColor;
    ID_skin = edited.ID_skin;
    ID_meimao = edited.ID_meimao;
    ID_tou = edited.ID_tou;
}

}  // namespace game
