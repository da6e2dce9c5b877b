/*
 * Passes the picture cache's reads and writes to a JavaScript store on the page. Reading takes a
 * handle by name and wraps it in a reader that closes it on destruction. Writing opens a handle
 * for the full size, appends the parts in order and commits. Handle 0 means refusal: a miss when
 * reading, false when writing. The listing crosses as one text and is parsed here line by line.
 */
#include "platform/web/BrowserPictureStorage.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace ss::web {

namespace {

// Each call is one of the page's picture store's (Module.pictures); without
// it (a page that never loaded it) every picture is a miss.
EM_JS(int, ss_pictures_take, (const char* name), {
  return Module.pictures ? Module.pictures.take(UTF8ToString(name)) : 0;
});
// The calls that take a handle don't check for the store: a nonzero handle can only have come from
// it.
EM_JS(int, ss_pictures_read, (int handle, uint8_t* into, size_t n), {
  return Module.pictures.read(handle, into, n) ? 1 : 0;
});
EM_JS(int, ss_pictures_at_end, (int handle), { return Module.pictures.atEnd(handle) ? 1 : 0; });
EM_JS(void, ss_pictures_close, (int handle), { Module.pictures.close(handle); });
EM_JS(int, ss_pictures_begin, (const char* name, size_t total), {
  return Module.pictures ? Module.pictures.begin(UTF8ToString(name), total) : 0;
});
EM_JS(int, ss_pictures_append, (int handle, const uint8_t* from, size_t n), {
  return Module.pictures.append(handle, from, n) ? 1 : 0;
});
EM_JS(int, ss_pictures_commit, (int handle), { return Module.pictures.commit(handle) ? 1 : 0; });
// The text is allocated on the C heap, with one byte more for the terminator, and the caller frees
// it. Null means the allocation failed; a page without the store gives an empty text.
EM_JS(char*, ss_pictures_list, (), {
  var text = Module.pictures ? Module.pictures.list() : String();
  var n = lengthBytesUTF8(text) + 1;
  var at = _malloc(n);
  if (at) stringToUTF8(text, at, n);
  return at;
});
EM_JS(void, ss_pictures_remove, (const char* name), {
  if (Module.pictures) Module.pictures.remove(UTF8ToString(name));
});
// Whole seconds since 1970, as a double because a 32-bit int would run out in 2038.
EM_JS(double, ss_pictures_now, (), { return Math.floor(Date.now() / 1000); });

// Owns its handle; copying is deleted because two readers would close the same one.
class PageReader final : public sdl::PictureStorage::Reader {
 public:
  explicit PageReader(int handle) : handle_(handle) {}
  ~PageReader() override { ss_pictures_close(handle_); }
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;
  bool read(uint8_t* into, size_t n) override { return ss_pictures_read(handle_, into, n) != 0; }
  bool atEnd() override { return ss_pictures_at_end(handle_) != 0; }

 private:
  int handle_;
};

// The whole text must be a number: "12" passes, while "12x" and an empty text are refused.
template <typename T>
bool number(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::unique_ptr<sdl::PictureStorage::Reader> BrowserPictureStorage::open(const std::string& name) {
  const int handle = ss_pictures_take(name.c_str());
  if (handle == 0) return nullptr;
  return std::make_unique<PageReader>(handle);
}

bool BrowserPictureStorage::write(const std::string& name, std::span<const std::span<const uint8_t>> parts) {
  // The store is told the full size before the first part arrives.
  size_t total = 0;
  for (std::span<const uint8_t> part : parts) total += part.size();
  const int handle = ss_pictures_begin(name.c_str(), total);
  if (handle == 0) return false;
  for (std::span<const uint8_t> part : parts) {
    if (!ss_pictures_append(handle, part.data(), part.size())) {
      ss_pictures_commit(handle);  // short: refused, and let go
      return false;
    }
  }
  return ss_pictures_commit(handle) != 0;
}

std::vector<sdl::PictureStorage::Item> BrowserPictureStorage::list() {
  std::vector<Item> items;
  char* text = ss_pictures_list();
  if (!text) return items;
  std::string_view rest(text);
  while (!rest.empty()) {
    const size_t eol = rest.find('\n');
    const std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    // A line is name, size and last use: in "a.png 2048 1700000000" the spaces at 5 and 10 give
    // 2048 bytes. Lines with fewer than two spaces or a malformed number are skipped.
    const size_t a = line.find(' ');
    const size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos) continue;
    Item item{.name = std::string(line.substr(0, a))};
    if (number(line.substr(a + 1, b - a - 1), item.bytes) && number(line.substr(b + 1), item.lastUsed))
      items.push_back(std::move(item));
  }
  // Freed only after the loop, since the views point into it; the items hold their own copies of
  // the names.
  std::free(text);
  return items;
}

void BrowserPictureStorage::remove(const std::string& name) { ss_pictures_remove(name.c_str()); }

int64_t BrowserPictureStorage::now() const { return static_cast<int64_t>(ss_pictures_now()); }

}  // namespace ss::web
