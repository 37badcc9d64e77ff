// The web page's budgets, measured in headless Chromium on this machine:
//   - the download: every file of build/web compressed (gzip -9, as a server sends it), at most 15 MB;
//   - the first frame: from the start of the page's load to the game's first frame, at most 3 s;
//   - the busiest place (the play scene with the most objects): 60 frames a second, and no
//     task of the page longer than 50 ms while it plays.
//
//   node bench/web/page-bench.js [--page build/web] [--seconds 10]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, launch } = require('../../tests/web/browser');

const root = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const page = path.resolve(option('--page', path.join(root, 'build', 'web')));
const seconds = Number(option('--seconds', 10));
const BUDGET = { downloadMB: 15, firstFrameMs: 3000, framesPerSecond: 60, longTaskMs: 50 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function downloadBytes() {
  let total = 0;
  for (const f of fs.readdirSync(page)) total += zlib.gzipSync(fs.readFileSync(path.join(page, f)), { level: 9 }).length;
  return total;
}

async function probe(client) {
  const r = await client.Runtime.evaluate({
    expression: "typeof Module != 'undefined' && Module.calledRun ? UTF8ToString(Module._tovendale_probe_scene()) : 'null'",
    returnByValue: true });
  return JSON.parse(r.result.value) || { scene: null, frames: 0 };
}

// Loads the page with the game's command line `argv`; resolves when the first frame is drawn,
// to the milliseconds since the navigation started (the page's own clock).
async function load(client, url, argv) {
  await client.Page.addScriptToEvaluateOnNewDocument({ source: `window.tovendaleArguments = ${JSON.stringify(argv)};` });
  await client.Page.navigate({ url });
  for (const until = Date.now() + 60000; Date.now() < until; await sleep(5)) {
    const r = await client.Runtime.evaluate({
      expression: "(typeof Module != 'undefined' && Module.calledRun && Module._tovendale_probe_scene && " +
                  "JSON.parse(UTF8ToString(Module._tovendale_probe_scene())).frames > 0) ? performance.now() : -1",
      returnByValue: true });
    if (r.result.value >= 0) return r.result.value;
  }
  throw new Error('the game drew no frame within 60 s');
}

async function playScenes(client, url) {
  const list = JSON.parse(fs.readFileSync(path.join(root, 'content', 'scenes', 'index.json')));
  const counts = [];
  for (const scene of list) {
    if (/Splash|MainMenu|Selection|Loading/.test(scene)) continue;
    await load(client, url, ['--set', 'sandboxed=true', '--scene', scene]);
    await sleep(500);
    counts.push([scene, (await probe(client)).objects]);
  }
  counts.sort((a, b) => b[1] - a[1]);
  return counts;
}

// Frames and long tasks over `seconds` of play, measured inside the page.
async function measure(client) {
  const expression = `new Promise((done) => {
    const tasks = [];
    const watcher = new PerformanceObserver((list) => list.getEntries().forEach((e) => tasks.push(e.duration)));
    watcher.observe({ type: 'longtask', buffered: false });
    let frames = 0;
    const start = performance.now();
    const tick = () => {
      frames++;
      if (performance.now() - start < ${seconds * 1000}) requestAnimationFrame(tick);
      else { watcher.disconnect(); done({ frames, ms: performance.now() - start, tasks }); }
    };
    requestAnimationFrame(tick);
  })`;
  const before = await probe(client);
  const r = await client.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true });
  const after = await probe(client);
  const m = r.result.value;
  return { gameFps: (after.frames - before.frames) / (m.ms / 1000), pageFps: m.frames / (m.ms / 1000),
           longTasks: m.tasks.length, longestTaskMs: m.tasks.length ? Math.max(...m.tasks) : 0 };
}

async function main() {
  const { server, url } = await serve(page);
  const { client, close } = await launch();
  try {
    await client.Page.enable();
    await client.Runtime.enable();
    await client.Emulation.setDeviceMetricsOverride({ width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false });
    const bytes = downloadBytes();
    const firstFrameMs = await load(client, url, ['--set', 'sandboxed=true']);
    const counts = await playScenes(client, url);
    const [busiest, objects] = counts[0];
    await load(client, url, ['--set', 'sandboxed=true', '--scene', busiest]);
    await sleep(1000);
    const play = await measure(client);
    const rows = [
      ['download (gzip -9)', `${(bytes / 1e6).toFixed(2)} MB`, `<= ${BUDGET.downloadMB} MB`, bytes <= BUDGET.downloadMB * 1e6],
      ['first frame after load', `${firstFrameMs.toFixed(0)} ms`, `<= ${BUDGET.firstFrameMs} ms`, firstFrameMs <= BUDGET.firstFrameMs],
      [`game frames/s in ${busiest} (${objects} objects)`, play.gameFps.toFixed(1), `>= ${BUDGET.framesPerSecond * 0.95}`,
       play.gameFps >= BUDGET.framesPerSecond * 0.95],
      ['long tasks (> 50 ms)', `${play.longTasks}, longest ${play.longestTaskMs.toFixed(0)} ms`, '0', play.longTasks === 0],
    ];
    for (const [what, value, budget, ok] of rows) console.log(`${ok ? 'met   ' : 'MISSED'}  ${what.padEnd(46)} ${value.padStart(22)}   budget ${budget}`);
    console.log(JSON.stringify({ bytes, firstFrameMs, busiest, objects, ...play, scenes: counts }));
  } finally {
    await close();
    server.close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
