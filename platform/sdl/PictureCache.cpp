#include "platform/sdl/PictureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace ss::sdl {

namespace {

constexpr char kMagic[8] = {'S', 'S', 'P', 'I', 'C', 'T', '0', '2'};
constexpr int kMaxSide = 16384;

// A fast 64-bit checksum over whole words: it only has to catch damage.
uint64_t checksum(const uint8_t* data, size_t n) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, data + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  for (; i < n; ++i) h = (h ^ data[i]) * 0x100000001B3ull;
  return h ^ (h >> 29);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint64_t get(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

// Magic, art version, width, height, name length, name.
std::vector<uint8_t> header(const PictureCache::Key& key) {
  std::vector<uint8_t> h(kMagic, kMagic + 8);
  put64(h, key.artVersion);
  put32(h, static_cast<uint32_t>(key.width));
  put32(h, static_cast<uint32_t>(key.height));
  put32(h, static_cast<uint32_t>(key.name.size()));
  h.insert(h.end(), key.name.begin(), key.name.end());
  return h;
}

}  // namespace

std::filesystem::path PictureCache::defaultFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "stack-serve" / "pictures";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "stack-serve" / "pictures";
  return {};
}

PictureCache::PictureCache(std::filesystem::path folder, Limits limits)
    : PictureCache(folder.empty() ? nullptr : std::make_shared<FolderPictureStorage>(folder), limits) {
  folder_ = std::move(folder);
}

PictureCache::PictureCache(std::shared_ptr<PictureStorage> storage, Limits limits)
    : storage_(std::move(storage)), limits_(limits), runStart_(storage_ ? storage_->now() : 0) {}

std::string PictureCache::nameFor(const Key& key) const {
  const std::vector<uint8_t> h = header(key);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.pic", static_cast<unsigned long long>(checksum(h.data(), h.size())));
  return name;
}

namespace {
// The file's checksum: of the header and of the pixels, combined.
uint64_t fileChecksum(const std::vector<uint8_t>& head, const uint8_t* pixels, size_t pixelBytes) {
  return checksum(head.data(), head.size()) * 0x9E3779B97F4A7C15ull ^ checksum(pixels, pixelBytes);
}
}  // namespace

std::optional<draw::Image> PictureCache::load(const Key& key) const {
  if (!enabled() || key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide) return std::nullopt;
  std::unique_ptr<PictureStorage::Reader> in = storage_->open(nameFor(key));
  if (!in) return std::nullopt;
  const std::vector<uint8_t> expect = header(key);
  std::vector<uint8_t> head(expect.size());
  if (!in->read(head.data(), head.size()) || head != expect) return std::nullopt;
  // The pixels go straight into the picture: no second copy of a big one.
  draw::Image img(key.width, key.height);
  const size_t pixelBytes = static_cast<size_t>(img.pitch()) * static_cast<size_t>(img.height());
  uint8_t sum[8];
  if (!in->read(img.data(), pixelBytes) || !in->read(sum, 8)) return std::nullopt;
  // Exactly the expected length: a short or overlong file is not ours to use.
  if (!in->atEnd()) return std::nullopt;
  if (get(sum, 8) != fileChecksum(head, img.data(), pixelBytes)) return std::nullopt;
  return img;
}

bool PictureCache::store(const Key& key, const draw::Image& image) const {
  if (!enabled() || image.width() != key.width || image.height() != key.height || image.empty()) return false;
  const std::vector<uint8_t> head = header(key);
  const size_t pixelBytes = static_cast<size_t>(image.pitch()) * static_cast<size_t>(image.height());
  std::vector<uint8_t> sum;
  put64(sum, fileChecksum(head, image.data(), pixelBytes));
  pruneFor(head.size() + pixelBytes + sum.size());
  const std::span<const uint8_t> parts[] = {head, {image.data(), pixelBytes}, sum};
  return storage_->write(nameFor(key), parts);
}

void PictureCache::pruneFor(uint64_t adding) const {
  if (listed_ && bytes_ + adding <= limits_.maxBytes) {
    bytes_ += adding;
    return;
  }
  std::vector<PictureStorage::Item> items = storage_->list();
  listed_ = true;
  const int64_t now = storage_->now();
  uint64_t total = 0;
  for (const auto& item : items) total += item.bytes;
  // A write cut short by a crash leaves its temporary file behind.
  auto leftover = [&](const PictureStorage::Item& item) {
    return item.name.find(".tmp-") != std::string::npos && item.lastUsed < now - 3600;
  };
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
  // Well under the limit, so that the next pictures do not prune again at once.
  const uint64_t goal = limits_.maxBytes / 4 * 3;
  for (const auto& item : items) {
    if (item.lastUsed >= runStart_) break;  // in use in this run, and all after it
    const bool old = item.lastUsed < now - limits_.maxAgeSeconds;
    if (!old && !leftover(item) && total + adding <= goal) continue;
    storage_->remove(item.name);
    total -= item.bytes;
    ++pruned_;
  }
  bytes_ = total + adding;
}

}  // namespace ss::sdl
