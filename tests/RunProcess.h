#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct ProcessResult
{
    int exitCode = -1; // 128 + the signal when it was killed by one
    std::string out;
    std::string err;
};

// A program started with its output captured, for tests that act on it while it runs.
struct StartedProcess
{
    pid_t pid = -1;
    int out = -1;
    int err = -1;
};

// Starts a program with arguments (no shell) in `workingDir`; `input` is its standard input (/dev/null
// when empty).
StartedProcess StartProcess(const std::vector<std::string>& command, const std::string& workingDir = {},
                            const std::string& input = {});
// Collects the output of a started program until it ends, and its exit code.
ProcessResult WaitForProcess(const StartedProcess& process);

// Runs a program to its end and collects its output and exit code.
ProcessResult RunProcess(const std::vector<std::string>& command, const std::string& workingDir = {},
                         const std::string& input = {});
