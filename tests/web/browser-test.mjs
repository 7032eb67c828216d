// The browser build in headless Chromium as a landscape phone (844 x 390, touch, motion
// sensors): the page loads, frames run, the picture shows the field, a flick and a tilt reach
// the game's input, sound runs after the first touch, a held-upright phone gets the rotate
// cover, and a saved value is there after a reload. Prints the download size and the frame
// time; the screenshots go to build/web-test/.
//
//   node tests/web/browser-test.mjs [--browser PATH] [--root build/web]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, promises as fs, readFileSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { resolveUnder, startServer } from '../../scripts/web/serve.mjs';
import { Browser } from './cdp.mjs';
import { decodePng } from './png.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
};
const root = path.resolve(option('--root', path.join(repo, 'build/web')));
const outDir = path.join(repo, 'build/web-test');
const browserPath = option('--browser', process.env.CHROMIUM || 'chromium');

const PHONE = { width: 844, height: 390 };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const results = [];
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}

// Sizes the phone downloads: every file of the page, compressed as a server would.
function downloadSize() {
  let raw = 0, gzip = 0;
  const lines = [];
  for (const name of readdirSorted(root)) {
    const bytes = readFileSync(path.join(root, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    lines.push(`  ${name}: ${kb(bytes.length)} (${kb(packed)} gzip)`);
  }
  return { raw, gzip, lines };
}
function readdirSorted(dir) {
  return execFileSync('ls', ['-1', dir], { encoding: 'utf8' }).split('\n').filter(Boolean);
}
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;

// The page's sound stretch (WebPlatform.js), run here in Node: every pulled frame is played
// once, in order, at the mixer's rate and at a faster context's.
function checkAudioStretch() {
  const library = {};
  const sandbox = { mergeInto: (lib, entries) => Object.assign(lib, entries), LibraryManager: { library } };
  new Function('mergeInto', 'LibraryManager', readFileSync(path.join(repo, 'engine/backends/web/WebPlatform.js'), 'utf8'))(
    sandbox.mergeInto, sandbox.LibraryManager);
  const stretch = library.$webAudioStretch, pullCount = library.$webAudioPullCount;
  for (const [rate, contextRate] of [[44100, 44100], [44100, 48000], [44100, 32000]]) {
    const step = rate / contextRate;
    const state = { carry: 0, history: [0, 0, 0, 0] };
    let next = 0, worst = 0, played = 0;  // the pulled signal is a ramp: left = n, right = -n
    for (let block = 0; block < 20; ++block) {
      const frames = 2048, count = pullCount(state, frames, step);
      const samples = new Float32Array(count * 2);
      for (let i = 0; i < count; ++i, ++next) [samples[2 * i], samples[2 * i + 1]] = [next, -next];
      const left = new Float32Array(frames), right = new Float32Array(frames);
      stretch(state, samples, 0, count, step, left, right);
      for (let i = 0; i < frames; ++i, ++played) {
        const want = Math.max(0, played * step - 2);  // two frames behind, as the history holds
        if (played * step >= 2) worst = Math.max(worst, Math.abs(left[i] - want), Math.abs(right[i] + want));
      }
    }
    if (!check(`the sound stretch at ${contextRate} Hz plays the mixer's frames in order`, worst < 1e-2 &&
      Math.abs(next - played * step) <= 1, `worst error ${worst.toFixed(4)}, ${next} pulled for ${played} played`)) return;
  }
}

async function main() {
  checkAudioStretch();
  await fs.access(path.join(root, 'sixman.wasm'));
  const outside = ['/../Makefile', '/%2e%2e/Makefile', '/..%2f..%2fetc/passwd', '/a/../../x', '/%00', '/%zz'];
  check('the server serves nothing outside its folder', outside.every((u) => {
    const f = resolveUnder(root, u);
    return f === null || f.startsWith(root + path.sep);
  }) && resolveUnder(root, '/') === path.join(root, 'index.html'));
  mkdirSync(outDir, { recursive: true });
  const server = await startServer({ root, host: '127.0.0.1', port: 0 });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(path.join(os.tmpdir(), 'sixman-chromium-'));
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    `--user-data-dir=${profile}`,
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-extensions',
    '--disable-background-networking',
    '--disable-component-update',
    // A tab the browser thinks is behind another gets few animation frames, and the game's
    // loop runs on them; a busy machine makes that race likely.
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
    `--window-size=${PHONE.width},${PHONE.height}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = Browser.launch(browserPath, args);
  const deadline = setTimeout(() => {
    console.log('FAIL the browser test took longer than 240 s');
    browser.child.kill('SIGKILL');
    process.exit(1);
  }, 240000);
  try {
    await run(browser, url);
  } finally {
    clearTimeout(deadline);
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// A tab emulating the phone, its sensors present or not; with helpers to drive it.
async function openPhone(browser, { sensors }) {
  const page = await browser.newPage();
  const consoleLines = [];
  browser.listeners.add((m) => {
    if (m.sessionId !== page.sessionId) return;
    if (m.method === 'Runtime.consoleAPICalled')
      consoleLines.push(m.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    if (m.method === 'Runtime.exceptionThrown') consoleLines.push('exception: ' + m.params.exceptionDetails.text);
  });
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  // The tab in front, focused, as the phone's one page is: a tab in the background gets no
  // animation frames.
  await page.send('Page.bringToFront');
  await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  const landscape = {
    width: PHONE.width, height: PHONE.height, deviceScaleFactor: 1, mobile: true,
    screenOrientation: { type: 'landscapePrimary', angle: 90 },
  };
  await page.send('Emulation.setDeviceMetricsOverride', landscape);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('Emulation.setEmulatedMedia', {
    features: [{ name: 'pointer', value: 'coarse' }, { name: 'hover', value: 'none' }],
  });
  // The motion sensors are set before the page loads, as a phone has them from the start.
  for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope'])
    await page.send('Emulation.setSensorOverrideEnabled', { enabled: true, type, metadata: { available: sensors } });
  const setAccelerometer = (x, y, z) =>
    page.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz: { x, y, z } } });
  if (sensors) {
    await setAccelerometer(0, 0, 9.81);
    for (const type of ['linear-acceleration', 'gyroscope'])
      await page.send('Emulation.setSensorOverrideReadings', { type, reading: { xyz: { x: 0, y: 0, z: 0 } } });
  }

  const evaluate = async (expression) => {
    const r = await page.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  };
  const report = async () => JSON.parse(await evaluate("Module.ccall ? Module.ccall('sixman_web_report', 'string') : '{}'"));
  const waitFor = async (test, timeoutMs) => {
    const end = Date.now() + timeoutMs;
    let last;
    while (Date.now() < end) {
      last = await test().catch(() => undefined);
      if (last) return last;
      await sleep(50);
    }
    return last;
  };
  const startShown = () => evaluate("!!(window.Module && Module.ccall) && !document.getElementById('start').classList.contains('hidden')");
  const screenshot = async (name) => {
    const shot = await page.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(shot.data, 'base64');
    writeFileSync(path.join(outDir, name), png);
    return png;
  };
  const touch = (type, points) => page.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
  const centreOf = (selector) => evaluate(
    `(() => { const r = document.querySelector('${selector}').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
  const tap = async (selector) => {
    await touch('touchStart', [await centreOf(selector)]);
    await sleep(60);
    await touch('touchEnd', []);
  };
  return { page, consoleLines, landscape, setAccelerometer, evaluate, report, waitFor, startShown, screenshot, touch,
    centreOf, tap };
}

async function run(browser, url) {
  const { page, consoleLines, landscape, setAccelerometer, evaluate, report, waitFor, startShown, screenshot, touch,
    centreOf, tap } = await openPhone(browser, { sensors: true });
  const loadStart = Date.now();
  await page.send('Page.navigate', { url });
  const loaded = await waitFor(startShown, 60000);
  if (!check('the page loads and shows "Tap to start"', loaded, `${Date.now() - loadStart} ms`)) {
    console.log(consoleLines.slice(-20).join('\n'));
    return;
  }

  await screenshot('start.png');
  const first = await report();
  await sleep(1000);
  const second = await report();
  check('frames run', second.frames > first.frames + 10, `${second.frames - first.frames} frames in 1 s`);
  check('the canvas is drawn at the phone\'s size', second.width === PHONE.width && second.height === PHONE.height,
    `${second.width} x ${second.height}`);
  check('no sound before the first touch', second.audioRunning === false);

  await tap('#start-button');
  const started = await waitFor(() => evaluate("document.getElementById('start').classList.contains('hidden')"), 5000);
  check('the tap starts the game', started);
  const sound = await waitFor(async () => (await report()).audioRunning, 5000);
  check('the audio context runs after the first touch', sound);

  // The picture: a first launch opens the team choice with its welcome dialog, a dark blue
  // panel in the middle over the stadium, whose grass shows along the bottom.
  const image = decodePng(await screenshot('phone.png'));
  const share = (x0, x1, y0, y1, test) => {
    let hits = 0, counted = 0;
    for (let y = Math.floor(image.height * y0); y < Math.floor(image.height * y1); y += 2)
      for (let x = Math.floor(image.width * x0); x < Math.floor(image.width * x1); x += 2) {
        const o = (y * image.width + x) * 4;
        ++counted;
        if (test(image.rgba[o], image.rgba[o + 1], image.rgba[o + 2])) ++hits;
      }
    return counted ? hits / counted : 0;
  };
  // (Dimmed by the dialog.)
  const grass = share(0.45, 0.95, 0.88, 0.98, (r, g, b) => g > 30 && g > r * 1.3 && g > b * 1.3);
  const panel = share(0.3, 0.7, 0.45, 0.55, (r, g, b) => b > r && b < 120);
  check('the picture shows the team choice over the stadium', grass > 0.5 && panel > 0.5,
    `${Math.round(100 * grass)}% of the bottom is grass, ${Math.round(100 * panel)}% of the middle the dialog (build/web-test/phone.png)`);

  // A flick up the screen, as a thumb throws a pass.
  const before = await report();
  const from = [PHONE.width / 2, PHONE.height * 0.8];
  await touch('touchStart', [from]);
  await sleep(50);
  for (let i = 1; i <= 6; ++i) {
    await touch('touchMove', [[from[0] + i * 2, from[1] - i * 30]]);
    await sleep(20);
  }
  await touch('touchEnd', []);
  const flicked = await waitFor(async () => {
    const r = await report();
    return r.flicks > before.flicks ? r : null;
  }, 3000);
  check('a touch flick reaches the game\'s input as a flick up', flicked && flicked.lastFlick === 'UP' &&
    flicked.touchesBegan > before.touchesBegan && flicked.touchDevice,
    flicked ? `${flicked.lastFlick}, ${flicked.touchesBegan - before.touchesBegan} touch` : 'no flick');

  // A tilt: the phone in landscape (screen turned 90°), its right edge dipped. In the device's
  // axes the reading includes gravity (+9.81 up the screen's normal when flat).
  const g = 9.80665;
  const want = [0.5, -0.3, -Math.sqrt(1 - 0.25 - 0.09)];  // gravity in the screen's axes
  // Screen axes from device axes at 90°: x = -dy, y = dx; gravity is minus the reading.
  await setAccelerometer(-want[1] * g, want[0] * g, -want[2] * g);
  const tilted = await waitFor(async () => {
    const r = await report();
    const a = r.acceleration || [];
    return a.length === 3 && want.every((v, i) => Math.abs(a[i] - v) < 0.02) ? r : null;
  }, 3000);
  const seen = tilted || (await report());
  check('a tilt reaches the game\'s input along the landscape screen\'s axes', !!tilted && seen.tilt === 'present',
    `acceleration ${JSON.stringify(seen.acceleration)}, wanted ${JSON.stringify(want.map((v) => +v.toFixed(3)))}, sensor ${seen.tilt}`);

  // Frame time on the emulated phone.
  await sleep(3000);
  const timing = await report();
  console.log(`frame time: ${timing.frameMs.toFixed(1)} ms between frames (${(1000 / timing.frameMs).toFixed(0)} fps),` +
    ` ${timing.workMs.toFixed(1)} ms of work in each, ${timing.drawCalls} draw calls, at ${timing.width} x ${timing.height}`);

  // Held upright, the page covers the game and asks to turn the phone.
  await page.send('Emulation.setDeviceMetricsOverride', {
    width: PHONE.height, height: PHONE.width, deviceScaleFactor: 1, mobile: true,
    screenOrientation: { type: 'portraitPrimary', angle: 0 },
  });
  const upright = await waitFor(() => evaluate("document.body.classList.contains('upright')"), 3000);
  if (upright) await screenshot('upright.png');
  await page.send('Emulation.setDeviceMetricsOverride', landscape);
  const back = await waitFor(() => evaluate("!document.body.classList.contains('upright')"), 3000);
  const resized = await waitFor(async () => {
    const r = await report();
    return r.width === PHONE.width && r.height === PHONE.height ? r : null;
  }, 3000);
  check('an upright phone is asked to turn, and the cover goes when it does', upright && back && !!resized);

  // Another tab in front: the game is told it is paused and falls silent; back, it plays on.
  const setHidden = (hidden) => evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}' });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  await setHidden(true);
  const hidden = await waitFor(async () => {
    const r = await report();
    return r.paused && !r.audioRunning ? r : null;
  }, 3000);
  await setHidden(false);
  const shown = await waitFor(async () => {
    const r = await report();
    return !r.paused && r.audioRunning ? r : null;
  }, 3000);
  check('a hidden page pauses the game and its sound, and showing it again resumes both', !!hidden && !!shown);

  // A value saved before a reload is there after it.
  const value = 1000 + Math.floor(Math.random() * 9000);
  const syncsBefore = (await report()).storageSyncs;
  const stored = await evaluate(`Module.ccall('sixman_web_store_check', 'number', ['number'], [${value}])`);
  const synced = await waitFor(async () => (await report()).storageSyncs > syncsBefore, 5000);
  await page.send('Page.reload', {});
  const reloaded = await waitFor(async () => (await startShown()) && (await report()).frames > 0, 60000);
  const readBack = reloaded ? await evaluate("Module.ccall('sixman_web_read_check', 'number')") : null;
  check('a value saved before a reload is there after it', stored === 1 && !!synced && readBack === value,
    `stored ${value}, read back ${readBack}`);

  const errors = consoleLines.filter((l) => /error|exception|abort/i.test(l));
  check('the console shows no errors', errors.length === 0, errors.slice(0, 5).join(' | '));
  await browser.closePage(page);
  // The showcase, which has no menu to go back to, so the back key ends it.
  await runWithoutSensors(browser, `${url}?showcase`);
}

// A phone without a tilt sensor: after the tap the page offers steering pads, and they steer.
async function runWithoutSensors(browser, url) {
  const { page, report, waitFor, startShown, screenshot, touch, centreOf, tap, evaluate } =
    await openPhone(browser, { sensors: false });
  await page.send('Page.navigate', { url });
  await page.send('Page.bringToFront');
  if (!(await waitFor(startShown, 60000))) {
    check('without a tilt sensor the page loads', false);
    return;
  }
  await tap('#start-button');
  // The pads and the game's own word that the sensor is missing, both: the page and the game
  // learn it at different moments, and the game's first frames can be slow on a busy machine.
  const padsShown = () => evaluate("!document.getElementById('steer').classList.contains('hidden')");
  const pads = await waitFor(async () => (await padsShown()) && (await report()).tilt === 'missing', 30000);
  const after = await report();
  const missing = after.tilt;
  if (pads) await screenshot('no-tilt.png');
  const pageState = await evaluate("[document.visibilityState, document.hasFocus(), !!document.fullscreenElement].join(' ')")
    .catch(() => '?');
  check('without a tilt sensor the page offers steering pads', pads && missing === 'missing',
    `sensor ${missing}, ${after.frames} frames, page ${pageState}`);
  await touch('touchStart', [await centreOf('#steer button[data-steer="-1"]')]);
  const left = await waitFor(async () => (await report()).horizontal === -1, 10000);
  await touch('touchEnd', []);
  const released = await waitFor(async () => (await report()).horizontal === 0, 10000);
  check('the left pad steers left while held', !!left && !!released);

  // The phone's back key is the browser's back: the game hears Escape, and the showcase,
  // which has no menu to go back to, ends.
  await evaluate('history.back()');
  const ended = await waitFor(() => evaluate("!document.getElementById('ended').classList.contains('hidden')"), 3000);
  check('the back key reaches the game (the showcase ends on it)', ended);
  await browser.closePage(page);
}

main()
  .catch((e) => check('the browser test ran to its end', false, e.stack || String(e)))
  .finally(() => {
    const size = downloadSize();
    console.log(`download: ${kb(size.raw)}, ${kb(size.gzip)} gzip\n${size.lines.join('\n')}`);
    const failed = results.filter((r) => !r.ok).length;
    console.log(`web: ${results.length - failed} passed, ${failed} failed`);
    process.exitCode = failed ? 1 : 0;
  });
