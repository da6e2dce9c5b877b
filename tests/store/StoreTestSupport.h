// Shared helpers for the store tests: a throwaway folder, captured log lines and
// raw file access.
#pragma once

#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PrefsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ss::testing {

// A folder of its own for each test, removed with all its contents at the end of the scope.
// Declare it before the stores that use it, so they close first.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the unique name over the six X's in place, so it needs this writable
        // string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "ss-store-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~TempDir() {
        // The error_code overloads keep the filesystem calls from throwing out of the destructor.
        std::error_code ec;
        // Tests may leave read-only folders behind; make them removable first.
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            if (e.is_directory(ec)) std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, perhaps while the other is still in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Only builds the path; nothing is created.
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

struct LogCapture {
    std::vector<std::string> lines;
    // The returned function points at this object, so the capture must outlive the store that logs
    // to it and must not be moved meanwhile.
    std::function<void(std::string_view)> sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

// A file that cannot be opened reads as an empty string, without an error.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool isMemoryStore(const std::unique_ptr<PrefsStore>& store) {
    return dynamic_cast<const MemoryPrefsStore*>(store.get()) != nullptr;
}

} // namespace ss::testing
