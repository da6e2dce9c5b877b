// Runs inside the game's module before it starts: the store's folder is an
// in-memory file system mirrored to IndexedDB. It is loaded from IndexedDB
// before the first frame (the game waits for it, and for the page's word that
// this tab owns the store), and the game asks for a copy
// back right after each commit (Module.storage.save, from StoreSync.cpp).
var STORE_FOLDER = '/store';

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(STORE_FOLDER);
  FS.mount(IDBFS, {}, STORE_FOLDER);
  addRunDependency('store');
  // Only once this tab owns the store (the page holds its lock for it).
  var granted = Module.page && Module.page.storeGranted ? Module.page.storeGranted : Promise.resolve();
  granted.then(function () { FS.syncfs(true, function (err) {
    if (err) {
      // The game does not start without its store: the page says why.
      console.warn('store: cannot load from IndexedDB: ' + err);
      if (Module.page) Module.page.noStorage(String(err && err.message ? err.message : err));
      return;
    }
    removeRunDependency('store');
  }); });
});

// A save asked for during a frame starts once the frame's code has returned
// (a microtask): by then every transaction of the frame is complete, so the
// copy never sees a journal that is about to go, and the commits of one frame
// share one copy.
Module.storage = (function () {
  var due = false;     // a copy is queued for the end of this frame
  var saving = false;  // one copy at a time
  var again = false;   // a commit arrived during the copy: copy once more
  var waiting = [];    // resolved once no copy is running or due
  var closed = false;  // another tab owns the store now: this one never writes again
  function copy() {
    due = false;
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (again) {
        // The files changed under the copy (the copy may have failed for
        // it): the next one takes the newer state.
        again = false;
        copy();
        return;
      }
      if (err) console.error('store: saving to IndexedDB failed: ' + err);
      waiting.splice(0).forEach(function (resolve) { resolve(); });
    });
  }
  return {
    save: function () {
      if (closed) return;
      if (saving) again = true;
      else if (!due) {
        due = true;
        queueMicrotask(copy);
      }
    },
    close: function () { closed = true; again = false; },
    idle: function () {
      if (!saving && !due) return Promise.resolve();
      return new Promise(function (resolve) { waiting.push(resolve); });
    },
  };
})();

// A last copy when the page goes away (nothing is lost without it: every
// commit was already copied).
addEventListener('pagehide', function () { Module.storage.save(); });
