/*
 * Converts save records to JSON whose members keep the order in which they are assigned, so the
 * order of the statements is the order of the output. A list calls the record conversion for each
 * element, and that calls the look conversion when the record has a character. The record's floats
 * pass through Single.
 */
#include "app/author/save_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace author {
namespace {

// A float in its own shortest form (1.1, not 1.100000023841858).
nlohmann::ordered_json Single(float value) {
    // JSON has no notation for these values and the library would print them as null, so they
    // become strings that tell them apart.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    // to_chars writes no terminator; giving it one byte less than the buffer leaves room for the
    // zero.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    // Parsed back so that the JSON holds a number and not a string.
    return std::strtod(text, nullptr);
}

}  // namespace

nlohmann::ordered_json LookJson(const game::CharacterData& c) {
    nlohmann::ordered_json look;
    look["IsAiRen"] = c.IsAiRen;
    look["IsMale"] = c.IsMale;
    look["ClothIndex"] = c.ClothIndex;
    look["SkinIndex"] = c.SkinIndex;
    look["ID_mianju"] = c.ID_mianju;
    look["ID_maozi"] = c.ID_maozi;
    look["ID_glasses"] = c.ID_glasses;
    look["ID_kouzhao"] = c.ID_kouzhao;
    look["ID_yanjing"] = c.ID_yanjing;
    look["ID_bizi"] = c.ID_bizi;
    look["ID_zui"] = c.ID_zui;
    look["ID_toufa"] = c.ID_toufa;
    look["ID_toufahoumian"] = c.ID_toufahoumian;
    look["ID_hairColor"] = c.ID_hairColor;
    look["ID_skinColor"] = c.ID_skinColor;
    look["ID_skin"] = c.ID_skin;
    look["ID_meimao"] = c.ID_meimao;
    // The key stays when the value is absent, so every look has the same members.
    look["ID_tou"] = c.ID_tou ? nlohmann::ordered_json(*c.ID_tou) : nullptr;
    look["UNIQUE_ID"] = c.UNIQUE_ID;
    look["OverrideColor"] = c.OverrideColor;
    look["HexColor"] = c.HexColor;
    look["ChangeSize"] = c.ChangeSize;
    return look;
}

nlohmann::ordered_json RecordJson(const game::ObjectSaveData& r) {
    nlohmann::ordered_json record;
    record["x"] = Single(r.x);
    record["y"] = Single(r.y);
    record["ObjectID"] = r.ObjectID;
    record["Attaching"] = r.Attaching;
    record["ParentObjectID"] = r.ParentObjectID;
    record["ParentBaseID"] = r.ParentBaseID;
    record["PrefabID"] = r.PrefabID;
    record["LastModifiedTime"] = Single(r.LastModifiedTime);
    record["My_CharacterData"] =
        r.My_CharacterData ? LookJson(*r.My_CharacterData) : nlohmann::ordered_json(nullptr);
    return record;
}

nlohmann::ordered_json RecordsJson(const game::RecordList& records) {
    // Starting from an array makes an empty list print as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Each pointer is dereferenced untested, so the list must not hold null records.
    for (const auto& record : records) list.push_back(RecordJson(*record));
    return list;
}

}  // namespace author
