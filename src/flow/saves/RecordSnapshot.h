#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/RoleInfo.pb.h"

class RoleDataModel;

// The role's record as it stood at one moment, taken on the main thread and encoded on any other. Late in a career
// the finished books are nine tenths of it and a save is taken every game morning, so each finished book is copied
// once and shared by the saves that follow, until the model marks it changed.
class RecordSnapshot {
public:
    explicit RecordSnapshot(RoleDataModel& model);

    // The record's bytes, which parse to the record as it was taken.
    std::string Encode() const;

    // Compares every shared copy with its book at each n-th snapshot, and stops the game at the first that differs:
    // a change that went round the model would be lost from the saves. Off (0) for players.
    static void CheckEvery(int n);

private:
    std::shared_ptr<google::protobuf::Arena> arena;
    const RoleData::RoleInfo* rest;  // All but the finished books.
    std::vector<std::shared_ptr<const RoleData::FinishBookData>> finished;
};
