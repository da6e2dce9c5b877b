// Runs inside the game's module before it starts: the painted pictures kept
// between visits, in IndexedDB (the desktop keeps them in a folder), so a
// second visit paints nothing. The game reads a picture at the moment a frame
// first shows it and cannot wait for IndexedDB then, so the page fetches ahead:
//  - the pictures the last visit showed up to its first screen (the menu, or
//    the screen the address names) are read while the game's code downloads,
//    and the game starts once they are in;
//  - the rest of what the last visit showed are read once that screen is
//    drawn, in the background.
// Only those are ever read, never the whole store (it holds every screen size
// the game was played at), and each is let go once the game has taken it; one
// fetched ahead and not taken within a few minutes is let go too (the game
// paints it again if it is ever shown).
// The game's side (BrowserPictureStorage.cpp) takes, writes, lists and
// removes pictures by name; the cache's checks, format and pruning are the
// game's, as on the desktop.
Module.pictures = (function () {
  var DB = 'stack-serve-pictures';
  var PIXELS = 'pixels';  // name -> the picture's bytes
  var ITEMS = 'items';    // name -> {bytes, lastUsed}
  var RUNS = 'runs';      // 'last' -> {startup: [names], shown: [names]}
  var UNTAKEN_MS = 3 * 60 * 1000;

  var db = null;
  var items = new Map();    // what the store holds: name -> {bytes, lastUsed}
  var ahead = new Map();    // fetched ahead, not taken yet: name -> Uint8Array
  var open = new Map();     // taken, being read: handle -> {bytes, at}
  var writing = new Map();  // handle -> {name, bytes, at}
  var nextHandle = 1;
  var last = { startup: [], shown: [] };  // what the last visit showed
  var startup = [];          // what this visit showed up to its first screen
  var shown = new Set();     // what this visit showed
  var started = false;       // this visit's first screen is drawn
  var runDirty = false;       // `shown` changed since it was last written
  var storing = 0;           // pictures on their way into IndexedDB
  var idleWaiters = [];

  function stored() {
    if (--storing === 0) idleWaiters.splice(0).forEach(function (resolve) { resolve(); });
  }

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  function opened() {
    return new Promise(function (resolve, reject) {
      var r = indexedDB.open(DB, 1);
      r.onupgradeneeded = function () {
        var d = r.result;
        d.createObjectStore(PIXELS);
        d.createObjectStore(ITEMS);
        d.createObjectStore(RUNS);
      };
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
      r.onblocked = function () { reject(new Error('blocked')); };
    });
  }

  // A stored picture's bytes (kept as a Blob, whose bytes live outside the
  // tab's memory until read).
  function bytesOf(value) {
    if (value instanceof Blob) return value.arrayBuffer().then(function (b) { return new Uint8Array(b); });
    return Promise.resolve(value ? new Uint8Array(value) : null);
  }

  // Reads the named pictures into `ahead` (those the store holds).
  function fetchAhead(names) {
    var wanted = names.filter(function (n) { return items.has(n) && !ahead.has(n) && !shown.has(n); });
    if (!db || wanted.length === 0) return Promise.resolve();
    var t = db.transaction(PIXELS, 'readonly');
    var store = t.objectStore(PIXELS);
    return Promise.all(wanted.map(function (name) {
      return request(store.get(name)).then(bytesOf).then(function (bytes) {
        if (bytes && !shown.has(name)) ahead.set(name, bytes);
      });
    }));
  }

  // What this visit showed, written with each picture taken or stored (in
  // the same transaction): a reload right after a picture was shown finds it.
  function putRun(t) {
    if (!runDirty) return;
    runDirty = false;
    t.objectStore(RUNS).put({ startup: startup, shown: Array.from(shown) }, 'last');
  }

  function putItem(name) {
    if (!db) return;
    try {
      var t = db.transaction([ITEMS, RUNS], 'readwrite');
      t.objectStore(ITEMS).put(items.get(name), name);
      putRun(t);
    } catch (e) { /* the next use renews it */ }
  }

  function use(name) {
    if (shown.has(name)) return;
    shown.add(name);
    if (!started) startup.push(name);
    runDirty = true;
  }

  // Opening the store and reading what the first screen needs; never fails
  // (without IndexedDB the game paints every picture, as it always could).
  var ready = opened().then(function (d) {
    db = d;
    var t = db.transaction([ITEMS, RUNS], 'readonly');
    var keys = request(t.objectStore(ITEMS).getAllKeys());
    var values = request(t.objectStore(ITEMS).getAll());
    var run = request(t.objectStore(RUNS).get('last'));
    return Promise.all([keys, values, run]);
  }).then(function (found) {
    found[0].forEach(function (name, i) { items.set(name, found[1][i]); });
    if (found[2]) last = found[2];
    return fetchAhead(last.startup || []);
  }).catch(function (e) {
    console.warn('pictures: not kept between visits (' + (e && e.message ? e.message : e) + ')');
    db = null;
  });

  return {
    ready: ready,
    // The first screen is drawn: the rest of what the last visit showed is
    // read now, and let go if the game does not take it in time.
    firstScreen: function () {
      if (started) return;
      started = true;
      ready.then(function () { return fetchAhead(last.shown || []); }).then(function () {
        setTimeout(function () { ahead.clear(); }, UNTAKEN_MS);
      }).catch(function () {});
    },
    // Resolved once every picture handed over so far is in IndexedDB (tests).
    idle: function () {
      if (storing === 0) return Promise.resolve();
      return new Promise(function (resolve) { idleWaiters.push(resolve); });
    },
    // The game's calls.
    take: function (name) {
      var bytes = ahead.get(name);
      if (!bytes) return 0;
      ahead.delete(name);
      use(name);
      var item = items.get(name);
      if (item) {
        item.lastUsed = Math.floor(Date.now() / 1000);
        putItem(name);
      }
      var handle = nextHandle++;
      open.set(handle, { bytes: bytes, at: 0 });
      return handle;
    },
    read: function (handle, into, n) {
      var r = open.get(handle);
      if (!r || r.at + n > r.bytes.length) return false;
      HEAPU8.set(r.bytes.subarray(r.at, r.at + n), into);
      r.at += n;
      return true;
    },
    atEnd: function (handle) {
      var r = open.get(handle);
      return !r || r.at === r.bytes.length;
    },
    close: function (handle) { open.delete(handle); },
    // A picture is handed over in parts, each copied straight out of the
    // game's memory into a Blob: the browser keeps its bytes, not the tab.
    begin: function (name, total) {
      if (!db) return 0;
      var handle = nextHandle++;
      writing.set(handle, { name: name, parts: [], total: total, at: 0 });
      return handle;
    },
    append: function (handle, from, n) {
      var w = writing.get(handle);
      if (!w || w.at + n > w.total) return false;
      w.parts.push(new Blob([HEAPU8.subarray(from, from + n)]));
      w.at += n;
      return true;
    },
    // Stored after the frame that painted it: a frame need not wait for
    // IndexedDB's bookkeeping.
    commit: function (handle) {
      var w = writing.get(handle);
      writing.delete(handle);
      if (!w || !db || w.at !== w.total) return false;
      var blob = new Blob(w.parts);
      use(w.name);
      items.set(w.name, { bytes: w.total, lastUsed: Math.floor(Date.now() / 1000) });
      ++storing;
      setTimeout(function () {
        try {
          var t = db.transaction([PIXELS, ITEMS, RUNS], 'readwrite');
          t.objectStore(PIXELS).put(blob, w.name);
          t.objectStore(ITEMS).put(items.get(w.name), w.name);
          putRun(t);
          t.oncomplete = stored;
          t.onabort = function () { items.delete(w.name); stored(); };
        } catch (e) {
          items.delete(w.name);
          stored();
        }
      }, 0);
      return true;
    },
    // "name bytes lastUsed" lines.
    list: function () {
      var lines = [];
      items.forEach(function (item, name) { lines.push(name + ' ' + item.bytes + ' ' + item.lastUsed); });
      return lines.join('\n');
    },
    remove: function (name) {
      items.delete(name);
      ahead.delete(name);
      if (!db) return;
      try {
        var t = db.transaction([PIXELS, ITEMS], 'readwrite');
        t.objectStore(PIXELS).delete(name);
        t.objectStore(ITEMS).delete(name);
      } catch (e) { /* removed on the next pruning */ }
    },
  };
})();

// The game starts once the pictures of its first screen are in.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('pictures');
  Module.pictures.ready.then(function () { removeRunDependency('pictures'); });
});
