// The browser build in Debian's Chromium: it draws what the native game draws,
// takes touches, plays a tournament match to the native score at 60 and
// 120 Hz, keeps its store in IndexedDB, pauses in a hidden tab, and says
// clearly when the browser cannot run it; given a tournament server's
// address, it plays a match whose score the real server verifies, and the
// lobby watches that entry, re-run to the native re-run's very state. Needs
// build/web (the web preset) and a native build (debug or release) to compare
// with (and its stack-serve-server, with PostgreSQL and Redis, for the server).
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { PNG } from 'pngjs';

import { launch, launchProfile, serveBuild, siteDir } from './browser.mjs';
import {
  LANDSCAPE, PHONE, TABLET, dump, openGame, pixelDifference, playByTouch, runNative, runNativeVerify, screenshot, scrubberEnd,
  skipWithoutNative, tap, waitForDump, waitForState,
} from './game.mjs';
import { startTournamentServer } from './tournament-server.mjs';

let browser;
let server;
let url;

before(async () => {
  ({ server, url } = await serveBuild());
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Every test ends by checking that the page logged no error.
async function closeClean(game) {
  await game.ctx.close();
  assert.deepEqual(game.errors, [], 'console errors');
}

describe('the menu', () => {
  test('draws as the native game draws the same frame', async (t) => {
    if (skipWithoutNative(t)) return;
    // Three seconds in (the intro has settled), at exactly the native run's frame.
    const frame = 180;
    const game = await openGame(browser, url, { hz: 60 });
    const showUntil = (n) => game.page.evaluate(async (stop) => {
      window.__virtualDisplay.stopAt = stop;
      window.__virtualDisplay.paused = false;
      while (!window.__virtualDisplay.paused) await new Promise((r) => setTimeout(r, 20));
    }, n);
    await showUntil(frame - 10);
    const ahead = frame - (await dump(game.page)).frame;
    await showUntil(await game.page.evaluate(() => window.__virtualDisplay.frames) + ahead);
    assert.equal((await dump(game.page)).frame, frame);
    const web = await screenshot(game.page);
    const { png: native } = await runNative(['--size', `${web.width}x${web.height}`, '--frames', String(frame)], { screenshot: true });
    assert.equal(web.width, 810);
    assert.equal(web.height, 1440);
    // WebGL places and blends the edges of scaled pictures a little
    // differently (measured: 0.4% of pixels off by more than 32 after a
    // one-pixel allowance); a missing or misplaced picture, a wrong colour or
    // scale differs far more.
    const { mean, over } = pixelDifference(web, native, { tolerance: 32, shift: 1 });
    assert.ok(mean < 2, `mean difference ${mean}`);
    assert.ok(over < web.width * web.height * 0.01, `${over} pixels differ by more than 32`);
    await closeClean(game);
  });

  // On a landscape page the game sits between two bands: a touch must land
  // on the tile, not a band's width to its left.
  for (const [shape, device] of [['phone', PHONE], ['landscape', LANDSCAPE], ['tablet', TABLET]]) {
    test(`a touch on Play opens the kitchen (${shape})`, async () => {
      // The menu's free-play tile opens the kitchen at once.
      const game = await openGame(browser, url, { device });
      await waitForDump(game.page, (d) => d.scene === 'Menu' && d.time >= 1);
      await tap(game.page, 'Button-01');
      const d = await waitForDump(game.page, (x) => x.scene === 'Game');
      assert.equal(d.store.gameMode, 'FREEPLAY');
      await closeClean(game);
    });
  }
});

describe('languages', () => {
  test('a German browser gets the page and the game in German, numbers through Intl, and the choice is kept', async () => {
    const ctx = await browser.newContext({ ...PHONE, locale: 'de-DE' });
    const game = await openGame(browser, url, { context: ctx });
    assert.equal(await game.page.evaluate(() => document.documentElement.lang), 'de');
    const texts = (d) => Object.fromEntries(d.objects.filter((o) => o.components.Text).map((o) => [o.name, o.components.Text.text]));
    assert.equal(texts(await waitForDump(game.page, (d) => texts(d).SettingsTitle)).SettingsTitle, 'Optionen');
    // The number library of the browser writes the German grouping.
    assert.equal(await game.page.evaluate(() => new Intl.NumberFormat('de', { useGrouping: 'min2' }).format(12345)), '12.345');
    await tap(game.page, 'SettingsButton');
    await waitForDump(game.page, (d) => d.objects.some((o) => o.name === 'LanguageButton'));
    await tap(game.page, 'LanguageButton');
    await waitForDump(game.page, (d) => d.objects.some((o) => o.name === 'Language-fr' && o.activeInHierarchy));
    await tap(game.page, 'Language-fr');
    await waitForDump(game.page, (d) => texts(d).SettingsTitle === 'Réglages');
    assert.equal(await game.page.evaluate(() => localStorage.getItem('stack-serve-language')), 'fr');
    await closeClean(game);
  });
});

describe('an autoplayed tournament match scores as natively', { concurrency: 3 }, () => {
  const native = new Map();
  for (const seed of [3, 7, 11]) {
    for (const hz of [60, 120]) {
      test(`seed ${seed}, ${hz} Hz display`, async (t) => {
        if (skipWithoutNative(t)) return;
        if (!native.has(seed)) {
          native.set(seed, runNative(['--scene', 'Game', '--autoplay', '--seed', String(seed), '--seconds', '130']));
        }
        // A small canvas: the test is about the game's steps, not its pixels.
        const game = await openGame(browser, url, {
          query: `?scene=Game&autoplay=1&seed=${seed}`, hz,
          device: { viewport: { width: 270, height: 480 }, deviceScaleFactor: 1 },
        });
        const web = await waitForDump(game.page, (d) => d.tournament.submissions.length > 0, { timeout: 600000, every: 1000 });
        const { dump: nat } = await native.get(seed);
        assert.equal(nat.tournament.submissions.length, 1);
        assert.deepEqual(web.tournament.submissions, nat.tournament.submissions);
        assert.ok(nat.tournament.submissions[0].score > 0);
        await closeClean(game);
      });
    }
  }
});

describe('a tournament server', () => {
  let tournaments = null;
  before(async () => { tournaments = await startTournamentServer({ allowOrigin: new URL(url).origin }); });
  after(async () => { await tournaments?.stop?.(); });

  const text = (d, name) => d.objects.find((o) => o.name === name)?.components?.Text?.text;

  test('a match played in the browser is sent through fetch, verified and ranked', async (t) => {
    if (tournaments.skip) return t.skip(tournaments.skip);
    const game = await openGame(browser, url, {
      query: `?scene=TournamentLobby&autoplay=1&seed=4&server=${encodeURIComponent(tournaments.address)}`, hz: 60,
      device: { viewport: { width: 270, height: 480 }, deviceScaleFactor: 1, hasTouch: true },
    });
    // No name yet with this server: the picker opens; the suggested name is taken.
    let d = await waitForDump(game.page, (x) => x.scene === 'TournamentLobby' && text(x, 'SuggestedName'));
    const chef = text(d, 'SuggestedName');
    await tap(game.page, 'KeepNameButton');
    await waitForDump(game.page, (x) => text(x, 'TournamentName') === 'Browser Cup');
    await tap(game.page, 'PlayMatchButton');
    await waitForDump(game.page, (x) => x.scene === 'Game', { timeout: 30000 });
    // The autoplayer plays; the score screen hands back to the lobby, where the score waits for its check.
    d = await waitForDump(game.page, (x) => x.scene === 'TournamentLobby' && x.tournament.submissions.length > 0,
      { timeout: 600000, every: 500 });
    const score = d.tournament.submissions[0].score;
    assert.ok(score > 0);
    await waitForDump(game.page, (x) => /being sent|checked by/.test(text(x, 'LobbyStatus') || '') &&
      /pending/.test(text(x, 'LastScore') || ''), { timeout: 30000 });
    await waitForDump(game.page, (x) => text(x, 'LobbyStatus') === 'Scores are checked by the tournament server',
      { timeout: 30000 });

    await tournaments.verify();
    const board = await (await fetch(`${tournaments.address}/v1/tournaments/${tournaments.tournament}/leaderboard?limit=10`)).json();
    assert.deepEqual(board.top.map((r) => [r.name, r.score]), [[chef, score]]);
    // The lobby hears the verdict on its next round.
    const grouped = score.toLocaleString('en-US');
    await waitForDump(game.page, (x) => text(x, 'BestScore') === `Best  ${grouped}` && text(x, 'LastScore') === `Last  ${grouped}`,
      { timeout: 30000 });

    // The verified entry is watched: its run comes back from the server through
    // fetch, byte for byte, and plays again in the watch view.
    const matchId = d.tournament.submissions[0].matchId;
    const runAnswer = await fetch(`${tournaments.address}/v1/matches/${matchId}/run`);
    assert.equal(runAnswer.status, 200);
    assert.match(runAnswer.headers.get('cache-control') || '', /immutable/);
    const runFile = await runAnswer.text();
    t.diagnostic(`run file download: ${runFile.length} bytes (${gzipSync(runFile).length} gzipped)`);
    await tap(game.page, 'ResultsButton');
    await waitForDump(game.page, (x) => text(x, 'WatchHint') === 'Tap a verified score to watch it');
    await tap(game.page, 'ResultRow-1');
    // The dump follows the watched match while the view shows: it begins again, nothing submitted yet.
    await waitForDump(game.page, (x) => x.scene === 'Game' && x.tournament.submissions.length === 0, { timeout: 30000, every: 100 });
    // A tap at the scrubber's right end: the match is re-run to its last frame.
    const box = await game.page.locator('#canvas').boundingBox();
    const end = scrubberEnd(box.width, box.height);
    const t0 = Date.now();
    await game.page.touchscreen.tap(box.x + end.x, box.y + end.y);
    const watched = await waitForDump(game.page, (x) => x.tournament.submissions.length === 1, { timeout: 30000, every: 10 });
    t.diagnostic(`browser scrub to the end of the match: ${Date.now() - t0} ms (tap to dump)`);
    assert.equal(watched.tournament.submissions[0].score, score);
    // The very state the native game's re-run of that file ends in.
    const dir = mkdtempSync(path.join(tmpdir(), 'ss-watch-'));
    try {
      writeFileSync(path.join(dir, 'run.txt'), runFile);
      const verified = await runNativeVerify(path.join(dir, 'run.txt'));
      assert.deepEqual(watched.objects, verified.objects);
      assert.deepEqual(watched.statics, verified.statics);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    await closeClean(game);
  });

  test('a reload in the middle of a match on this device closes it, and the lobby says so', async () => {
    const ctx = await browser.newContext(PHONE);
    const game = await openGame(browser, url, { context: ctx, query: '?scene=Game&seed=5' });
    await waitForDump(game.page, (d) => d.gameTime > 2 && d.tournament.match);
    await game.page.evaluate(() => window.stackServe.storageIdle());
    await game.page.goto(url + '?scene=TournamentLobby');
    await waitForState(game.page, 'running');
    const d = await waitForDump(game.page, (x) => x.scene === 'TournamentLobby' && text(x, 'LobbyStatus'));
    assert.equal(text(d, 'LobbyStatus'), 'Your unfinished match was closed without a score');
    await closeClean({ ctx, errors: game.errors });
  });

  test('an address that is not http or https is ignored: the game starts with its own tournaments', async () => {
    const game = await openGame(browser, url, { query: `?scene=TournamentLobby&server=${encodeURIComponent('javascript:alert(1)')}` });
    const d = await waitForDump(game.page, (x) => x.scene === 'TournamentLobby' && text(x, 'LobbyStatus'));
    assert.notEqual(text(d, 'TournamentName'), 'Browser Cup');
    await closeClean(game);
  });
});

describe('two tabs', () => {
  const state = (page) => page.evaluate(() => window.stackServe.state);

  test('one plays, the other says so and takes over without losing or overwriting progress', async () => {
    const ctx = await browser.newContext(PHONE);
    const first = await openGame(browser, url, { context: ctx });
    await waitForDump(first.page, (d) => d.scene === 'Menu' && d.time >= 1);

    const second = await ctx.newPage();
    await second.goto(url);
    await second.waitForFunction(() => window.stackServe?.state === 'elsewhere');
    assert.match(await second.locator('#message').innerText(), /another tab/);
    await second.waitForTimeout(500);  // its code loads meanwhile; its store must not
    assert.equal(await second.evaluate(() => Boolean(window.Module?.FS?.analyzePath('/store/prefs.sqlite').exists)), false,
      'the second tab never opened the store');

    // The first tab writes; the second takes over and sees it.
    await tap(first.page, 'Button-01');
    await waitForDump(first.page, (d) => d.store.gameMode === 'FREEPLAY');
    await second.locator('#message-button').click();
    await waitForState(second, 'running');
    assert.equal((await dump(second)).store.gameMode, 'FREEPLAY');

    // The first tab stopped, and whatever it still holds never reaches the store.
    assert.equal(await state(first.page), 'elsewhere');
    assert.ok(await first.page.locator('#message-button').isVisible());
    await first.page.evaluate(() => {
      Module.FS.writeFile('/store/prefs.sqlite', 'an old tab\'s copy\n'.repeat(100));
      Module.storage.save();
      return window.stackServe.storageIdle();
    });
    await second.reload();
    await waitForState(second, 'running');
    const d = await dump(second);
    assert.equal(d.store.gameMode, 'FREEPLAY');
    assert.ok(!(await second.evaluate(() => Module.FS.readdir('/store'))).some((f) => f.includes('corrupt')));
    await ctx.close();
    assert.deepEqual(first.errors, []);
  });
});

describe('the tutorial', () => {
  test('played to its end with real touches: drags and taps through the page', async () => {
    // A fresh player's tournament button plays the tutorial first. Every
    // gesture goes through the browser's touch events (a page that swallowed
    // touchmove would never get an ingredient onto a plate).
    const game = await openGame(browser, url, { hz: 60, device: { ...PHONE, viewport: { width: 270, height: 480 }, deviceScaleFactor: 1 } });
    await waitForDump(game.page, (d) => d.scene === 'Menu' && d.time >= 1);
    await tap(game.page, 'TournamentButton');
    await waitForDump(game.page, (d) => d.scene === 'Game' && d.store.IsTutorial === 1);
    const { dump: end, gestures } = await playByTouch(game.page, (d) => d.statics.TutorialManager?.tutorialIsFinished);
    assert.ok(gestures >= 10, `${gestures} gestures`);
    assert.ok(end.statics.MainGameController.totalCustomersServed >= 1);
    await closeClean(game);
  });
});

describe('keys', () => {
  const paused = (page) => waitForDump(page, (d) => d.timeScale === 0, { timeout: 10000 });

  test('Escape, with no focus given to anything, pauses the match', async () => {
    const game = await openGame(browser, url, { query: '?scene=Game&seed=2', hz: 60 });
    await waitForDump(game.page, (d) => d.gameTime > 1 && d.timeScale > 0);
    await game.page.keyboard.press('Escape');
    await paused(game.page);
    await closeClean(game);
  });

  test('the phone\'s back button pauses the match and the page stays', async () => {
    const game = await openGame(browser, url, { query: '?scene=Game&seed=2', hz: 60 });
    await waitForDump(game.page, (d) => d.gameTime > 1 && d.timeScale > 0);
    const address = game.page.url();
    await game.page.touchscreen.tap(5, 5);  // the player's first touch
    await game.page.goBack();
    await paused(game.page);
    assert.equal(game.page.url(), address);
    assert.equal(await game.page.evaluate(() => window.stackServe.state), 'running');
    await closeClean(game);
  });
});

describe('the dump', () => {
  test('keeps a 64-bit seed exact', async () => {
    const seed = 4631231967185409260n;
    const game = await openGame(browser, url, { query: `?scene=Game&seed=${seed}` });
    const d = await waitForDump(game.page, (x) => x.tournament.match);
    assert.equal(d.tournament.match.seed, seed);
    await closeClean(game);
  });
});

describe('the pictures', () => {
  // Every picture stored as it now is, damaged: an earlier build's or a cut-short write.
  const damageStored = (page) => page.evaluate(() => new Promise((resolve, reject) => {
    const r = indexedDB.open('stack-serve-pictures');
    r.onerror = () => reject(r.error);
    r.onsuccess = () => {
      const t = r.result.transaction('pixels', 'readwrite');
      const store = t.objectStore('pixels');
      const keys = store.getAllKeys();
      keys.onsuccess = () => { for (const k of keys.result) store.put(new Uint8Array(64).fill(7), k); };
      t.oncomplete = () => { r.result.close(); resolve(keys.result.length); };
      t.onerror = () => reject(t.error);
    };
  }));
  const menu = async (page) => {
    await waitForState(page, 'running');
    await waitForDump(page, (d) => d.scene === 'Menu' && d.time >= 1);
    await page.evaluate(() => window.stackServe.picturesIdle());
    return { made: await page.evaluate(() => window.stackServe.pictures()), frame: await screenshot(page) };
  };

  test('painted on the first visit, read back on the next, which paints nothing; damaged ones are painted again', async () => {
    const game = await openGame(browser, url, { hz: 60 });
    const first = await menu(game.page);
    assert.equal(first.made.fromCache, 0);
    assert.ok(first.made.painted > 5, `${first.made.painted} pictures painted`);

    await game.page.reload();
    const second = await menu(game.page);
    assert.deepEqual(second.made, { painted: 0, fromCache: first.made.painted });
    assert.ok(second.frame.data.equals(first.frame.data), 'the menu looks the same');

    assert.ok(await damageStored(game.page) >= first.made.painted);
    await game.page.reload();
    const third = await menu(game.page);
    assert.deepEqual(third.made, { painted: first.made.painted, fromCache: 0 });
    assert.ok(third.frame.data.equals(first.frame.data), 'the menu looks the same');
    await closeClean(game);
  });
});

describe('the store', () => {
  test('each write is saved as it commits: a tab that crashes right after keeps it, and so does a reload', async () => {
    const ctx = await browser.newContext(PHONE);
    const first = await openGame(browser, url, { context: ctx });
    await waitForDump(first.page, (d) => d.scene === 'Menu' && d.time >= 1);
    // The free-play tile writes the mode: the store's writes of a tap.
    await tap(first.page, 'Button-01');
    const written = await waitForDump(first.page, (d) => d.scene === 'Game');
    assert.equal(written.store.gameMode, 'FREEPLAY');
    // The copy that followed the commit is done; then the tab's process dies,
    // with no pagehide (the last chance a page saving only on leaving has).
    await first.page.evaluate(() => window.stackServe.storageIdle());
    const cdp = await ctx.newCDPSession(first.page);
    const crashed = first.page.waitForEvent('crash');
    cdp.send('Page.crash').catch(() => {});  // never answered: the page is gone
    await crashed;
    assert.deepEqual(first.errors, []);

    const second = await openGame(browser, url, { context: ctx });
    const d = await waitForDump(second.page, (x) => x.scene === 'Menu');
    for (const key of ['IsTutorial', 'gameMode']) assert.equal(d.store[key], written.store[key], key);
    await second.page.reload();
    await waitForState(second.page, 'running');
    assert.equal((await dump(second.page)).store.gameMode, 'FREEPLAY');
    await closeClean({ ctx, errors: second.errors });
  });

  test('a damaged store is set aside and the game starts fresh', async () => {
    const ctx = await browser.newContext(PHONE);
    const first = await openGame(browser, url, { context: ctx });
    await waitForDump(first.page, (d) => d.scene === 'Menu');
    await first.page.evaluate(async () => {
      Module.FS.writeFile('/store/prefs.sqlite', 'this is not a database, it is a shopping list\n'.repeat(200));
      await new Promise((resolve, reject) => Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve())));
    });
    await first.page.close();

    const second = await openGame(browser, url, { context: ctx });
    const d = await waitForDump(second.page, (x) => x.scene === 'Menu');
    assert.equal(d.store.PlayerMoney ?? 0, 0);
    const files = await second.page.evaluate(() => Module.FS.readdir('/store'));
    assert.ok(files.includes('prefs.sqlite.corrupt-1'), files.join(', '));
    await closeClean({ ctx, errors: second.errors });
  });
});

describe('an app on the home screen', () => {
  test('installable: a manifest with our icons, and nothing Chromium\'s install check objects to', async () => {
    // A profile of its own: the tests' other windows are private ones, which never install.
    const profile = mkdtempSync(path.join(tmpdir(), 'ss-profile-'));
    const ctx = await launchProfile(profile, PHONE);
    const game = await openGame(null, url, { context: ctx });
    await game.page.evaluate(() => window.stackServe.offline);
    const cdp = await game.ctx.newCDPSession(game.page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url: manifestUrl, data } = await cdp.send('Page.getAppManifest');
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Stack & Serve');
    assert.equal(manifest.orientation, 'portrait');
    const icons = await Promise.all(manifest.icons.map(async (icon) => {
      const bytes = Buffer.from(await (await fetch(new URL(icon.src, manifestUrl))).arrayBuffer());
      const png = PNG.sync.read(bytes);
      return `${png.width}x${png.height} ${icon.purpose}`;
    }));
    assert.deepEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
    await closeClean(game);
    rmSync(profile, { recursive: true, force: true });
  });

  test('plays offline: a reload with no network starts the game from the worker\'s cache', async () => {
    // A server of its own, to be shut down.
    const { server: own, url: ownUrl } = await serveBuild(15560);
    const ctx = await browser.newContext(PHONE);
    const game = await openGame(browser, ownUrl, { context: ctx });
    assert.equal(await game.page.evaluate(() => window.stackServe.offline), true);
    own.closeAllConnections();
    await new Promise((resolve) => own.close(resolve));
    await game.page.reload();
    await waitForState(game.page, 'running');
    await waitForDump(game.page, (d) => d.scene === 'Menu' && d.time >= 1);
    await tap(game.page, 'Button-01');
    await waitForDump(game.page, (d) => d.scene === 'Game' && d.gameTime > 1);
    await closeClean({ ctx, errors: game.errors });
  });

  test('a new build is offered between matches, never during one, and the tap updates', async () => {
    // A copy of the site that becomes the next build while the page is open.
    const dir = mkdtempSync(path.join(tmpdir(), 'ss-site-'));
    cpSync(siteDir, dir, { recursive: true });
    const { server: own, url: ownUrl } = await serveBuild(15570, dir);
    try {
      const ctx = await browser.newContext(PHONE);
      const game = await openGame(browser, ownUrl + '?scene=Game&seed=3', { context: ctx });
      await game.page.evaluate(() => window.stackServe.offline);
      const next = readFileSync(path.join(dir, 'sw.js'), 'utf8').replace(/const BUILD = "([^"]+)"/, 'const BUILD = "$1-next"');
      writeFileSync(path.join(dir, 'sw.js'), next);
      for (const ext of ['.br', '.gz']) rmSync(path.join(dir, 'sw.js' + ext));
      await game.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await game.page.waitForFunction(() => window.stackServe.updateReady === true);
      // In the match: not a word.
      await game.page.waitForTimeout(1500);
      assert.equal(await game.page.locator('#update').isVisible(), false);
      // Back in the menu, the offer shows; the tap reloads into the new build.
      await game.page.goto(ownUrl);
      await waitForState(game.page, 'running');
      await game.page.locator('#update').waitFor({ state: 'visible', timeout: 10000 });
      await Promise.all([game.page.waitForEvent('load'), game.page.locator('#update-button').click()]);
      await waitForState(game.page, 'running');
      const caches = await game.page.evaluate(() => caches.keys());
      assert.equal(caches.length, 1);
      assert.match(caches[0], /-next$/);
      await closeClean({ ctx, errors: game.errors });
    } finally {
      own.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe('on the wire', () => {
  test('compressed, with strong ETags; content-named files kept for a year; a reload sends almost nothing', async () => {
    const ctx = await browser.newContext(PHONE);
    const page = await ctx.newPage();
    const responses = [];
    page.on('response', (r) => responses.push(r));
    await page.goto(url);
    await waitForState(page, 'running');
    const wasm = responses.find((r) => /stack-serve\.[0-9a-f]{10}\.wasm$/.test(r.url()));
    assert.ok(wasm, 'the wasm goes by its content name');
    const headers = await wasm.allHeaders();
    assert.equal(headers['content-encoding'], 'br');
    assert.match(headers['cache-control'], /max-age=31536000, immutable/);
    assert.match(headers.etag, /^"[^W]/);
    const html = await (responses.find((r) => r.url() === url)).allHeaders();
    assert.equal(html['cache-control'], 'no-cache');
    // Asked again with its ETag, the page is not sent again.
    const again = await fetch(url, { headers: { 'accept-encoding': 'br', 'if-none-match': html.etag } });
    assert.equal(again.status, 304);
    await ctx.close();
  });
});

describe('the page', () => {
  // A real hidden tab gets no frame callbacks; the virtual display keeps
  // showing frames, so the test sees what the game does while hidden.
  async function hide(page) {
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
  }
  const showFrames = (page, n) => page.evaluate(async (count) => {
    const until = window.__virtualDisplay.frames + count;
    while (window.__virtualDisplay.frames < until) await new Promise((r) => setTimeout(r, 20));
  }, n);
  const audioState = (page) => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));

  test('a hidden tab is silent', async () => {
    const game = await openGame(browser, url, { query: '?scene=Game&seed=2', hz: 60 });
    await waitForDump(game.page, (d) => d.gameTime > 1);
    await game.page.keyboard.press('Shift');  // the player's first gesture unlocks the sound
    await game.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    await hide(game.page);
    await game.page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
    assert.equal(await audioState(game.page), 'suspended');
    await closeClean(game);
  });

  test('the console stays quiet: every sound made at its length, no refused start of the sound', async () => {
    // (Headless Chromium lets sound start without a gesture, so a refused
    // resume() would not show here; the page resumes it only after one.)
    const game = await openGame(browser, url);
    await waitForDump(game.page, (d) => d.scene === 'Menu' && d.time >= 1);
    await tap(game.page, 'Button-01');
    await waitForDump(game.page, (d) => d.scene === 'Game' && d.time >= 3);
    // SDL's sound goes through a ScriptProcessorNode, which Chromium calls deprecated.
    assert.deepEqual(game.warnings.filter((w) => !/ScriptProcessorNode/.test(w)), []);
    await closeClean(game);
  });

  test('a hidden tab pauses the running match', async () => {
    const game = await openGame(browser, url, { query: '?scene=Game&seed=2', hz: 60 });
    await waitForDump(game.page, (d) => d.gameTime > 5);
    await hide(game.page);
    await showFrames(game.page, 30);
    const paused = await dump(game.page);
    await showFrames(game.page, 120);
    const later = await dump(game.page);
    assert.ok(later.frame > paused.frame, 'the game still runs its frames');
    assert.equal(later.gameTime, paused.gameTime, 'but the match clock stands still');
    await closeClean(game);
  });

  for (const [missing, remove, message] of [
    ['WebAssembly', () => { delete window.WebAssembly; }, /needs WebAssembly/],
    ['IndexedDB', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }, /IndexedDB/],
  ]) {
    test(`says clearly when the browser has no ${missing}`, async () => {
      const ctx = await browser.newContext(PHONE);
      const page = await ctx.newPage();
      await page.addInitScript(remove);
      await page.goto(url);
      await page.waitForFunction(() => window.stackServe?.state === 'failed');
      const text = await page.locator('#message').innerText();
      assert.match(text, message);
      assert.ok(await page.locator('#message').isVisible());
      await ctx.close();
    });
  }
});
