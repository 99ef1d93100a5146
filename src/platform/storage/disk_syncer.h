#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace zestivo {

/// Waits for the disk on a thread of its own, so that no frame has to.
class DiskSyncer {
public:
    explicit DiskSyncer(std::filesystem::path database);

    /// Soon has everything that is committed on the disk, and keeps the write-ahead log short.
    void requestSync();

private:
    void work(std::stop_token stop);
    void sync() const;

    std::filesystem::path database_;
    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    bool requested_ = false;
    std::jthread thread_;
};

} // namespace zestivo
