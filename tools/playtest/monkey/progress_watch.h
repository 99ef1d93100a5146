#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zestivo {

/// Notices what no player should ever see happen to their progress: a balance below zero, stars or keys taken
/// back, a key count that disagrees with the keys themselves, or a kitchen whose limits in a level are not
/// the ones that were bought for it.
class ProgressWatch {
public:
    /// Takes what is stored now as the progress so far.
    void reset();
    /// What is wrong now, if anything; and takes in the progress that was made.
    std::optional<std::string> check();

private:
    /// By global level.
    std::vector<int> stars_;
    std::vector<bool> keys_;
    int keyTotal_ = 0;
};

} // namespace zestivo
