#include "EncoderProcess.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace quenbrook {
namespace {

// A write to a dead encoder must fail with EPIPE, not kill the converter; a write past a file size limit
// (the spool of a song being measured, a tag's copy) with EFBIG, so that one song fails and says why.
void IgnoreSigpipeOnce()
{
    static const bool ignored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

std::string SystemError(const std::string& what, int code)
{
    return what + ": " + std::strerror(code);
}

// The converter's environment without the variables through which the encoder would take options of its
// own: LAMEOPT="-m m -b 320" would silently turn every MP3 into something else.
std::vector<char*> EncoderEnvironment()
{
    std::vector<char*> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "LAMEOPT=", 8) != 0)
            variables.push_back(*entry);
    variables.push_back(nullptr);
    return variables;
}

// Every running encoder's process group, for a kill from a signal handler: plain atomics only.
constexpr int EncoderSlots = 256;
std::atomic<pid_t> runningEncoders[EncoderSlots];

void Register(pid_t pid)
{
    for (std::atomic<pid_t>& slot : runningEncoders) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid))
            return;
    }
}

void Unregister(pid_t pid)
{
    for (std::atomic<pid_t>& slot : runningEncoders) {
        pid_t mine = pid;
        if (slot.compare_exchange_strong(mine, 0))
            return;
    }
}

// A line of the encoder's error output that reports a failure although it may still exit with status 0:
// lame 3.100 says "fatal error: can't update LAME-tag frame!" when the disk fills at its last write. Only
// lines that start so count; the "Encoding ... to error.mp3" line names a file and is no complaint.
bool IsErrorLine(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    const auto startsWith = [&line](std::string_view word) {
        if (line.size() < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(line[i])) != word[i])
                return false;
        return true;
    };
    return startsWith("fatal error") || startsWith("error");
}

} // namespace

void EncoderProcess::KillAll() noexcept
{
    for (std::atomic<pid_t>& slot : runningEncoders) {
        const pid_t pid = slot.load();
        if (pid > 0)
            kill(-pid, SIGKILL);
    }
}

EncoderProcess::~EncoderProcess()
{
    if (pid_ > 0 && !exited_) {
        kill(-pid_, SIGKILL);
        Reap(true);
    }
    if (input_ >= 0)
        close(input_);
    if (errorOutput_ >= 0)
        close(errorOutput_);
}

bool EncoderProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                           int stallTimeoutMs, int outputFd)
{
    IgnoreSigpipeOnce();
    program_ = program;
    outputName_ = arguments.empty() ? std::string() : arguments.back();
    stallTimeoutMs_ = stallTimeoutMs;

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error_ = SystemError("cannot create the encoder's input pipe", errno);
        return false;
    }
    // A larger pipe lets rendering run ahead while the encoder works through a burst.
    fcntl(pipeFds[1], F_SETPIPE_SZ, 1 << 20);
    errorOutput_ = memfd_create("encoder-errors", MFD_CLOEXEC);
    const int nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    if (nullFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, nullFd, STDOUT_FILENO);
    if (errorOutput_ >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorOutput_, STDERR_FILENO);
    // A copy above the standard descriptors, so that none of the moves above can overwrite it first.
    const int handedFd = outputFd >= 0 ? fcntl(outputFd, F_DUPFD_CLOEXEC, 10) : -1;
    if (outputFd >= 0 && handedFd < 0) {
        error_ = SystemError("cannot hand the MP3 file to the encoder", errno);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (nullFd >= 0)
            close(nullFd);
        return false;
    }
    if (handedFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, handedFd, OutputFd);
    // Descriptors opened without close-on-exec elsewhere (FluidSynth's SoundFont in another job) are none of
    // the encoder's business, and would keep files open and busy as long as it runs.
    posix_spawn_file_actions_addclosefrom_np(&actions, outputFd >= 0 ? OutputFd + 1 : STDERR_FILENO + 1);

    // The child starts with default signal handling, SIGPIPE and SIGXFSZ included.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Its own process group: a kill reaches anything it started, and a Ctrl-C on the terminal reaches only
    // the converter, which then ends the encoder's input so that it closes a valid, shorter MP3.
    posix_spawnattr_setpgroup(&attributes, 0);
    // Nor does it inherit the signals a converter thread blocks.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> environment = EncoderEnvironment();
    const int spawnError =
        posix_spawnp(&pid_, program.c_str(), &actions, &attributes, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipeFds[0]);
    if (nullFd >= 0)
        close(nullFd);
    if (handedFd >= 0)
        close(handedFd);
    if (spawnError != 0) {
        pid_ = -1;
        close(pipeFds[1]);
        error_ = SystemError("cannot start the encoder \"" + program + "\"", spawnError);
        return false;
    }
    Register(pid_);
    input_ = pipeFds[1];
    fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
    lastProgress_ = std::chrono::steady_clock::now();
    return true;
}

bool EncoderProcess::Offer(const void* data, std::size_t size, bool wait)
{
    if (failed_ || input_ < 0)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    pending_.insert(pending_.end(), bytes, bytes + size);
    return Flush(wait ? WriteSliceMs : 0);
}

bool EncoderProcess::CanAccept()
{
    return Flush(WriteSliceMs) && pending_.empty();
}

bool EncoderProcess::CanAcceptNow()
{
    return Flush(0) && pending_.empty();
}

// Writes pending bytes, waiting at most `waitMs` for room in the pipe. The stall clock runs from the last
// byte the encoder took; past the stall timeout the encoder is given up on.
bool EncoderProcess::Flush(int waitMs)
{
    if (failed_ || input_ < 0)
        return false;
    const auto now = [] { return std::chrono::steady_clock::now(); };
    if (pending_.empty()) {
        lastProgress_ = now();
        return true;
    }
    const auto deadline = now() + std::chrono::milliseconds(waitMs);
    while (!pending_.empty()) {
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
            WaitForExit(1000);
            error_ = "the encoder stopped before the end of the audio (" + ExitDescription() + ")";
            return false;
        }
        if (now() - lastProgress_ >= std::chrono::milliseconds(stallTimeoutMs_)) {
            failed_ = true;
            kill(-pid_, SIGKILL);
            error_ = "the encoder took no data for " + std::to_string(stallTimeoutMs_ / 1000) +
                     " s and was stopped";
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now()).count();
        if (left <= 0)
            break;
        pollfd waiting{input_, POLLOUT, 0};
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
    for (;;) {
        if (const auto finished = FinishStep(complete))
            return *finished;
    }
}

std::optional<bool> EncoderProcess::FinishStep(bool complete)
{
    const auto now = [] { return std::chrono::steady_clock::now(); };
    if (!finishing_) {
        finishing_ = true;
        // A healthy encoder takes the rest at once; one that stopped reading must not hold up a cancel.
        finishGraceMs_ = complete ? stallTimeoutMs_ : std::min(stallTimeoutMs_, CancelGraceMs);
        finishDeadline_ = now() + std::chrono::milliseconds(finishGraceMs_);
    }
    if (input_ >= 0) {
        if (!pending_.empty() && Flush(FinishSliceMs) && !pending_.empty() && now() < finishDeadline_)
            return std::nullopt;
        const bool delivered = pending_.empty() && !failed_;
        close(input_);
        input_ = -1;
        if (pid_ <= 0)
            return false;
        if (!delivered && !failed_) {
            failed_ = true;
            error_ = "the encoder did not take the rest of the audio";
        }
        if (!delivered) {
            WaitForExit(0);
            return Conclusion();
        }
    }
    if (pid_ <= 0)
        return false;
    // A slice of waiting for the encoder to write its last frames and exit.
    const auto sliceEnd = std::min(finishDeadline_, now() + std::chrono::milliseconds(FinishSliceMs));
    Reap(false);
    while (!exited_ && now() < sliceEnd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Reap(false);
    }
    if (!exited_ && now() < finishDeadline_)
        return std::nullopt;
    if (!WaitForExit(0)) {
        if (!failed_)
            error_ = "the encoder did not finish within " + std::to_string(finishGraceMs_ / 1000) + " s";
        failed_ = true;
    }
    return Conclusion();
}

bool EncoderProcess::Conclusion()
{
    const bool clean = WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    if (!clean && !failed_)
        error_ = "the encoder failed (" + ExitDescription() + ")";
    if (clean && !failed_) {
        const std::string complaint = ErrorLine();
        if (!complaint.empty()) {
            failed_ = true;
            error_ = "the encoder reported an error: " + complaint;
        }
    }
    return clean && !failed_;
}

void EncoderProcess::Abandon()
{
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    if (pid_ > 0 && !exited_) {
        kill(-pid_, SIGKILL);
        Reap(true);
    }
    failed_ = true;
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
    kill(-pid_, SIGKILL);
    Reap(true);
    return false;
}

void EncoderProcess::Reap(bool block)
{
    if (exited_ || pid_ <= 0)
        return;
    int status = 0;
    rusage usage{};
    pid_t result;
    do {
        result = wait4(pid_, &status, block ? 0 : WNOHANG, &usage);
    } while (result < 0 && errno == EINTR);
    if (result == pid_) {
        exited_ = true;
        status_ = status;
        const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
        cpuSeconds_ = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        Unregister(pid_);
    }
}

bool EncoderProcess::DiedOfSignal()
{
    for (int waited = 0; !exited_ && pid_ > 0 && waited < 50; ++waited) {
        Reap(false);
        if (!exited_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return exited_ && WIFSIGNALED(status_);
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

std::string EncoderProcess::ErrorLine() const
{
    if (errorOutput_ < 0)
        return {};
    std::string text;
    char buffer[65536];
    off_t offset = 0;
    for (ssize_t got; (got = pread(errorOutput_, buffer, sizeof buffer, offset)) > 0; offset += got)
        text.append(buffer, static_cast<std::size_t>(got));
    // The output file's own name, echoed in "Encoding ... to NAME" (or "Encoding ...", then "to NAME" on a
    // line of its own), says nothing whatever it holds: a name with a line break and "error" after it is a
    // name, not a complaint.
    if (!outputName_.empty()) {
        const std::string echo = "to " + outputName_;
        for (std::size_t at; (at = text.find(echo)) != std::string::npos;)
            text.erase(at, echo.size());
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        if (IsErrorLine(line)) {
            std::string complaint(line);
            while (!complaint.empty() && (complaint.back() == ' ' || complaint.back() == '\t'))
                complaint.pop_back();
            while (!complaint.empty() && complaint.front() == ' ')
                complaint.erase(0, 1);
            return complaint;
        }
        start = end + 1;
    }
    return {};
}

} // namespace quenbrook
