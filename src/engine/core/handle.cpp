#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace zestivo {
namespace {

/// No serial is 0, so whatever points at this cell is dead.
std::uint64_t deadCell = 0;
std::uint64_t lastSerial = 0;

struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> spare;
};

/// Never destroyed: handles in class-wide state may outlive any static of this file.
Cells& cells() {
    static Cells& instance = *new Cells;
    return instance;
}

std::uint64_t* takeCell() {
    if (cells().spare.empty()) {
        return &cells().all.emplace_back();
    }
    std::uint64_t* cell = cells().spare.back();
    cells().spare.pop_back();
    return cell;
}

} // namespace

Tracked::Tracked() : serial_(++lastSerial), cell_(takeCell()) {
    *cell_ = serial_;
}

Tracked::~Tracked() {
    retire();
}

void Tracked::retire() {
    if (isAlive()) {
        *cell_ = 0;
        cells().spare.push_back(cell_);
        cell_ = &deadCell;
    }
}

void throwEmptyHandle(const std::type_info& pointerType) {
    char* readable = abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr);
    const std::string type = readable ? readable : pointerType.name();
    std::free(readable);
    throw std::logic_error("followed an empty handle: " + type);
}

} // namespace zestivo
