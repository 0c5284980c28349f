/*
 * Builds the list of names, each with its shipped flag, once on first use and returns the same
 * list afterwards.
 */
#include "game/core/content_names.h"

namespace game::content_names {

const std::vector<ContentName>& AllContentNames() {
    static const std::vector<ContentName> names = [] {
        std::vector<ContentName> all = {
            {FishKey, false},       {Pot, true},
            {WoodPot, false},       {WineTag, false},
            {UnsavedParent, false}, {HipBone, true},
            {DwarfKey, true},       {DazedFoodTag, false},
            {SadFoodTag, false},    {SilentBed, false},
            {BubbleWornTag, false}, {DizzyWornTag, false},
            {HeadNode, true},       {BaseLayer, true},
        };
        // Entries added to ArrowTags or GemKeys are picked up by these loops; other new names must
        // be added to the list above.
        for (std::string_view tag : ArrowTags) all.push_back({tag, false});
        for (const GemKey& gem : GemKeys) all.push_back({gem.Key, true});
        return all;
    }();
    return names;
}

}  // namespace game::content_names
