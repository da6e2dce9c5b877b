// The picture cache's storage in the browser: IndexedDB, through the page's
// picture store (web/page/pictures.js), which reads ahead what the last visit
// showed, since the game reads a picture the moment a frame first shows it and
// IndexedDB only answers later. A picture the page has not read ahead is a
// miss: it is painted, as it would be without a cache, and stored again.
#pragma once

#include "platform/sdl/PictureStorage.h"

namespace ss::web {

class BrowserPictureStorage final : public sdl::PictureStorage {
 public:
  std::unique_ptr<Reader> open(const std::string& name) override;
  bool write(const std::string& name, std::span<const std::span<const uint8_t>> parts) override;
  std::vector<Item> list() override;
  void remove(const std::string& name) override;
  int64_t now() const override;
};

}  // namespace ss::web
