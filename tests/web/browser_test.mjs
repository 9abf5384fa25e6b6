// The web build in a real browser: serves the built page on 127.0.0.1, opens it in headless
// Chromium through Playwright, waits for the loader and Level 1, taps the start area, sees play
// begin, reloads the page and finds the stored progress still there.
//   node browser_test.mjs BUILD_DIR OUT_DIR
// Needs playwright-core (NODE_PATH) and Debian's chromium on PATH (or RAILMAG_CHROMIUM).
import { createServer } from 'node:http';
import { readFile, readdir, stat, mkdir } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: browser_test.mjs BUILD_DIR OUT_DIR');
  process.exit(2);
}
await mkdir(outDir, { recursive: true });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };
const server = createServer(async (req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'railmag.html';
  const file = path.join(path.resolve(buildDir), path.normalize(name));
  if (!file.startsWith(path.resolve(buildDir))) { res.writeHead(403).end(); return; }
  try {
    const body = await readFile(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(body);
  } catch { res.writeHead(404).end(); }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/railmag.html`;

const executablePath = process.env.RAILMAG_CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath,
  args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
const fail = (why) => { console.error('FAIL: ' + why); failed = true; };
try {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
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
      await page.waitForTimeout(100);
    }
  };

  const loadStart = Date.now();
  await page.goto(url);
  await waitForLine(/scene loaded: Loader/, 120000);
  await waitForLine(/scene loaded: Level 1/, 60000);
  await waitForLine(/panel: StartPanel/, 60000);
  const startPanelMs = Date.now() - loadStart;
  console.log(`web: the start panel showed ${(startPanelMs / 1000).toFixed(1)} s after the page began to load`);
  await page.waitForTimeout(1500);

  // A tap on the start area, above the upgrade cards, where a player's thumb goes.
  const before = lines.length;
  await page.screenshot({ path: path.join(outDir, 'web-start.png') });
  await page.mouse.move(270, 440);
  await page.mouse.down();
  await page.waitForTimeout(150);
  await page.mouse.up();
  await waitForLine(/panel: GamePlayPanel/, 30000, before);
  console.log('web: the start tap began play');
  await waitForLine(/the store is kept in the browser/, 30000);
  // How long the game's own work takes per frame while playing, and how often frames come.
  const frames = await page.evaluate(() => window.railmagFrameTimes(180));
  const mean = (list) => list.reduce((a, b) => a + b, 0) / list.length;
  const gaps = frames.starts.slice(1).map((t, i) => t - frames.starts[i]);
  console.log(`web: ${frames.work.length} frames in play: ${mean(frames.work).toFixed(2)} ms of game work each ` +
              `(slowest ${Math.max(...frames.work).toFixed(1)} ms), one every ${mean(gaps).toFixed(1)} ms`);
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

  // The mode menu offers the main game first and every mode folder of the content, no more, no
  // less (each one a mode the game knows), and picking one plays it.
  const contentModes = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../content/modes');
  const folders = (await readdir(contentModes)).filter((n) => existsSync(path.join(contentModes, n, 'build.json'))).sort();
  const offered = await page.evaluate(() => [...document.querySelectorAll('#build option')].map((o) => o.value));
  if (JSON.stringify([offered[0], ...offered.slice(1).sort()]) !== JSON.stringify(['game', ...folders]))
    fail(`the mode menu offers ${JSON.stringify(offered)}, the content has ${JSON.stringify(['game', ...folders])}`);
  else console.log(`web: the mode menu offers ${offered.join(', ')}`);
  for (const [asked, plays] of [[folders[folders.length - 1], folders[folders.length - 1]], ['no_such_mode', 'game']]) {
    if (!asked) continue;
    lines.length = 0;
    await page.goto(`${url}?build=${asked}`);
    await waitForLine(/scene loaded: Loader/, 120000);
    await waitForLine(/scene loaded: /, 60000, lines.findIndex((l) => /scene loaded: Loader/.test(l)) + 1);
    const started = lines.map((l) => /railmag: build (\S+),/.exec(l)).find(Boolean);
    const chosen = await page.evaluate(() => document.getElementById('build').value);
    if (!started || started[1] !== plays) fail(`?build=${asked} started ${started ? started[1] : 'nothing'}, not ${plays}`);
    else if (chosen !== plays) fail(`?build=${asked} shows "${chosen}" in the menu, not "${plays}"`);
    else console.log(`web: ?build=${asked} plays ${plays}`);
  }
  const errors = lines.filter((l) => /page error|Uncaught|abort/i.test(l));
  if (errors.length) fail('the page reported errors:\n  ' + errors.join('\n  '));
} catch (e) {
  fail(e.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
