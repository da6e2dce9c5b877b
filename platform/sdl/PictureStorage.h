// Where the picture cache keeps its files: named blobs with a size and a time
// of last use. The desktop keeps them as files in a folder; another platform
// can give its own storage behind the same calls (the cache does the format,
// the checks and the pruning).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ss::sdl {

class PictureStorage {
 public:
  struct Item {
    std::string name;
    uint64_t bytes = 0;
    int64_t lastUsed = 0;  // seconds, on the clock now() reads
  };
  // Reads one blob in pieces (so a large picture goes straight into its image).
  class Reader {
   public:
    virtual ~Reader() = default;
    virtual bool read(uint8_t* into, size_t n) = 0;  // false when fewer bytes are left
    virtual bool atEnd() = 0;
  };

  virtual ~PictureStorage() = default;
  // Null when there is no such blob. Opening counts as a use.
  virtual std::unique_ptr<Reader> open(const std::string& name) = 0;
  // The parts one after another, as one blob; all of it is stored or nothing is.
  virtual bool write(const std::string& name, std::span<const std::span<const uint8_t>> parts) = 0;
  virtual std::vector<Item> list() = 0;
  virtual void remove(const std::string& name) = 0;
  virtual int64_t now() const = 0;
};

// Files in a folder (made on the first write); the last use is the file's
// modification time, renewed on every open.
class FolderPictureStorage final : public PictureStorage {
 public:
  explicit FolderPictureStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& folder() const { return folder_; }

  std::unique_ptr<Reader> open(const std::string& name) override;
  bool write(const std::string& name, std::span<const std::span<const uint8_t>> parts) override;
  std::vector<Item> list() override;
  void remove(const std::string& name) override;
  int64_t now() const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace ss::sdl
