// Folder creation and numbered move-aside for damaged store files.
#include "platform/store/StoreFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ss::storefiles {
namespace {

constexpr std::array<const char*, 3> kSidecars{"-wal", "-journal", "-shm"};

bool exists(const std::string& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// 0 on success, else errno. Never replaces an existing target, even if another
// process claims the same name between our check and the rename.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int err = errno;
    if (err != EINVAL && err != ENOSYS) return err;
#endif
    // The file system (or, in the browser, the C library) cannot do it atomically;
    // the caller has already checked the name is free.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

StoreLock StoreLock::acquire(const std::string& storePath) {
    StoreLock lock;
    if (auto why = notAStoreFile(storePath)) {
        lock.state_ = State::NotAFile;
        lock.why_ = *why;
        return lock;
    }
    // Not inherited by anything the game starts (a browser for a web link);
    // never waiting on a FIFO that appeared since the check.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(storePath.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0) fd = ::open(storePath.c_str(), O_RDONLY | kFlags); // flock needs no write access
    if (fd < 0) {
        lock.why_ = "cannot open " + storePath + ": " + std::strerror(errno);
        return lock;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        lock.state_ = State::NotAFile;
        lock.why_ = "it is not a regular file";
        return lock;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock.fd_ = fd;
        lock.state_ = State::Held;
        return lock;
    }
    const int err = errno;
    ::close(fd);
    lock.state_ = err == EWOULDBLOCK ? State::Busy : State::Unsupported;
    lock.why_ = std::strerror(err);
    return lock;
}

std::optional<std::string> notAStoreFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt; // absent (or out of reach: opening will say)
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return std::string("it is a folder, not a file");
    if (S_ISFIFO(st.st_mode)) return std::string("it is a pipe, not a file");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return std::string("it is a device, not a file");
    return std::string("it is not a regular file");
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), why_(std::move(other.why_)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
        why_ = std::move(other.why_);
    }
    return *this;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool makeParentFolder(const std::string& path, std::string& error) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) {
        error = "cannot create folder " + parent.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    constexpr int kMaxAttempts = 100000;
    for (int n = 1; n <= kMaxAttempts; ++n) {
        std::string dest = path + ".corrupt-" + std::to_string(n);
        bool taken = exists(dest);
        for (const char* sidecar : kSidecars) taken = taken || exists(dest + sidecar);
        if (taken) continue;

        int err = renameNoReplace(path, dest);
        if (err == EEXIST) continue;
        if (err != 0) {
            error = std::strerror(err);
            return std::nullopt;
        }
        for (const char* sidecar : kSidecars) {
            std::string from = path + sidecar;
            if (exists(from) && renameNoReplace(from, dest + sidecar) != 0) std::remove(from.c_str());
        }
        return dest;
    }
    error = "no free .corrupt-<N> name";
    return std::nullopt;
}

} // namespace ss::storefiles
