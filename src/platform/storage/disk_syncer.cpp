/*
 * Commits do not wait for the disk, so a thread here syncs the write-ahead log afterwards and
 * checkpoints it once it is long.
 */
#include "platform/storage/disk_syncer.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>

#include "platform/file_descriptor.h"
#include "platform/storage/preference_file.h"

namespace zestivo {
namespace {

constexpr off_t kLongLogBytes = 4 * 1024 * 1024;
/// Requests that come in a burst share one sync.
constexpr std::chrono::milliseconds kRest{100};

} // namespace

// thread_ is the last member, so it starts when the others are ready and is joined before they go.
DiskSyncer::DiskSyncer(std::filesystem::path database)
    : database_(std::move(database)), thread_([this](std::stop_token stop) { work(stop); }) {}

void DiskSyncer::requestSync() {
    const std::lock_guard lock(mutex_);
    requested_ = true;
    wakeUp_.notify_one();
}

void DiskSyncer::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop this is still true if a request is waiting, so that one is synced before the
    // thread ends.
    while (wakeUp_.wait(lock, stop, [this] { return requested_; })) {
        // Cleared before the sync, so that a request made during it leads to another.
        requested_ = false;
        lock.unlock();
        sync();
        lock.lock();
        wakeUp_.wait_for(lock, stop, kRest, [] { return false; });
    }
}

void DiskSyncer::sync() const {
    const FileDescriptor log(open(PreferenceFile::writeAheadLogOf(database_).c_str(), O_RDONLY | O_CLOEXEC));
    if (!log || fdatasync(log.number()) != 0) {
        spdlog::warn("Progress could not be synced to disk");
        return;
    }
    try {
        if (lseek(log.number(), 0, SEEK_END) > kLongLogBytes) {
            PreferenceFile(database_, PreferenceFile::Access::ReadWrite).checkpoint();
        }
    } catch (const StorageError& error) {
        spdlog::warn("Progress could not be checkpointed: {}", error.what());
    }
}

} // namespace zestivo
