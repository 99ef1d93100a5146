/*
 * Starts a program with its three standard streams bound to files in a temporary folder, and
 * gathers its exit status once. Since the streams are files and not pipes, the child cannot stall
 * on a full pipe, and what it printed can be read while it still runs.
 */
#include "playtest/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace zestivo {
namespace {

constexpr int kCannotStart = 127;
constexpr int kSignalBase = 128;

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    // The places in this array match the descriptor numbers 0, 1 and 2, which index it below.
    const std::string streams[] = {streams_.path() / "in", streams_.path() / "out", streams_.path() / "err"};
    std::ofstream(streams[STDIN_FILENO]) << input;
    // These point into the words of `command`, which must stay unchanged until execvp has read
    // them.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            // The copy that dup2 makes does not inherit O_CLOEXEC, so the new program gets the
            // standard stream but not the descriptor opened here.
            dup2(open(streams[stream].c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
        }
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails. Unlike exit, _exit does not flush the buffers or run the
        // exit handlers copied from the parent.
        _exit(kCannotStart);
    }
}

ChildProcess::~ChildProcess() {
    // The destructor blocks until the child has ended, so a child that ignores SIGTERM holds it
    // up.
    signal(SIGTERM);
    exitStatus();
}

void ChildProcess::signal(int number) const {
    // Once the status is gathered the kernel may give the id to another process, so nothing is
    // sent any more.
    if (!status_) {
        kill(id_, number);
    }
}

int ChildProcess::exitStatus() {
    if (!status_) {
        int status = 0;
        waitpid(id_, &status, 0);
        // A child ended by SIGKILL, number 9, gives 137. The value is kept because a child can be
        // waited for only once.
        status_ = WIFSIGNALED(status) ? kSignalBase + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *status_;
}

std::string ChildProcess::output() const {
    return contentsOf(streams_.path() / "out");
}

std::string ChildProcess::errors() const {
    return contentsOf(streams_.path() / "err");
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

} // namespace zestivo
