#pragma once
// How the character track tells records apart: characters by UNIQUE_ID, objects by ObjectID,
// and a record hangs on another when it is attached to that record's ObjectID.
#include "game/scenes/save_files.h"

namespace game {

// True when a record of `list` has the ObjectID of `record`.
bool CompareObjectID(const ObjectSaveData& record, const RecordList& list);
// True when `record` is a character and a character of `list` has its UNIQUE_ID.
bool CompareID(const ObjectSaveData& record, const RecordList& list);
// True when `record` is attached to a record of `list`.
bool CompareParent(const ObjectSaveData& record, const RecordList& list);
// Every record of `props` that hangs, at any depth, on a record of `parents`, in the order
// found; `parents` grows by them.
RecordList GetMatchDatas(RecordList& parents, const RecordList& props);
// The character records of `records`, in order.
RecordList CharacterRecords(const RecordList& records);

}  // namespace game
