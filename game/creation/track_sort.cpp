#include "game/creation/track_sort.h"

#include <tuple>

#include "game/creation/character_data.h"

namespace game {
namespace {

// The head pictures of characters made in the editor; a pre-made character has none.
constexpr const char* RoundHead = "tou2";
constexpr const char* SquareHead = "tou";

bool HasHead(const CharacterData& c, const char* head) {
    return c.ID_tou && *c.ID_tou == head;
}

// Each order ranks records by category, and within the first category by UNIQUE_ID; the other
// categories' records compare equal among themselves.
int Category(TrackSort order, const CharacterData& c, const std::set<int32_t>& selfDressed) {
    switch (order) {
        case TrackSort::Interaction:
            return 0;
        case TrackSort::FemaleFirst:
            return c.IsMale ? 1 : 0;
        case TrackSort::MaleFirst:
            return c.IsAiRen ? 2 : c.IsMale ? 0 : 1;
        case TrackSort::AiRenFirst:
            return c.IsAiRen ? 0 : 1;
        case TrackSort::SelfDress:
            return selfDressed.contains(c.UNIQUE_ID) ? 0 : 1;
        case TrackSort::RoundHeadFirst:
            return HasHead(c, RoundHead) ? 0 : 1;
        case TrackSort::SquareHeadFirst:
            return HasHead(c, SquareHead) ? 0 : 1;
    }
    return 0;
}

bool Splits(TrackSort order) {
    return order == TrackSort::FemaleFirst || order == TrackSort::MaleFirst ||
           order == TrackSort::AiRenFirst;
}

}  // namespace

bool SortsBefore(TrackSort order, const ObjectSaveData& x, const ObjectSaveData& y,
                 const std::set<int32_t>& selfDressed) {
    const CharacterData& a = *x.My_CharacterData;
    const CharacterData& b = *y.My_CharacterData;
    if (order == TrackSort::Interaction) {
        // Later pick-ups first; exact times, so the order is well defined.
        return std::tuple(-x.LastModifiedTime, a.UNIQUE_ID) <
               std::tuple(-y.LastModifiedTime, b.UNIQUE_ID);
    }
    const int ca = Category(order, a, selfDressed), cb = Category(order, b, selfDressed);
    if (ca != cb) return ca < cb;
    return ca == 0 && a.UNIQUE_ID < b.UNIQUE_ID;
}

bool BeyondSplit(TrackSort order, const ObjectSaveData& record) {
    return Splits(order) && Category(order, *record.My_CharacterData, {}) != 0;
}

}  // namespace game
