// JavaScript the game's C++ links against in the browser build.
mergeInto(LibraryManager.library, {
  // SDL's audio would resume its AudioContext on the first keydown, mousedown
  // or touchstart; a touchstart is not a gesture the browser lets sound start
  // from, so the resume is refused with a warning. The page resumes the sound
  // itself, at the right moment (see unlockSound in page.js).
  $autoResumeAudioContext: function (ctx, elements) {},

  // SDL sizes the canvas's backing store by this ratio. The page caps it (see
  // MAX_PIXEL_RATIO in page.js) so a phone with a very dense screen does not
  // fill more pixels than it can at 60 frames a second.
  emscripten_get_device_pixel_ratio: function () {
    if (Module.page && Module.page.pixelRatio) return Module.page.pixelRatio();
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
