// The page around the game: checks what the browser can do, loads the game's
// files with a progress bar, passes the address's parameters to the game,
// unlocks sound on the first touch and mutes it while the tab is hidden, and
// keeps the canvas free of the browser's own touch gestures.
// The game itself (and the saving of its store) lives in stack-serve.js.
(function () {
  'use strict';

  // Canvas pixels per CSS pixel at most: beyond this a phone's GPU spends its
  // time filling pixels nobody can tell apart, and frames drop.
  const MAX_PIXEL_RATIO = 2;
  // The address's parameters the game understands, and the flag each becomes.
  // (server: a tournament server's http or https address; the game checks it and never stores it.)
  const PARAMETERS = { seed: '--seed', scene: '--scene', autoplay: '--autoplay', verbose: '--verbose', server: '--server' };

  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');

  // The page's own messages in the player's language: the one chosen in the
  // game (which keeps it in localStorage too), else the browser's first
  // language the game speaks, else English. The translations come from the
  // game's catalogues (window.stackServeTexts, put in by the site's bundler).
  const TEXTS = window.stackServeTexts || {};
  function pageLanguage() {
    let wanted = [];
    try { const chosen = localStorage.getItem('stack-serve-language'); if (chosen) wanted.push(chosen); } catch (e) { /* no storage: the browser's */ }
    wanted = wanted.concat(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || '']);
    const codes = Object.keys(TEXTS);
    for (const raw of wanted) {
      const name = String(raw).toLowerCase().replace('-', '_');
      const language = name.split('_')[0];
      if (language === 'en') return 'en';
      const hit = codes.find((c) => c.toLowerCase() === name) || codes.find((c) => c.toLowerCase().split('_')[0] === language);
      if (hit) return hit;
    }
    return 'en';
  }
  const LANGUAGE = pageLanguage();
  // The page's own words in stack-serve.html (marked data-text there), named
  // here for the catalogue.
  const phrase = (english) => english;
  const PAGE_WORDS = [phrase('Loading…'), phrase('A new version is ready'), phrase('Update'), phrase('Turn your phone upright to play.')];
  // The text in the page's language, its {placeholders} filled.
  function tr(english, values) {
    let text = (TEXTS[LANGUAGE] && TEXTS[LANGUAGE][english]) || english;
    for (const key of Object.keys(values || {})) text = text.split('{' + key + '}').join(values[key]);
    return text;
  }
  if (LANGUAGE !== 'en') {
    document.documentElement.lang = LANGUAGE.replace('_', '-');
    for (const el of document.querySelectorAll('[data-text]')) {
      const english = el.textContent.trim();
      if (PAGE_WORDS.includes(english)) el.textContent = tr(english);
    }
  }

  function showMessage(title, text) {
    $('loading').hidden = true;
    $('message-title').textContent = title;
    $('message-text').textContent = text;
    $('message').hidden = false;
    canvas.style.visibility = 'hidden';
  }

  // What the tests and the benchmark read (and nothing they can change).
  const api = {
    state: 'loading',  // loading, starting, running, stopped, failed
    firstFrameAt: null,  // performance.now() when the first frame was drawn
    sceneDrawnAt: {},    // scene name -> performance.now() when a frame first showed it
    message: null,
  };
  window.stackServe = api;

  function fail(title, text) {
    api.state = 'failed';
    api.message = title + ' ' + text;
    showMessage(title, text);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(tr('This browser cannot run the game'),
      tr('Stack & Serve needs WebAssembly, which this browser does not offer or has switched off. Please open the page in an up-to-date browser.'));
    return;
  }
  let idb = null;
  try { idb = window.indexedDB || null; } catch (e) { idb = null; }
  if (!idb) {
    fail(tr('The game cannot save here'),
      tr('Stack & Serve keeps your coins and progress in the browser\'s storage (IndexedDB), which this browser does not offer in this window (a private window may block it). Please open the page in a normal window.'));
    return;
  }

  // ---- loading, with one progress bar for the code and the font data
  const progress = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    const done = progress.wasm[0] + progress.data[0];
    const total = progress.wasm[1] + progress.data[1];
    const share = total > 0 ? Math.min(1, done / total) : 0;
    $('progress').style.width = (share * 100).toFixed(1) + '%';
    $('loading').setAttribute('aria-valuenow', String(Math.round(share * 100)));
  }
  function setStatus(text) { $('status').textContent = text; }

  // Reads a response's body to its end, moving the progress bar: for its
  // bytes, or (keep false: a copy of a response another reader consumes) for
  // the bar alone.
  function readWithProgress(response, slot, keep = true) {
    progress[slot][1] = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    const pump = () => reader.read().then(({ done, value }) => {
      if (done) {
        progress[slot][0] = progress[slot][1] = received;
        showProgress();
        if (!keep) return null;
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const p of parts) { bytes.set(p, at); at += p.length; }
        return bytes.buffer;
      }
      if (keep) parts.push(value);
      received += value.length;
      progress[slot][0] = received;
      if (received > progress[slot][1]) progress[slot][1] = received;
      showProgress();
      return pump();
    });
    return pump();
  }

  // The game's code, compiled while it downloads, and from the moment this
  // page runs: the game's script is fetched, parsed and run meanwhile, and
  // only hands over its imports once the code is ready. A server that sends
  // the code under another type than application/wasm gets it compiled after
  // the download instead.
  function compileWithProgress(url) {
    return fetch(url, { credentials: 'same-origin' }).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      const streams = typeof WebAssembly.compileStreaming === 'function' &&
        /^application\/wasm\b/.test(response.headers.get('Content-Type') || '');
      if (!streams) return readWithProgress(response, 'wasm').then((bytes) => WebAssembly.compile(bytes));
      readWithProgress(response.clone(), 'wasm', false).catch(() => {});
      return WebAssembly.compileStreaming(response);
    });
  }

  function parameters() {
    const args = [];
    const query = new URLSearchParams(location.search);
    for (const [name, flag] of Object.entries(PARAMETERS)) {
      if (!query.has(name)) continue;
      const value = query.get(name);
      if (name === 'autoplay' || name === 'verbose') {
        if (value !== '0' && value !== 'false') args.push(flag);
      } else if (value) {
        args.push(flag, value);
      }
    }
    return args;
  }

  // ---- sound: browsers start it only from a player's gesture; hidden tabs are silent
  // The page alone resumes the sound (SDL's own unlocking is switched off in
  // library.js), once, and only when the browser counts the event as the
  // player's gesture: a touch counts when it ends, not when it starts, and a
  // resume() before that is refused with a warning.
  let soundUnlocked = false;
  function audioContext() { return (Module.SDL2 && Module.SDL2.audioContext) || null; }
  function unlockSound() {
    const ctx = audioContext();
    if (!ctx || document.hidden || soundUnlocked) return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    soundUnlocked = true;
    if (ctx.state === 'suspended') ctx.resume().catch(() => {});
  }
  for (const type of ['pointerup', 'touchend', 'keydown', 'click']) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  }

  // ---- keeping the screen awake while the game asks for it
  let wantAwake = false;
  let wakeLock = null;
  function updateWakeLock() {
    if (!navigator.wakeLock) return;
    if (wantAwake && !document.hidden && !wakeLock) {
      navigator.wakeLock.request('screen').then((lock) => {
        wakeLock = lock;
        lock.addEventListener('release', () => { wakeLock = null; });
      }).catch(() => {});
    } else if ((!wantAwake || document.hidden) && wakeLock) {
      wakeLock.release().catch(() => {});
      wakeLock = null;
    }
  }

  document.addEventListener('visibilitychange', () => {
    const ctx = audioContext();
    if (ctx) {
      if (document.hidden) ctx.suspend().catch(() => {});
      else if (soundUnlocked) ctx.resume().catch(() => {});
    }
    updateWakeLock();
  });

  // ---- no browser gestures over the game: scrolling, zooming, long-press menus
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  for (const type of ['gesturestart', 'gesturechange', 'dblclick']) {
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  // ---- the phone's back button is the game's back key
  // The page keeps one history entry of its own above the one it was opened
  // with: going back lands there, the page stays, and the game hears its back
  // key. Browsers skip entries pushed without a gesture when going back, so
  // the entry is pushed (again) at the player's next touch or key.
  let backEntry = false;
  function holdBackEntry() {
    if (backEntry || api.state !== 'running') return;
    history.pushState({ stackServe: 'back' }, '');
    backEntry = true;
  }
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, holdBackEntry, { capture: true, passive: true });
  const back = () => Module.ccall('ss_web_back', null, [], []);
  window.addEventListener('keydown', (e) => {
    if (api.state !== 'running' || e.repeat || !['Escape', 'GoBack', 'BrowserBack'].includes(e.key)) return;
    e.preventDefault();
    back();
  });
  window.addEventListener('popstate', () => {
    if (!backEntry) return;
    backEntry = false;
    if (api.state === 'running') back();
  });

  // ---- the game's files: under their content names when the page comes from the site
  const build = window.stackServeBuild || { id: null, files: {} };
  const fileName = (name) => build.files[name] || name;

  // ---- the game's module
  const wasmUrl = fileName('stack-serve.wasm');
  // Resolved once this tab may load the store (it holds the lock, below).
  let grantStore = null;
  const storeGranted = new Promise((resolve) => { grantStore = resolve; });
  window.Module = {
    canvas,
    arguments: parameters(),
    page: {
      storeGranted,
      // Called by the game.
      gameSays(what) {
        if (api.state === 'elsewhere') {
          // Another tab took over while this one was loading: it never plays.
          if (what === 'started') Module.ccall('ss_web_stop', null, [], []);
          return;
        }
        if (what === 'started') { api.state = 'starting'; setStatus(tr('Setting up the kitchen…')); }
        if (what.startsWith('scene-drawn:')) {
          const scene = what.slice(12);
          api.sceneDrawnAt[scene] ??= performance.now();
          // The first screen a player meets (the start-up screen is a flat colour).
          if (scene !== 'Startup' && Module.pictures) Module.pictures.firstScreen();
        }
        if (what === 'first-frame') {
          api.state = 'running';
          api.firstFrameAt = performance.now();
          $('loading').hidden = true;
        }
        if (what === 'stopped') {
          api.state = 'stopped';
          // The player left the game: the next back leaves the page.
          if (backEntry) { backEntry = false; history.back(); }
        }
      },
      fail(text) { fail(tr('The game could not start'), text); },
      keepAwake(on) { wantAwake = on; updateWakeLock(); },
      pixelRatio() { return Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO); },
      noStorage(why) {
        fail(tr('The game cannot save here'),
          tr('Stack & Serve keeps your coins and progress in the browser\'s storage (IndexedDB), and this browser refused it ({reason}). A private window may block it: please open the page in a normal window.', { reason: why }));
      },
    },
    setStatus(text) {
      // The file packager reports "Downloading data... (done/total)".
      const m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.data = [Number(m[1]), Number(m[2])];
        showProgress();
      }
    },
    locateFile: (name, prefix) => (prefix || '') + fileName(name),
    instantiateWasm(imports, receive) {
      setStatus(tr('Loading…'));
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((e) => fail(tr('The game could not load'), String(e && e.message ? e.message : e)));
      return {};
    },
    onAbort(what) {
      fail(tr('The game stopped'), tr('Something went wrong ({what}). Reloading the page starts it again.', { what }));
    },
  };

  // The automation hooks, once the game's functions exist.
  // Whole numbers beyond 2^53 (the seeds are 64-bit) become BigInts, exact:
  // a plain parse would round them to the nearest double.
  const exactNumber = (key, value, context) => {
    if (typeof value !== 'number' || Number.isSafeInteger(value) || !context || !/^-?\d+$/.test(context.source)) return value;
    return BigInt(context.source);
  };
  api.dump = () => (api.state === 'running' ? JSON.parse(Module.ccall('ss_web_dump', 'string', [], []), exactNumber) : null);
  api.objectPoint = (name) => {
    const text = Module.ccall('ss_web_object_point', 'string', ['string'], [name]);
    if (!text) return null;
    const [x, y] = text.split(' ').map(Number);
    const scale = canvas.clientWidth / canvas.width;
    return { x: x * scale, y: y * scale };  // CSS pixels of the canvas
  };
  api.screenshot = () => {
    const path = '/tmp/screenshot.png';
    if (!Module.ccall('ss_web_screenshot', 'number', ['string'], [path])) return null;
    const bytes = Module.FS.readFile(path);
    Module.FS.unlink(path);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);  // PNG, base64
  };
  api.storageIdle = () => (Module.storage ? Module.storage.idle() : Promise.resolve());
  // How the pictures shown so far were made, and a promise that the painted
  // ones are kept for the next visit.
  api.pictures = () => {
    const [painted, fromCache] = Module.ccall('ss_web_pictures', 'string', [], []).split(' ').map(Number);
    return { painted, fromCache };
  };
  api.picturesIdle = () => (Module.pictures ? Module.pictures.idle() : Promise.resolve());

  // ---- an app on the home screen: offline play, updates between matches,
  // full screen, storage kept, the phone upright
  const inMatch = () => api.state === 'running' && Module.ccall('ss_web_scene', 'string', [], []) === 'Game';
  let waitingWorker = null;  // a new build, installed, waiting for the player's go
  function updateBanner() {
    // Never during a match: the banner shows between matches only.
    $('update').hidden = !waitingWorker || api.state !== 'running' || inMatch();
  }
  function offerUpdate(worker) {
    waitingWorker = worker;
    api.updateReady = true;
    updateBanner();
  }
  $('update-button').onclick = () => {
    if (!waitingWorker) return;
    $('update-button').disabled = true;
    // Everything saved first; the new build takes over, and the page reloads into it.
    (window.Module && Module.storage ? Module.storage.idle() : Promise.resolve()).then(() => {
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
      waitingWorker.postMessage('update-now');
    });
  };
  api.offline = Promise.resolve(false);  // resolves true once the game can start with no network
  if ('serviceWorker' in navigator && build.id) {
    api.offline = navigator.serviceWorker.register('sw.js').then((reg) => {
      const watch = (worker) => {
        if (!worker) return;
        const settled = () => {
          // A worker installed while another controls the page is a new build.
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offerUpdate(worker);
        };
        worker.addEventListener('statechange', settled);
        settled();
      };
      watch(reg.waiting);
      reg.addEventListener('updatefound', () => watch(reg.installing));
      return navigator.serviceWorker.ready.then(() => true);
    }).catch((e) => {
      console.warn('offline play is not available: ' + (e && e.message ? e.message : e));
      return false;
    });
  }

  // The first match over (for a new player, the tutorial): the browser is
  // asked to keep the store even when space runs short.
  let sawMatch = false;
  let askedToPersist = false;
  function keepStorage() {
    if (askedToPersist || !navigator.storage || !navigator.storage.persist) return;
    askedToPersist = true;
    navigator.storage.persist().then((granted) => { api.storagePersisted = granted; }).catch(() => {});
  }
  setInterval(() => {
    if (api.state !== 'running') return;
    const playing = inMatch();
    if (playing) sawMatch = true;
    else if (sawMatch) keepStorage();
    updateBanner();
  }, 1000);

  // Full screen at the first tap on a phone or as an installed app, where the
  // browser allows it; then the phone is held upright (a hint asks for it
  // where the browser cannot lock the orientation).
  const standalone = matchMedia('(display-mode: standalone), (display-mode: fullscreen)').matches;
  const phone = matchMedia('(pointer: coarse)').matches;
  let askedFullScreen = false;
  window.addEventListener('pointerup', () => {
    if (askedFullScreen || !(standalone || phone) || !document.fullscreenEnabled || document.fullscreenElement) return;
    askedFullScreen = true;
    document.documentElement.requestFullscreen({ navigationUI: 'hide' })
      .then(() => (screen.orientation && screen.orientation.lock ? screen.orientation.lock('portrait') : null))
      .catch(() => {});
  }, { capture: true, passive: true });

  let compiled = null;
  function loadGame() {
    compiled = compileWithProgress(wasmUrl);
    compiled.catch(() => {});  // reported where the game asks for it
    const script = document.createElement('script');
    script.src = fileName('stack-serve.js');
    script.async = true;
    script.onerror = () => fail(tr('The game could not load'), tr('stack-serve.js did not arrive. Reloading the page may help.'));
    document.body.appendChild(script);
  }

  // ---- one tab plays: the store belongs to the tab that holds its lock
  // Every tab keeps its own copy of the store in memory and writes all of it
  // back, so two playing tabs would overwrite each other's progress. The tab
  // holding the lock plays; another one says so and offers to take over. On
  // "Play here" the player's tab asks the owner to let go: the owner stops
  // saving, finishes the save under way, stops the game and hands the lock on,
  // and only then does the new tab load the store.
  const LOCK = 'stack-serve-store';
  const TAKE_OVER = 'stack-serve-take-over';  // sessionStorage: this tab asked to play here
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('stack-serve-tabs') : null;
  // How long an owner may take to let go (a frozen background tab never answers).
  const HAND_OVER_MS = 4000;

  // How long a tab waits for the lock before it says another tab has it (a
  // reload gets it back at once, when the page it replaces is gone).
  const WAIT_MS = 400;

  // The message of a tab that does not play, with its "Play here" button.
  function showElsewhere(title, text, onPlayHere) {
    api.state = 'elsewhere';
    api.message = title + ' ' + text;
    showMessage(title, text);
    const button = $('message-button');
    button.textContent = tr('Play here');
    button.hidden = false;
    button.disabled = false;
    button.onclick = () => { button.disabled = true; onPlayHere(); };
  }
  function hideMessage() {
    $('message').hidden = true;
    $('message-button').hidden = true;
    $('loading').hidden = false;
    canvas.style.visibility = '';
    api.state = 'loading';
    api.message = null;
  }
  // A stopped tab plays again through a reload that asks the owner at once.
  function reloadToTakeOver() {
    try { sessionStorage.setItem(TAKE_OVER, '1'); } catch (e) { /* the reload asks the player again */ }
    location.reload();
  }

  // Stops this tab's game for good: no more saving, the save under way
  // finished, the game and its sound stopped; then says where it went.
  let lettingGo = null;
  function letGo() {
    if (!lettingGo) {
      lettingGo = (window.Module && Module.storage ? (Module.storage.close(), Module.storage.idle()) : Promise.resolve()).then(() => {
        if (api.state === 'running' || api.state === 'starting') Module.ccall('ss_web_stop', null, [], []);
        const ctx = audioContext();
        if (ctx) ctx.suspend().catch(() => {});
        showElsewhere(tr('Playing in another tab'), tr('Stack & Serve moved to another tab, with all your progress. Only one tab plays at a time.'),
          reloadToTakeOver);
      });
    }
    return lettingGo;
  }

  // Holds the lock for the life of the page, or until another tab asks for it.
  let owning = false;
  function own(lock) {
    if (!lock || owning) return null;
    owning = true;
    if (api.state === 'elsewhere') hideMessage();
    grantStore();
    return new Promise((release) => {
      if (!channel) return;
      channel.onmessage = (event) => {
        if (event.data === 'take-over') letGo().then(release);
      };
    });
  }
  // A lock taken from this tab (it did not answer in time) ends its game too.
  const lockLost = () => { if (owning) letGo(); };

  // Queues for the lock: the game loads as soon as this tab has it. The
  // player may ask the owner to let go; an owner that never answers (frozen in
  // the background) has the lock taken after a while.
  function askOwner() {
    hideMessage();
    setStatus(tr('Taking over from the other tab…'));
    if (channel) channel.postMessage('take-over');
    setTimeout(() => {
      if (!owning) navigator.locks.request(LOCK, { steal: true }, own).catch(lockLost);
    }, HAND_OVER_MS);
  }
  function requestStore(takeOver) {
    navigator.locks.request(LOCK, own).catch(lockLost);
    if (takeOver) askOwner();
    else {
      setTimeout(() => {
        if (!owning) {
          showElsewhere(tr('Already playing in another tab'),
            tr('Stack & Serve is open in another tab or window. Only one plays at a time, so your progress is never overwritten.'),
            askOwner);
        }
      }, WAIT_MS);
    }
  }

  // The game's code loads at once, in every tab; the store (and so the game's
  // start) waits for the lock.
  loadGame();
  if (!navigator.locks) {
    // No Web Locks (an old browser, or a page not served over https): one tab, as before.
    grantStore();
  } else {
    let takeOver = false;
    try { takeOver = sessionStorage.getItem(TAKE_OVER) === '1'; sessionStorage.removeItem(TAKE_OVER); } catch (e) { takeOver = false; }
    requestStore(takeOver);
  }
})();
