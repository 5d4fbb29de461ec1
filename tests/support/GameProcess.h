#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The built game as its own process (ZORVIK_BINARY), for tests of whole runs.
class GameProcess {
  public:
    // Starts the game; its standard error goes to `stderrPath` when one is given.
    explicit GameProcess(const std::vector<std::string>& args, const std::string& stderrPath = "") {
        std::vector<std::string> copies = args;
        std::string program = ZORVIK_BINARY;
        std::vector<char*> argv{program.data()};
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!stderrPath.empty())
            posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit code, or -1 when the game did not run, did not exit by itself, or was still
    // running after `limit` (then it is killed).
    int Wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
        if (pid_ <= 0 || waited_) return -1;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid_, &status, WNOHANG)) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                waited_ = true;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        waited_ = true;
        if (done != pid_ || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    void Kill() { ::kill(pid_, SIGKILL); }
    void Signal(int signal) { ::kill(pid_, signal); }

    static int Run(const std::vector<std::string>& args, const std::string& stderrPath = "") {
        GameProcess game(args, stderrPath);
        return game.Wait();
    }

  private:
    pid_t pid_ = 0;
    bool waited_ = false;
};

// Runs the built game with these arguments; its exit code, or -1 when it could not run.
inline int RunGame(const std::vector<std::string>& args) {
    return GameProcess::Run(args);
}
