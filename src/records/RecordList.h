#pragma once

#include <google/protobuf/repeated_field.h>

#include <algorithm>
#include <type_traits>

// The first message of a repeated field whose `key` accessor gives `value`, or null.
//     FindRecord(*history.mutable_directordata(), &DirectorData::directorid, id)
template <class Record, class Key>
Record* FindRecord(google::protobuf::RepeatedPtrField<Record>& list, Key (Record::*key)() const,
                   std::type_identity_t<Key> value) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Record& r) { return (r.*key)() == value; });
    return found == list.end() ? nullptr : &*found;
}
