#include "RunProcess.h"

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

StartedProcess StartProcess(const std::vector<std::string>& command, const std::string& workingDir,
                            const std::string& input)
{
    StartedProcess process;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return process;
    // The input is small and written in full before the start: a temporary file avoids a pipe that could
    // fill up.
    std::FILE* inputFile = nullptr;
    if (!input.empty()) {
        inputFile = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), inputFile);
        std::fflush(inputFile);
        std::rewind(inputFile);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    if (inputFile != nullptr)
        posix_spawn_file_actions_adddup2(&actions, fileno(inputFile), STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&process.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (inputFile != nullptr)
        std::fclose(inputFile);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        process.pid = -1;
        close(out[0]);
        close(err[0]);
        return process;
    }
    process.out = out[0];
    process.err = err[0];
    return process;
}

ProcessResult WaitForProcess(const StartedProcess& process)
{
    ProcessResult result;
    if (process.pid <= 0)
        return result;
    pollfd fds[2] = {{process.out, POLLIN, 0}, {process.err, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                fds[i].fd = -1;
                --open;
            } else {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            }
        }
    }
    int status = 0;
    waitpid(process.pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    close(process.out);
    close(process.err);
    return result;
}

ProcessResult RunProcess(const std::vector<std::string>& command, const std::string& workingDir,
                         const std::string& input)
{
    return WaitForProcess(StartProcess(command, workingDir, input));
}
