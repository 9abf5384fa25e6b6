// The web build in a real browser: serves the built folder on 127.0.0.1 through
// scripts/serve_web.py (compressed, as a phone gets it) and plays it in headless Chromium through
// Playwright.
//  - A desktop-sized page: the loader and Level 1, a tap starts play, the store survives a
//    reload, the start page links every build and ?build= plays the one asked for.
//  - A 390 x 844 phone with touch, at device scale 3 (with a notch) and 1: a tap starts, held
//    drags hand over to the gun and back, the pause button pauses, the page is installable,
//    the phone buzzes, and not at all once Vibration is turned off in the settings, a reload
//    with the network cut plays to Level 1 from the service worker's cache alone; the frame
//    intervals at both scales.
//  - The start panel's time over a throttled 1.6 Mbit/s link, and the bytes it took.
// Every wait is for a condition (a log line, a page state), bounded by generous seconds.
//   node browser_test.mjs BUILD_DIR OUT_DIR
// Needs playwright-core (NODE_PATH) and Debian's chromium on PATH (or RAILMAG_CHROMIUM).
import { spawn, execFileSync } from 'node:child_process';
import { readdir, mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { createInterface } from 'node:readline';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: browser_test.mjs BUILD_DIR OUT_DIR');
  process.exit(2);
}
await mkdir(outDir, { recursive: true });
const here = path.dirname(fileURLToPath(import.meta.url));
const testStarted = Date.now();

// The folder served as scripts/serve-web.sh serves it; each request it answers is counted.
const server = spawn('python3', [path.join(here, '../../scripts/serve_web.py'), '--port', '0', '--log', buildDir],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
let served = 0;
const base = await new Promise((ok, no) => {
  const timer = setTimeout(() => no(new Error('serve_web.py did not start within 20 s')), 20000);
  createInterface({ input: server.stdout }).on('line', (line) => {
    const started = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
    if (started) { clearTimeout(timer); ok(started[1]); }
    if (line.startsWith('served ')) ++served;
  });
  server.on('exit', (code) => no(new Error('serve_web.py stopped (' + code + ')')));
});
const url = base + 'railmag.html';

const executablePath = process.env.RAILMAG_CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
// The sandbox is left out only where Chromium cannot have one: run as root.
const launchOptions = {
  executablePath,
  chromiumSandbox: !(process.getuid && process.getuid() === 0),
  args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
};
const browser = await chromium.launch(launchOptions);
// Chromium offers to install only outside its private windows: the phone at scale 3 gets a
// browser of its own, with a new empty profile folder.
const profile = await mkdtemp(path.join(os.tmpdir(), 'railmag-web-'));
let failed = false;
const fail = (why) => { console.error('FAIL: ' + why); failed = true; };
const median = (list) => { const s = [...list].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };

// A page and the log lines it printed, with a wait for a line like PATTERN.
const openPage = async (context) => {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => { lines.push(m.text()); if (process.env.RAILMAG_WEB_VERBOSE) console.log('page: ' + m.text()); });
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  const waitForLine = async (pattern, ms, from = 0) => {
    const deadline = Date.now() + ms;
    for (;;) {
      const i = lines.findIndex((l, k) => k >= from && pattern.test(l));
      if (i >= 0) return i;
      if (Date.now() > deadline) throw new Error(`no line like ${pattern} within ${ms / 1000} s; last lines:\n  ` +
                                                  lines.slice(-15).join('\n  '));
      await page.waitForTimeout(50);
    }
  };
  const errors = () => lines.filter((l) => /page error|Uncaught|abort/i.test(l));
  return { page, lines, waitForLine, errors };
};
const loadToStartPanel = async ({ page, waitForLine }, address) => {
  const began = Date.now();
  await page.goto(address);
  await waitForLine(/scene loaded: Loader/, 120000);
  await waitForLine(/scene loaded: Level 1/, 60000);
  await waitForLine(/panel: StartPanel/, 60000);
  return Date.now() - began;
};
// The frame intervals (ms) and the game's work in each of the next COUNT frames.
const measureFrames = async (page, count) => {
  const frames = await page.evaluate((n) => window.railmagFrameTimes(n), count);
  return { gaps: frames.starts.slice(1).map((t, i) => t - frames.starts[i]), work: frames.work };
};

try {
  // ---- A desktop-sized page.
  {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    const game = await openPage(context);
    const { page, lines, waitForLine } = game;
    const startPanelMs = await loadToStartPanel(game, url);
    console.log(`web: the start panel showed ${(startPanelMs / 1000).toFixed(1)} s after the page began to load`);
    await page.screenshot({ path: path.join(outDir, 'web-start.png') });

    // A press on the start area, above the upgrade cards, where a player's thumb goes.
    const before = lines.length;
    await page.mouse.move(270, 440);
    await page.mouse.down();
    await page.waitForTimeout(150);
    await page.mouse.up();
    await waitForLine(/panel: GamePlayPanel/, 30000, before);
    console.log('web: the start tap began play');
    await waitForLine(/the store is kept in the browser/, 30000);
    const { gaps, work } = await measureFrames(page, 120);
    console.log(`web: 540x960 in play: ${median(work).toFixed(2)} ms of game work a frame, one frame every ` +
                `${median(gaps).toFixed(1)} ms (medians)`);
    await page.screenshot({ path: path.join(outDir, 'web-play.png') });
    const stored = await page.evaluate(() => window.railmagStore());
    if (!stored || !/"Version"/.test(stored)) fail('the store was not written in the browser: ' + stored);

    // A reload reads the store back from IndexedDB before the game starts.
    lines.length = 0;
    await page.reload();
    await waitForLine(/scene loaded: Level 1/, 120000);
    const again = await page.evaluate(() => window.railmagStore());
    if (!again) fail('after the reload the store is gone');
    else {
      const keys = (text) => JSON.stringify(Object.keys(JSON.parse(text).values ?? JSON.parse(text)).sort());
      try {
        if (keys(again) !== keys(stored)) fail(`after the reload the store holds other keys:\n${again}\nnot\n${stored}`);
      } catch (e) { fail('the stored text is not JSON: ' + e.message); }
    }
    if (!failed) console.log('web: the stored progress survived a reload');
    if (game.errors().length) fail('the page reported errors:\n  ' + game.errors().join('\n  '));

    // The start page links the main game first and every mode folder of the content; each
    // address plays its build, and an unknown one names the builds there are.
    const contentModes = path.join(here, '../../content/modes');
    const folders = (await readdir(contentModes)).filter((n) => existsSync(path.join(contentModes, n, 'build.json'))).sort();
    await page.goto(base);
    const links = await page.evaluate(() => [...document.querySelectorAll('#builds a')].map((a) => a.getAttribute('href')));
    const expected = ['railmag.html', ...folders.map((f) => 'railmag.html?build=' + f)];
    if (JSON.stringify([links[0], ...links.slice(1).sort()]) !== JSON.stringify(expected))
      fail(`the start page links ${JSON.stringify(links)}, not ${JSON.stringify(expected)}`);
    else console.log(`web: the start page links ${links.length} builds`);
    for (const [asked, plays] of [[folders[folders.length - 1], folders[folders.length - 1]], ['no_such_mode', 'game']]) {
      if (!asked) continue;
      lines.length = 0;
      await page.goto(`${url}?build=${asked}`);
      await waitForLine(/scene loaded: Loader/, 120000);
      await waitForLine(/scene loaded: /, 60000, lines.findIndex((l) => /scene loaded: Loader/.test(l)) + 1);
      const started = lines.map((l) => /railmag: build (\S+),/.exec(l)).find(Boolean);
      if (!started || started[1] !== plays) fail(`?build=${asked} started ${started ? started[1] : 'nothing'}, not ${plays}`);
      else if (asked !== plays && !lines.some((l) => l.includes(`no build "${asked}"`) && folders.every((f) => l.includes(f))))
        fail(`?build=${asked} did not name the builds there are:\n  ${lines.join('\n  ')}`);
      else console.log(`web: ?build=${asked} plays ${plays}`);
    }
    if (game.errors().length) fail('the page reported errors:\n  ' + game.errors().join('\n  '));
    await context.close();
  }

  // ---- ?record: the session is recorded as it is played; paused, the page hands it over as a
  // file (test-web.sh then replays it headless).
  {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 }, acceptDownloads: true });
    const game = await openPage(context);
    const { page, lines, waitForLine } = game;
    await loadToStartPanel(game, url + '?record');
    let from = lines.length;
    await page.mouse.move(270, 440);
    await page.mouse.down();
    await page.waitForTimeout(150);
    await page.mouse.up();
    await waitForLine(/panel: GamePlayPanel/, 30000, from);
    // Long enough for the recording to carry a state digest or two to check the replay against.
    await page.waitForTimeout(8000);
    if (await page.locator('#recording').isVisible()) fail('the recording is offered while the game plays');
    // A tap in the middle takes away the slide hint where it shows; then the pause button, top left.
    await page.mouse.click(270, 600);
    await page.waitForTimeout(300);
    from = lines.length;
    await page.mouse.click(60, 50);
    await waitForLine(/panel: PausePanel/, 10000, from);
    const link = page.locator('#recording');
    await link.waitFor({ state: 'visible', timeout: 5000 }).catch(() => {});
    if (!(await link.isVisible())) fail('paused, the page offers no recording');
    else {
      const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
      const file = path.join(outDir, 'browser.rec');
      await download.saveAs(file);
      const text = await readFile(file, 'utf8');
      if (!/^railmag-session 1\n/.test(text)) fail('the downloaded recording is no recording: ' + text.slice(0, 80));
      else console.log(`web: paused, the page hands over the recording as ${download.suggestedFilename()} ` +
                       `(${text.split('\n').length} lines)`);
    }
    if (game.errors().length) fail('the page reported errors:\n  ' + game.errors().join('\n  '));
    await context.close();
  }

  // ---- A phone, 390 x 844 CSS pixels, with touch, at device scale 3 and then 1.
  const phoneFrames = {}, phoneScales = {};
  for (const scale of [3, 1]) {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: scale, isMobile: true, hasTouch: true };
    const context = scale === 3 ? await chromium.launchPersistentContext(profile, { ...launchOptions, ...phone })
                                : await browser.newContext(phone);
    const game = await openPage(context);
    const { page, lines, waitForLine } = game;
    const cdp = await context.newCDPSession(page);
    // At scale 3 the phone has a notch and a home bar; the game keeps its panels clear of them.
    const insets = scale === 3 ? { top: 47, bottom: 34 } : { top: 0, bottom: 0 };
    if (scale === 3) {
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      // A cache an older build left, with a script and wasm of its own: the new build's worker
      // must take nothing from it and drop it once it takes over.
      await page.goto(base + 'index.html');
      await page.evaluate(async () => {
        const old = await caches.open('railmag-0123456789abcdef');
        for (const file of ['railmag.html', 'railmag.js', 'railmag.wasm', 'railmag.data'])
          await old.put(file, new Response('an older build', { headers: { 'Content-Type': 'text/plain' } }));
      });
    }
    await loadToStartPanel(game, url);
    {
      const said = lines.map((l) => /web: screen (\d+)x(\d+), safe area (\d+),(\d+) (\d+)x(\d+)/.exec(l)).filter(Boolean).pop();
      const [w, h, x, y, sw, sh] = said ? said.slice(1).map(Number) : [];
      const ratio = h / 844;
      const near = (a, b) => Math.abs(a - b) <= 1.5;
      if (!said) fail('the game never said its screen and safe area');
      else if (!(x === 0 && sw === w && near(y, insets.bottom * ratio) && near(sh, h - (insets.top + insets.bottom) * ratio)))
        fail(`with insets ${JSON.stringify(insets)} the safe area is ${said[0]}`);
      else if (scale === 3) console.log(`phone 390x844: the safe area keeps clear of a 47-point notch and a 34-point home bar (${said[0].slice(5)})`);
    }
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });

    if (scale === 3) {
      await page.screenshot({ path: path.join(outDir, 'phone-start.png') });
      const { installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors');
      if (errors.length) fail('the page is not installable: ' + JSON.stringify(errors));
      else console.log('installable: yes');
    }
    const tap = async (x, y) => {
      await touch('touchStart', x, y);
      await page.waitForTimeout(150);
      await touch('touchEnd');
      await page.waitForTimeout(150);
    };
    if (scale === 1) {
      // The player turns Vibration off in the settings (the gear, then the right-hand toggle,
      // then close): the game must not buzz at all after that.
      let at = lines.length;
      await tap(43, 36);
      await waitForLine(/panel: SettingsPanel/, 10000, at);
      await tap(260, 400);
      at = lines.length;
      await tap(195, 509);
      await waitForLine(/panel: StartPanel/, 10000, at);
      const store = await page.evaluate(() => window.railmagStore());
      let vibration = null;
      try { vibration = JSON.parse(store).values.Vibration.text; } catch { /* said below */ }
      if (vibration !== 'Disabled') fail('the Vibration toggle did not store "Disabled": ' + store);
      await page.evaluate(() => { window.railmagVibrations.length = 0; });
    }
    // A tap above the cards starts the level.
    let from = lines.length;
    await touch('touchStart', 195, 330);
    await page.waitForTimeout(60);
    await touch('touchEnd');
    await waitForLine(/panel: GamePlayPanel/, 30000, from);
    if (scale === 3) {
      // A held drag to the left hands the magnet over to the gun, one to the right back again
      // (and takes away the hint that asks for it).
      const drag = async (x0, step, pattern) => {
        const at = lines.length;
        const seen = () => lines.findIndex((l, k) => k >= at && pattern.test(l)) >= 0;
        await touch('touchStart', x0, 520);
        for (let x = x0; x >= 5 && x <= 385 && !seen(); x += step) {
          await touch('touchMove', x, 520);
          await page.waitForTimeout(30);
        }
        await waitForLine(pattern, 10000, at);
        await touch('touchEnd');
      };
      await drag(300, -6, /control: gun/);
      await page.screenshot({ path: path.join(outDir, 'phone-play.png') });
      await drag(90, 6, /control: magnet/);
      console.log('phone 390x844: held drags hand over to the gun and back');
    }
    // Let the render scale settle, then measure.
    await page.waitForTimeout(2500);
    const { gaps } = await measureFrames(page, 90);
    const renderScale = await page.evaluate(() => window.railmagRenderScale());
    phoneFrames[scale] = median(gaps);
    phoneScales[scale] = renderScale;
    console.log(`phone 390x844 at device scale ${scale}: a frame every ${median(gaps).toFixed(1)} ms (median), ` +
                `drawn at render scale ${renderScale}`);
    const buzzes = await page.evaluate(() => window.railmagVibrations.length);
    if (scale === 1) {
      if (buzzes) fail(`with Vibration off the phone buzzed ${buzzes} times`);
      else console.log('phone 390x844: no buzz with Vibration off');
    }
    if (scale === 3) {
      if (!buzzes) fail('the phone never buzzed in play, with Vibration on');
      else console.log(`phone 390x844: ${buzzes} buzzes through the Vibration API`);
      // A tap in the middle takes away the slide hint where it shows (without a slide it is no
      // hand-over); then the pause button, top left inside the safe area.
      await tap(195, 600);
      from = lines.length;
      await tap(43, insets.top + 36);
      await waitForLine(/panel: PausePanel/, 10000, from);
      console.log('phone 390x844: pause ok');

      // The service worker has kept the build: with the network cut (and the server told to
      // answer nothing), a reload plays to Level 1 from the cache alone.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      const version = /railmag-[0-9a-f]+/.exec(await readFile(path.join(buildDir, 'sw.js'), 'utf8'))[0];
      const caches = await page.evaluate(() => caches.keys());
      if (JSON.stringify(caches) !== JSON.stringify([version])) fail(`the caches are ${caches}, not only ${version}`);
      else console.log(`web: the service worker keeps this build alone, in ${version}`);
      await context.setOffline(true);
      const servedBefore = served;
      lines.length = 0;
      await page.reload();
      await waitForLine(/scene loaded: Level 1/, 60000);
      if (served !== servedBefore) fail(`the offline reload asked the server for ${served - servedBefore} files`);
      else console.log('offline reload: Level 1');
    }
    if (game.errors().length) fail('the page reported errors:\n  ' + game.errors().join('\n  '));
    await context.close();
  }
  console.log(`phone 390x844 frame interval: ${phoneFrames[1].toFixed(1)} ms at device scale 1, ` +
              `${phoneFrames[3].toFixed(1)} ms at 3 (${(phoneFrames[3] / phoneFrames[1]).toFixed(2)}x)`);
  // Frame times on a shared machine wander; what must hold is that slow frames at scale 3 brought
  // the render scale down to where scale 1 draws.
  if (phoneFrames[3] > 1.5 * phoneFrames[1] && phoneScales[3] > phoneScales[1])
    fail(`at device scale 3 frames come over 1.5 times as far apart as at 1, and the render scale stayed at ${phoneScales[3]}`);

  // ---- A first visit over a 1.6 Mbit/s link.
  {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    const game = await openPage(context);
    const cdp = await context.newCDPSession(game.page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 100, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    const ms = await loadToStartPanel(game, url);
    console.log(`compressed download: ${(bytes / 1e6).toFixed(2)} MB to the start panel`);
    console.log(`start panel over 1.6 Mbit/s: ${(ms / 1000).toFixed(1)} s`);
    if (bytes > 1.2e6) fail('the first visit downloads more than 1.2 MB');
    await context.close();
  }

  // ---- With RAILMAG_WEB_SHOTS=DIR: each build's start panel on a 390 x 844 phone, for the README.
  if (process.env.RAILMAG_WEB_SHOTS) {
    const shots = process.env.RAILMAG_WEB_SHOTS;
    await mkdir(shots, { recursive: true });
    const contentModes = path.join(here, '../../content/modes');
    const builds = ['game', ...(await readdir(contentModes)).filter((n) => existsSync(path.join(contentModes, n, 'build.json'))).sort()];
    for (const build of builds) {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
      const game = await openPage(context);
      await loadToStartPanel(game, `${url}?build=${build}`);
      await game.page.waitForTimeout(1500);  // the panel's own tweens play out
      await game.page.screenshot({ path: path.join(shots, `phone-${build}.png`) });
      console.log(`web: ${path.join(shots, `phone-${build}.png`)}`);
      await context.close();
    }
  }
} catch (e) {
  fail(e.message);
} finally {
  await browser.close();
  server.kill();
  await rm(profile, { recursive: true, force: true });
}
console.log(`web: the browser test took ${((Date.now() - testStarted) / 1000).toFixed(0)} s`);
process.exit(failed ? 1 : 0);
