// The browser build in Debian's Chromium: it draws what the native game draws,
// takes touches, plays a tournament match to the native score at 60 and
// 120 Hz, keeps its store in IndexedDB, pauses in a hidden tab, and says
// clearly when the browser cannot run it; given a tournament server's
// address, it plays a match whose score the real server verifies, and the
// lobby watches that entry, re-run to the native re-run's very state. Needs
// build/web (the web preset) and a native build (debug or release) to compare
// with (and its stack-serve-server, with PostgreSQL and Redis, for the server).
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { launch, serveBuild } from './browser.mjs';
import { PHONE, dump, openGame, pixelDifference, runNative, runNativeVerify, screenshot, scrubberEnd, tap, waitForDump, waitForState } from './game.mjs';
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
  test('draws as the native game draws the same frame', async () => {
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

  test('a touch on Play opens the kitchen', async () => {
    // The menu's free-play tile opens the kitchen at once.
    const game = await openGame(browser, url);
    await waitForDump(game.page, (d) => d.scene === 'Menu' && d.time >= 1);
    await tap(game.page, 'Button-01');
    const d = await waitForDump(game.page, (x) => x.scene === 'Game');
    assert.equal(d.store.gameMode, 'FREEPLAY');
    await closeClean(game);
  });
});

describe('an autoplayed tournament match scores as natively', { concurrency: 3 }, () => {
  const native = new Map();
  for (const seed of [3, 7, 11]) {
    for (const hz of [60, 120]) {
      test(`seed ${seed}, ${hz} Hz display`, async () => {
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

  test('an address that is not http or https is ignored: the game starts with its own tournaments', async () => {
    const game = await openGame(browser, url, { query: `?scene=TournamentLobby&server=${encodeURIComponent('javascript:alert(1)')}` });
    const d = await waitForDump(game.page, (x) => x.scene === 'TournamentLobby' && text(x, 'LobbyStatus'));
    assert.notEqual(text(d, 'TournamentName'), 'Browser Cup');
    await closeClean(game);
  });
});

describe('the store', () => {
  test('survives a closed tab and a reload: each write is saved as it commits', async () => {
    const ctx = await browser.newContext(PHONE);
    const first = await openGame(browser, url, { context: ctx });
    await waitForDump(first.page, (d) => d.scene === 'Menu' && d.time >= 1);
    // The free-play tile writes the mode: the store's writes of a tap.
    await tap(first.page, 'Button-01');
    const written = await waitForDump(first.page, (d) => d.scene === 'Game');
    assert.equal(written.store.gameMode, 'FREEPLAY');
    // The tab closes as soon as the copy that followed the commit is done.
    await first.page.evaluate(() => window.stackServe.storageIdle());
    await first.page.close();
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
