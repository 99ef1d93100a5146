#pragma once

namespace zestivo {

/// Limits how many items of one kind are in play. A station starts an item only while CanCreate is set, takes
/// a place for it, and whoever removes the item from play releases that place.
struct LiveItemCap {
    /// Which count take() compares with MaxCount. The count before the raise lets one item more in.
    enum class Compare { BeforeRaise, AfterRaise };

    bool CanCreate = true;
    int MaxCount = 1;
    int CurrentCount = 0;

    void take(Compare compare = Compare::AfterRaise) {
        const int compared = compare == Compare::BeforeRaise ? CurrentCount : CurrentCount + 1;
        ++CurrentCount;
        if (compared >= MaxCount) {
            CanCreate = false;
        }
    }

    void release() {
        if (CurrentCount > 0) {
            --CurrentCount;
        }
        CanCreate = true;
    }
};

} // namespace zestivo
