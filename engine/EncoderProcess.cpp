/*
 * Runs an external encoder as a child process and feeds it audio through a pipe, without letting a
 * slow or dead encoder block or kill the converter. Start spawns the program with its stdin on a
 * non-blocking pipe, its stdout on /dev/null and its stderr in an in-memory file. Offer queues
 * bytes in pending_ and writes what the pipe takes within a short slice; CanAccept and IsRunning
 * let the caller pace itself and notice an early exit. Finish writes the rest, closes the pipe so
 * the encoder sees the end, and waits for its exit status. Every failure sets failed_ and error_,
 * and error_ adds the exit status and the last line of the encoder's stderr.
 */
#include "EncoderProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawnp so the encoder inherits the converter's environment.
extern char** environ;

namespace quenbrook {
namespace {

// A write to a dead encoder must fail with EPIPE, not kill the converter.
void IgnoreSigpipeOnce()
{
    // A function-local static is initialized once, even with several threads, so the process-wide
    // disposition is set a single time.
    static const bool ignored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

std::string SystemError(const std::string& what, int code)
{
    return what + ": " + std::strerror(code);
}

} // namespace

// An encoder not yet reaped is killed and waited for, so no zombie process is left behind.
EncoderProcess::~EncoderProcess()
{
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        Reap(true);
    }
    if (input_ >= 0)
        close(input_);
    if (errorOutput_ >= 0)
        close(errorOutput_);
}

bool EncoderProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                           int stallTimeoutMs)
{
    IgnoreSigpipeOnce();
    program_ = program;
    stallTimeoutMs_ = stallTimeoutMs;

    int pipeFds[2];
    // O_CLOEXEC keeps both ends out of other children; the dup2 onto stdin gives the encoder a
    // copy without the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error_ = SystemError("cannot create the encoder's input pipe", errno);
        return false;
    }
    // A larger pipe lets rendering run ahead while the encoder works through a burst.
    fcntl(pipeFds[1], F_SETPIPE_SZ, 1 << 20);
    // If this or the /dev/null open below fails, the descriptor is -1 and the child simply
    // inherits that stream from the converter.
    errorOutput_ = memfd_create("encoder-errors", MFD_CLOEXEC);
    const int nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    if (nullFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, nullFd, STDOUT_FILENO);
    if (errorOutput_ >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorOutput_, STDERR_FILENO);

    // The child starts with default signal handling, SIGPIPE included.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // The converter ignores SIGPIPE, and an ignored signal stays ignored across exec, so the
    // child's SIGPIPE is reset to default here.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const int spawnError = posix_spawnp(&pid_, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its read end: otherwise writes after the encoder exits would not fail
    // with EPIPE, because a reader would still exist.
    close(pipeFds[0]);
    if (nullFd >= 0)
        close(nullFd);
    if (spawnError != 0) {
        pid_ = -1;
        close(pipeFds[1]);
        error_ = SystemError("cannot start the encoder \"" + program + "\"", spawnError);
        return false;
    }
    input_ = pipeFds[1];
    // Non-blocking writes let Flush bound every wait with poll rather than hang in write.
    fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
    lastProgress_ = std::chrono::steady_clock::now();
    return true;
}

bool EncoderProcess::Offer(const void* data, std::size_t size)
{
    if (failed_ || input_ < 0)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Bytes are never dropped: what the pipe does not take now stays queued for the next Offer,
    // CanAccept or Finish.
    pending_.insert(pending_.end(), bytes, bytes + size);
    return Flush(WriteSliceMs);
}

bool EncoderProcess::CanAccept()
{
    return Flush(WriteSliceMs) && pending_.empty();
}

// Writes pending bytes, waiting at most `waitMs` for room in the pipe. The stall clock runs from the last
// byte the encoder took; past the stall timeout the encoder is given up on.
bool EncoderProcess::Flush(int waitMs)
{
    if (failed_ || input_ < 0)
        return false;
    const auto now = [] { return std::chrono::steady_clock::now(); };
    // Nothing is waiting, so time spent idle on this side must not count against the encoder as a
    // stall.
    if (pending_.empty()) {
        lastProgress_ = now();
        return true;
    }
    const auto deadline = now() + std::chrono::milliseconds(waitMs);
    while (!pending_.empty()) {
        // A partial write removes just the written prefix; the rest is tried again.
        const ssize_t written = write(input_, pending_.data(), pending_.size());
        if (written > 0) {
            pending_.erase(pending_.begin(), pending_.begin() + written);
            lastProgress_ = now();
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN) {
            failed_ = true;
            // Waiting briefly for the exit lets the message report the status and stderr rather
            // than "still running".
            WaitForExit(1000);
            error_ = "the encoder stopped before the end of the audio (" + ExitDescription() + ")";
            return false;
        }
        // For example, with a 10000 ms timeout and no byte taken for 10 s, the encoder is killed
        // even if this call's own slice has not run out.
        if (now() - lastProgress_ >= std::chrono::milliseconds(stallTimeoutMs_)) {
            failed_ = true;
            kill(pid_, SIGKILL);
            error_ = "the encoder took no data for " + std::to_string(stallTimeoutMs_ / 1000) +
                     " s and was stopped";
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now()).count();
        // The slice is over: this returns true with bytes still pending, and the caller tries
        // again later.
        if (left <= 0)
            break;
        pollfd waiting{input_, POLLOUT, 0};
        // The result is not checked, since the next write itself shows whether room opened.
        poll(&waiting, 1, static_cast<int>(left));
    }
    return true;
}

bool EncoderProcess::IsRunning()
{
    if (failed_ || pid_ <= 0)
        return false;
    Reap(false);
    if (exited_) {
        failed_ = true;
        error_ = "the encoder stopped before the end of the audio (" + ExitDescription() + ")";
        return false;
    }
    return true;
}

bool EncoderProcess::Finish(bool complete)
{
    // A healthy encoder takes the rest at once; one that stopped reading must not hold up a cancel.
    const int graceMs = complete ? stallTimeoutMs_ : std::min(stallTimeoutMs_, CancelGraceMs);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
    // Stops when the queue empties, a flush fails, or the grace runs out.
    while (!pending_.empty() && Flush(WriteSliceMs) && std::chrono::steady_clock::now() < deadline) {
    }
    const bool delivered = pending_.empty() && !failed_;
    // Closing the pipe gives the encoder end of input, which it needs before it can finish and
    // exit.
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    if (pid_ <= 0)
        return false;
    if (!delivered && !failed_) {
        failed_ = true;
        error_ = "the encoder did not take the rest of the audio";
    }
    // Audio left undelivered gets no wait: the encoder is killed at once.
    if (!WaitForExit(delivered ? graceMs : 0)) {
        if (!failed_)
            error_ = "the encoder did not finish within " + std::to_string(graceMs / 1000) + " s";
        failed_ = true;
    }
    // WaitForExit always leaves the child reaped, by a blocking wait after SIGKILL if needed, so
    // status_ is set here.
    const bool clean = WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    if (!clean && !failed_)
        error_ = "the encoder failed (" + ExitDescription() + ")";
    return clean && !failed_;
}

bool EncoderProcess::WaitForExit(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Reap(false);
    while (!exited_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Reap(false);
    }
    if (exited_)
        return true;
    kill(pid_, SIGKILL);
    Reap(true);
    return false;
}

void EncoderProcess::Reap(bool block)
{
    if (exited_ || pid_ <= 0)
        return;
    int status = 0;
    pid_t result;
    do {
        // waitpid is retried when a signal interrupts it.
        result = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == pid_) {
        exited_ = true;
        status_ = status;
    }
}

std::string EncoderProcess::ExitDescription() const
{
    std::string description;
    if (!exited_)
        description = "still running";
    else if (WIFSIGNALED(status_))
        description = std::string("killed by signal ") + std::to_string(WTERMSIG(status_)) + " (" +
                      strsignal(WTERMSIG(status_)) + ")";
    else
        description = "exit status " + std::to_string(WEXITSTATUS(status_));
    const std::string tail = ErrorOutputTail();
    return tail.empty() ? description : description + ": " + tail;
}

// The encoder's last complaint, for the error message.
std::string EncoderProcess::ErrorOutputTail() const
{
    if (errorOutput_ < 0)
        return {};
    const off_t size = lseek(errorOutput_, 0, SEEK_END);
    if (size <= 0)
        return {};
    // Only the last 4096 bytes are read: a 10000-byte output is read from offset 5904.
    const off_t start = size > 4096 ? size - 4096 : 0;
    std::string text(static_cast<std::size_t>(size - start), '\0');
    const ssize_t got = pread(errorOutput_, text.data(), text.size(), start);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    // Progress lines end in carriage returns; keep the last line that says something.
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const auto lineStart = text.find_last_of('\n');
    return lineStart == std::string::npos ? text : text.substr(lineStart + 1);
}

} // namespace quenbrook
