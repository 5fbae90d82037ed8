#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quenbrook {

// The encoder running as a child process, fed on its standard input. Started from an argument vector
// (never through a shell); its standard output goes to /dev/null and its error output to an anonymous
// file, so neither can fill up and block it. A dead encoder shows at the next write or status check
// (SIGPIPE is ignored process-wide), and one that stops taking data is given up on after a stall timeout.
class EncoderProcess
{
  public:
    EncoderProcess() = default;
    ~EncoderProcess();
    EncoderProcess(const EncoderProcess&) = delete;
    EncoderProcess& operator=(const EncoderProcess&) = delete;

    // Starts `program` with `arguments` (argument 0 excluded). False with Error() set on failure.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, int stallTimeoutMs);
    // Writes everything or fails (the encoder died, closed its input or stalled); then Error() says why.
    bool Write(const void* data, std::size_t size);
    // True while the process runs and has taken every byte offered.
    bool IsRunning();
    // Closes the input and waits for the encoder to finish (killing it after the stall timeout).
    // True when it exited with status 0 and every write succeeded.
    bool Finish();
    const std::string& Error() const { return error_; }

  private:
    void Reap(bool block);
    // Waits up to `timeoutMs` for the process to end; kills it when it does not. False when it was killed.
    bool WaitForExit(int timeoutMs);
    std::string ExitDescription() const;
    std::string ErrorOutputTail() const;

    pid_t pid_ = -1;
    int input_ = -1;
    int errorOutput_ = -1;
    int stallTimeoutMs_ = 30000;
    bool exited_ = false;
    int status_ = 0;
    bool failed_ = false;
    std::string program_;
    std::string error_;
};

} // namespace quenbrook
