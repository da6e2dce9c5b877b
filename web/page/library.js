// JavaScript the game's C++ links against in the browser build.
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas's backing store by this ratio. The page caps it (see
  // MAX_PIXEL_RATIO in page.js) so a phone with a very dense screen does not
  // fill more pixels than it can at 60 frames a second.
  emscripten_get_device_pixel_ratio: function () {
    if (Module.page && Module.page.pixelRatio) return Module.page.pixelRatio();
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
