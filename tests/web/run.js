// The browser test of the web build (./test --web): serves build/web/site on 127.0.0.1, drives
// the system Chromium through playwright-core with real touch events on a phone-sized page, and
// checks what a player would see. Each case runs in a fresh browser profile (its own IndexedDB).
// Prints one line per case, the figures measured, then "N passed, N failed"; exits 1 on a failure.
//   node run.js SITE_DIR [NATIVE_GAME]   (NATIVE_GAME: the desktop build, for the frame-cost ratio)
'use strict';
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const nativeGame = process.argv[3];
const viewport = { width: 360, height: 640 };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, 'chromium');
    if (fs.existsSync(file)) return file;
  }
  throw new Error('chromium is not on PATH (set CHROMIUM to its path)');
}

// The server prints its address first; port 0 takes any free port.
function startServer() {
  const server = spawn('python3', [path.join(__dirname, '../../tools/web/serve.py'), site, '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve({ server, url: d.toString().trim() }));
    server.once('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

async function openPage(browser, url, query = '') {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => log.push({ type: 'error', text: 'page error: ' + e.message }));
  const started = Date.now();
  await page.goto(url + query);
  const touch = await context.newCDPSession(page);
  return { context, page, log, started, touch };
}

const state = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._dd_state())));
const until = (page, test, timeout = 60000, arg = null) =>
  page.waitForFunction(test, arg, { timeout, polling: 50 });
// Waits until the game (running, after a frame) shows what `test` asks of its state.
const untilState = (page, test, timeout = 60000) => until(page, (source) => {
  if (typeof Module === 'undefined' || !Module.calledRun) return false;
  const s = JSON.parse(UTF8ToString(Module._dd_state()));
  return s.frames > 0 && new Function('s', 'return ' + source)(s);
}, timeout, test);
const firstFrame = (page) => untilState(page, 'true');
const inGame = (page) => untilState(page, "s.scene === 'Game'");
const inRun = (page) => untilState(page, "s.scene === 'Game' && s.live && s.car !== undefined");
const errors = (log) => log.filter((l) => l.type === 'error').map((l) => l.text);

async function touchDown(t, x, y) {
  await t.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
}
async function touchUp(t) { await t.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); }
async function tap(t, x, y) {
  await touchDown(t, x, y);
  await new Promise((r) => setTimeout(r, 80));
  await touchUp(t);
}

// Degrees turned from a to b, the short way round: negative is to the left.
const turned = (a, b) => ((b - a + 540) % 360) - 180;
const moved = (a, b) => Math.hypot(b.x - a.x, b.z - a.z);

function check(condition, what) { if (!condition) throw new Error(what); }

async function startedRun(browser, url) {
  const p = await openPage(browser, url);
  await inRun(p.page);
  await tap(p.touch, viewport.width / 2, viewport.height / 2);
  await p.page.waitForTimeout(500);
  return p;
}

async function holdTurns(browser, url, x) {
  const p = await startedRun(browser, url);
  const before = (await state(p.page)).car;
  await touchDown(p.touch, x, viewport.height * 0.6);
  await p.page.waitForTimeout(700);
  const during = (await state(p.page)).car;
  await touchUp(p.touch);
  await p.context.close();
  return turned(before.heading, during.heading);
}

const figures = [];
const cases = [
  ['the page reaches its first frame with no console error', async (browser, url) => {
    const p = await openPage(browser, url);
    await firstFrame(p.page);
    figures.push(`first frame: ${((Date.now() - p.started) / 1000).toFixed(2)} s after the page was asked for`);
    await inRun(p.page);
    check(errors(p.log).length === 0, 'console errors: ' + errors(p.log).join(' | '));
    await p.context.close();
  }],
  ['a tap starts the run: the car drives off', async (browser, url) => {
    const p = await openPage(browser, url);
    await inRun(p.page);
    const waiting = (await state(p.page)).car;
    await p.page.waitForTimeout(600);
    check(moved(waiting, (await state(p.page)).car) < 0.1, 'the car moved before the tap');
    await tap(p.touch, viewport.width / 2, viewport.height / 2);
    await p.page.waitForTimeout(1000);
    const driving = (await state(p.page)).car;
    check(moved(waiting, driving) > 2, `the car moved ${moved(waiting, driving).toFixed(2)} after the tap`);
    await p.context.close();
  }],
  ['a held touch on the left half turns the car left', async (browser, url) => {
    const degrees = await holdTurns(browser, url, viewport.width * 0.2);
    check(degrees < -10, `turned ${degrees.toFixed(1)} degrees`);
  }],
  ['a held touch on the right half turns the car right', async (browser, url) => {
    const degrees = await holdTurns(browser, url, viewport.width * 0.8);
    check(degrees > 10, `turned ${degrees.toFixed(1)} degrees`);
  }],
  ['the store survives a reload: the next visit starts with the first one\'s values', async (browser, url) => {
    const p = await openPage(browser, url);
    await inRun(p.page);
    const first = (await state(p.page)).store;
    check(first.GameCount >= 1, 'no game count stored');
    await until(p.page, () => !Module.ddStoreSyncing());
    await p.page.reload();
    await inGame(p.page);
    const second = (await state(p.page)).store;
    for (const [key, value] of Object.entries(first))
      check(second[key] !== undefined, `${key} (${value}) was lost`);
    check(second.GameCount >= first.GameCount, `game count ${first.GameCount} then ${second.GameCount}`);
    await p.context.close();
  }],
  ['a hidden tab stops game time and sound; shown again, both go on', async (browser, url) => {
    const p = await startedRun(browser, url);
    const visibility = (hidden) => p.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
      return AL.currentCtx.audioCtx.state;
    }, hidden);
    check((await p.page.evaluate(() => AL.currentCtx.audioCtx.state)) === 'running', 'the sound was not playing');
    await visibility(true);
    const hiddenAt = (await state(p.page)).time;
    await p.page.waitForTimeout(800);
    const later = await state(p.page);
    check(later.time === hiddenAt, `game time went on while hidden: ${hiddenAt} to ${later.time}`);
    check((await p.page.evaluate(() => AL.currentCtx.audioCtx.state)) === 'suspended', 'the sound kept playing');
    await visibility(false);
    await p.page.waitForTimeout(500);
    check((await state(p.page)).time > hiddenAt, 'game time did not go on when shown');
    check((await p.page.evaluate(() => AL.currentCtx.audioCtx.state)) === 'running', 'the sound did not come back');
    await p.context.close();
  }],
  ['a corrupt store recovers: the game starts from defaults and says so', async (browser, url) => {
    const p = await openPage(browser, url);
    await inRun(p.page);
    await until(p.page, () => !Module.ddStoreSyncing());
    await p.page.evaluate(() => new Promise((resolve) => {
      for (const name of FS.readdir(Module.ddStoreDir)) {
        if (name !== '.' && name !== '..') FS.writeFile(Module.ddStoreDir + '/' + name, '{"version":1,"entr\xff');
      }
      FS.syncfs(false, resolve);
    }));
    p.log.length = 0;
    await p.page.reload();
    await inGame(p.page);
    check(p.log.some((l) => l.text.includes('is corrupt') && l.text.includes('starting from defaults')),
          'no recovery line logged');
    check(Object.keys((await state(p.page)).store).length <= 1, 'the store kept values through the corruption');
    check(errors(p.log).length === 0, 'console errors: ' + errors(p.log).join(' | '));
    await p.context.close();
  }],
  ['?args=--headless --autoplay --levels 1 --seed 1 plays a level and ends with no error', async (browser, url) => {
    const p = await openPage(browser, url, '?args=' + encodeURIComponent('--headless --autoplay --levels 1 --seed 1'));
    const t0 = Date.now();
    await until(p.page, () => typeof Module !== 'undefined' && Module.ddExitStatus !== undefined, 600000);
    const seconds = (Date.now() - t0) / 1000;
    const final = p.log.map((l) => l.text).find((t) => t.startsWith('autoplay levels 1 '));
    check(final, 'no final autoplay line');
    check((await state(p.page)).exit === 0, 'the run ended with status ' + (await state(p.page)).exit);
    check(errors(p.log).length === 0, 'console errors: ' + errors(p.log).join(' | '));
    // The page's own frame work (the loop's time, not the browser's waits between refreshes);
    // natively, the run's time less a start-up's that plays no frame worth counting.
    const work = (await state(p.page)).work;
    const webMs = work.ms / work.frames;
    figures.push(`autoplayed level 1, seed 1, in the page: ${work.frames} frames in ${seconds.toFixed(1)} s, ` +
                 `${webMs.toFixed(3)} ms of game work a frame`);
    if (nativeGame && fs.existsSync(nativeGame)) {
      const timed = (args) => {
        const start = process.hrtime.bigint();
        const run = spawnSync(nativeGame, args, { encoding: 'utf8' });
        return { seconds: Number(process.hrtime.bigint() - start) / 1e9, out: run.stdout || '' };
      };
      const startup = timed(['--headless', '--scene', 'Game', '--frames', '1']);
      const level = timed(['--headless', '--autoplay', '--levels', '1', '--seed', '1']);
      const nativeFrames = Number((level.out.match(/ frames (\d+)/) || [0, 0])[1]);
      if (nativeFrames > 0) {
        const nativeMs = (1000 * (level.seconds - startup.seconds)) / nativeFrames;
        figures.push(`the same level natively: ${nativeFrames} frames, ${nativeMs.toFixed(3)} ms a frame; ` +
                     `the page's frame costs ${(webMs / nativeMs).toFixed(2)} times the native`);
      }
    }
    await p.context.close();
  }],
];

function downloadFigure() {
  let raw = 0, br = 0;
  for (const name of fs.readdirSync(site)) {
    if (name.endsWith('.br') || name.endsWith('.gz')) continue;
    raw += fs.statSync(path.join(site, name)).size;
    br += fs.statSync(path.join(site, name + '.br')).size;
  }
  figures.push(`download: ${(br / 1e6).toFixed(2)} MB brotli (${(raw / 1e6).toFixed(2)} MB raw)`);
}

(async () => {
  const { server, url } = await startServer();
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  });
  let passed = 0, failed = 0;
  for (const [name, run] of cases) {
    try {
      await run(browser, url);
      passed++;
      console.log('PASS ' + name);
    } catch (e) {
      failed++;
      console.log('FAIL ' + name + ': ' + e.message.split('\n')[0]);
    }
  }
  downloadFigure();
  for (const f of figures) console.log('figure ' + f);
  console.log(`${passed} passed, ${failed} failed`);
  await browser.close();
  server.kill();
  process.exit(failed ? 1 : 0);
})();
