#pragma once

#include <string>
#include <vector>

struct ProcessResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (no shell) in `workingDir` and collects its output and exit code.
ProcessResult RunProcess(const std::vector<std::string>& command, const std::string& workingDir = {});
