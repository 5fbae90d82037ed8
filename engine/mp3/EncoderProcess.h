#pragma once

#include "OutputEncoder.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quenbrook {

// The encoder running as a child process, fed on its standard input. Started from an argument vector
// (never through a shell); its standard output goes to /dev/null and its error output to an anonymous
// file, so neither can fill up and block it. A dead encoder shows at the next write or status check
// (SIGPIPE is ignored process-wide), and one that stops taking data is given up on after a stall timeout.
// It runs in its own process group, with the converter's environment minus LAMEOPT and no descriptor but
// the three standard ones and, when one is handed over, its output file.
class EncoderProcess final : public OutputEncoder
{
  public:
    EncoderProcess() = default;
    ~EncoderProcess() override;
    EncoderProcess(const EncoderProcess&) = delete;
    EncoderProcess& operator=(const EncoderProcess&) = delete;

    // The descriptor an output file handed to the encoder has in the encoder, and the name it opens it by.
    static constexpr int OutputFd = 3;
    static constexpr const char* OutputPath = "/dev/fd/3";

    // Starts `program` with `arguments` (argument 0 excluded). `outputFd`, when not -1, is passed on as
    // descriptor OutputFd. The last argument is the output file's name, which the encoder echoes on its
    // error output and which is never read as a complaint. False with Error() set on failure.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, int stallTimeoutMs,
               int outputFd = -1);
    // Queues bytes for the encoder and writes what the pipe takes within a short slice. Call only when
    // CanAccept(). False once the encoder has failed; Error() says why.
    // With `wait` false it writes only what the pipe takes at once, for a caller with other work to do.
    bool Offer(const void* data, std::size_t size, bool wait = true) override;
    // Writes queued bytes for a short slice; true when nothing is left queued. Never blocks for long, so a
    // caller's loop keeps turning (and can cancel) while the encoder is slow or stuck.
    bool CanAccept() override;
    // The same without waiting: writes what the pipe takes at once.
    bool CanAcceptNow() override;
    // True while the process runs and has not stalled past the timeout.
    bool IsRunning() override;
    // Delivers what is queued, closes the input and waits for the encoder to finish, killing it after the
    // stall timeout, or after a short grace when the audio is incomplete (a cancel). True when it exited
    // with status 0 and took every byte.
    bool Finish(bool complete);
    // Finish a slice at a time (about FinishSliceMs), for a caller that must stay responsive: none while
    // the encoder is still finishing, then Finish's answer.
    std::optional<bool> FinishStep(bool complete) override;
    // Ends the encoder at once, for output nobody will keep (a cancel).
    void Abandon() override;
    // True when the encoder has ended by a signal (asked before Abandon, whose kill would count): a job
    // manager stopping a whole process tree. Waits a moment for a process whose pipe has just closed.
    bool DiedOfSignal() override;
    const std::string& Error() const override { return error_; }
    // The processor time the encoder used (user and system), known once it has exited; 0 before.
    double CpuSeconds() const override { return cpuSeconds_; }
    // Ends every running encoder and what it started, at once. Safe in a signal handler.
    static void KillAll() noexcept;

  private:
    bool Flush(int waitMs);
    void Reap(bool block);
    // Waits up to `timeoutMs` for the process to end; kills it when it does not. False when it was killed.
    bool WaitForExit(int timeoutMs);
    bool Conclusion();
    std::string ExitDescription() const;
    std::string ErrorOutputTail() const;
    // The first line of the error output that reports a failure; empty when there is none.
    std::string ErrorLine() const;

    pid_t pid_ = -1;
    int input_ = -1;
    int errorOutput_ = -1;
    static constexpr int WriteSliceMs = 100;
    // What one FinishStep waits at most: a window's thread must not stall longer than this.
    static constexpr int FinishSliceMs = 40;
    static constexpr int CancelGraceMs = 2000;
    int stallTimeoutMs_ = 30000;
    std::vector<unsigned char> pending_;
    std::chrono::steady_clock::time_point lastProgress_;
    bool finishing_ = false;
    int finishGraceMs_ = 0;
    std::chrono::steady_clock::time_point finishDeadline_;
    bool exited_ = false;
    int status_ = 0;
    double cpuSeconds_ = 0;
    bool failed_ = false;
    std::string program_;
    std::string outputName_;
    std::string error_;
};

} // namespace quenbrook
