#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/temporary_folder.h"

namespace zestivo {

/// Another program. It is ended when this goes, or when this process dies.
class ChildProcess {
public:
    /// The command is looked up on the PATH; `input` is its standard input.
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
    ~ChildProcess();

    pid_t id() const { return id_; }
    void signal(int number) const;
    /// Waits for its end. A signal's number plus 128 if that ended it.
    int exitStatus();
    /// What it has printed so far.
    std::string output() const;
    std::string errors() const;

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// Waits in real time for something that another process or thread does; false if it never happens.
bool eventually(const std::function<bool()>& condition);

/// Empty when there is no such file.
std::string contentsOf(const std::filesystem::path& file);

} // namespace zestivo
