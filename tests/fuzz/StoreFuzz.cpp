// The store loader on arbitrary file bytes: whatever the file holds, opening
// it gives a working store (the file read, or set aside and replaced, or a
// memory store), and the game can read and write it; it never crashes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/store/SqlitePrefsStore.h"

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("ss-fuzz-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    // Cleaned up at exit; the name is kept apart from this static, which is gone by then.
    static const std::string* const kept = new std::string(d.string());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*kept, ec);
    });
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder(), ec)) std::filesystem::remove_all(e.path(), ec);
  const std::string path = (folder() / "prefs.sqlite").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto store = ss::SqlitePrefsStore::open(path, {});
  if (!store) std::abort();
  for (const auto& entry : store->entries()) {
    if (!store->hasKey(entry.key)) std::abort();
    (void)store->getInt(entry.key);
    (void)store->getFloat(entry.key);
    (void)store->getString(entry.key);
  }
  store->setInt("PlayerMoney", store->getInt("PlayerMoney") / 2);
  if (store->getInt("PlayerMoney") != store->getInt("PlayerMoney", 1)) std::abort();
  return 0;
}
