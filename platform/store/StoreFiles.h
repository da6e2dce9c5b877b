// File-system chores around the store file: making its folder, moving a
// damaged file out of the way without ever replacing an earlier one, and the
// lock that lets one running copy of the game at a time write the store.
#pragma once

#include <optional>
#include <string>

namespace ss::storefiles {

// An exclusive lock on the store file itself (flock, which does not touch
// SQLite's own fcntl locks on it), held while the store is open and released
// by the system when the process ends in any way (SIGKILL too). Being on the
// file and not on a name, it is the same lock through a symbolic link, a
// second hard link or any spelling of the path, and no stray file can be
// deleted to get round it. The file is made (empty) when absent. The handle
// must be closed only after every SQLite connection to the file: closing any
// handle of a file drops the process's fcntl locks on it.
class StoreLock {
public:
    enum class State {
        Held,         // this process may write the store
        Busy,         // another process holds it
        Unavailable,  // the file can be neither made nor opened (a read-only folder, say)
        Unsupported,  // the file system has no locks; the store is used without one
        NotAFile,     // the path names a folder, a FIFO, a device...: never a store
    };

    static StoreLock acquire(const std::string& storePath);

    StoreLock() = default;
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    State state() const { return state_; }
    const std::string& why() const { return why_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string why_;
};

// Why path cannot hold a store (it exists and is not a regular file, after
// following symbolic links), or nothing when it can (or does not exist).
std::optional<std::string> notAStoreFile(const std::string& path);

// Creates the folder that will hold path. On failure returns false and sets error.
bool makeParentFolder(const std::string& path, std::string& error);

// Renames path to "<path>.corrupt-<N>" with N the first number free for the file
// and its SQLite sidecars (-wal, -journal, -shm), which travel with it so that a
// stale journal is never replayed into the fresh store. Returns the new name, or
// nothing with error set.
std::optional<std::string> moveAside(const std::string& path, std::string& error);

} // namespace ss::storefiles
