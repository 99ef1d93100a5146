/*
 * Holds one record per restaurant number; accepting another assigns over it in place, so a pointer
 * from levelDataOf stays valid but sees the new contents.
 */
#include "data/level_data.h"

#include <map>

#include "engine/core/run_local.h"

namespace zestivo {
namespace {

RunLocal<std::map<int, PlistDataVariables>> acceptedRecords;

} // namespace

const PlistDataVariables* levelDataOf(int restaurant) {
    const auto found = acceptedRecords->find(restaurant);
    return found == acceptedRecords->end() ? nullptr : &found->second;
}

void acceptLevelData(int restaurant, PlistDataVariables record) {
    acceptedRecords->insert_or_assign(restaurant, std::move(record));
}

} // namespace zestivo
