// Runs stack-serve as a child process for the tests of this folder: a scratch
// folder, spawning with the output sent to files, waiting with a time limit,
// and reading what a run left behind.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ss::process {

class Scratch {
public:
    Scratch() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ss-process-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A running stack-serve; its standard output and error go to <log>.
class Child {
public:
    Child(std::vector<std::string> args, const std::string& log) : log_(log) {
        args.insert(args.begin(), SS_STACK_SERVE);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&pid_, SS_STACK_SERVE, &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        EXPECT_GT(pid_, 0) << "cannot start " << SS_STACK_SERVE;
    }
    ~Child() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int sig) const { kill(pid_, sig); }

    // The wait status once the child has ended, or nothing if it is still
    // running after the time given.
    std::optional<int> wait(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            int status = 0;
            pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) status_ = status;
            else if (std::chrono::steady_clock::now() >= until) break;
            else std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status_;
    }
    std::string output() const { return readText(log_); }

private:
    std::string log_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs to the end and hands back the exit code (-1 when ended by a signal or too slow).
inline int runToEnd(const std::vector<std::string>& args, const std::string& log) {
    Child c(args, log);
    std::optional<int> st = c.wait(std::chrono::minutes(4));
    if (!st || !WIFEXITED(*st)) return -1;
    return WEXITSTATUS(*st);
}

inline nlohmann::json readDump(const std::string& path) {
    return nlohmann::json::parse(readText(path), nullptr, false);
}

inline int moneyMade(const nlohmann::json& dump) {
    return dump.at("statics").at("MainGameController").at("totalMoneyMade").get<int>();
}

} // namespace ss::process
