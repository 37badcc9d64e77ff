// Plays the web page in headless Chromium as a child would, through real touch events: the
// privacy note, the play button, the town map, a loading screen, the washroom (a boy carried
// onto the toilet seat), back to the map and into the kitchen (the clock started), then
// reloads the page and checks that the progress won before is still counted. Every
// screenshot is compared with the native game's headless screenshot of the same taps.
//
//   node tests/web/play-test.js [--page build/web] [--native build/debug/tovendale] [--out DIR]
//
// Exit 0 when all checks pass; prints "N passed, N failed" at the end.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serve, launch } = require('./browser');
const { compare } = require('./compare');

const root = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const page = path.resolve(option('--page', path.join(root, 'build', 'web')));
const native = path.resolve(option('--native', process.env.TOVENDALE_BIN || path.join(root, 'build', 'debug', 'tovendale')));
const out = path.resolve(option('--out', fs.mkdtempSync(path.join(os.tmpdir(), 'tovendale-web-'))));
fs.mkdirSync(out, { recursive: true });

// Mean difference of 1/8-size pictures, as a fraction of full scale: the clouds, the
// bubbles and the greeting move a little between two runs that tap at the same game time.
const TOLERANCE = 0.03;

const results = [];
function check(name, fn) {
  try {
    fn();
    results.push([name, null]);
    console.log(`ok: ${name}`);
  } catch (e) {
    results.push([name, e]);
    console.log(`FAILED: ${name}: ${e.message}`);
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Game {
  constructor(client) { this.c = client; this.actions = []; }

  async evaluate(expression) {
    const r = await this.c.Runtime.evaluate({ expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  async probe(fn, arg) {
    const call = arg === undefined ? `Module.${fn}()` : `Module.ccall('${fn.slice(1)}', 'number', ['string'], [${JSON.stringify(arg)}])`;
    const text = await this.evaluate(`typeof Module != 'undefined' && Module.calledRun ? UTF8ToString(${call}) : 'null'`);
    return JSON.parse(text);
  }

  async state() { return (await this.probe('_tovendale_probe_scene')) || { scene: null, time: 0 }; }

  async waitFor(what, test, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const s = await this.state();
      if (test(s)) return s;
      if (Date.now() > until) throw new Error(`waited ${seconds} s for ${what}; the game is at ${JSON.stringify(s)}`);
      await sleep(20);
    }
  }

  // Waits for game second `t`, so the native replay taps at the same moment of the game.
  async at(t) { return (await this.waitFor(`game time ${t}`, (s) => s.time >= t)).time; }

  async where(name) {
    const p = await this.probe('_tovendale_probe_object', name);
    if (!p.found) throw new Error(`no active object '${name}' in ${(await this.state()).scene}`);
    return { x: Math.round(p.x), y: Math.round(p.y) };
  }

  async touch(type, points) {
    await this.c.Input.dispatchTouchEvent({ type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
  }

  async tap(t, name) {
    const time = await this.at(t);
    const p = await this.where(name);
    await this.touch('touchStart', [p]);
    await this.touch('touchEnd', []);
    this.actions.push(`at ${time.toFixed(3)} tap ${p.x} ${p.y}  # ${name}`);
  }

  async drag(t, fromName, toName, steps = 8) {
    const time = await this.at(t);
    const from = await this.where(fromName), to = await this.where(toName);
    await this.touch('touchStart', [from]);
    this.actions.push(`at ${time.toFixed(3)} press ${from.x} ${from.y}  # ${fromName}`);
    for (let i = 1; i <= steps; ++i) {
      const p = { x: Math.round(from.x + (to.x - from.x) * i / steps), y: Math.round(from.y + (to.y - from.y) * i / steps) };
      const now = await this.at(time + i * 0.05);
      await this.touch('touchMove', [p]);
      this.actions.push(`at ${now.toFixed(3)} move ${p.x} ${p.y}`);
    }
    const end = await this.at(time + (steps + 1) * 0.05);
    await this.touch('touchEnd', []);
    this.actions.push(`at ${end.toFixed(3)} release  # on ${toName}`);
  }

  async key(t, key, code) {
    const time = await this.at(t);
    for (const type of ['rawKeyDown', 'keyUp'])
      await this.c.Input.dispatchKeyEvent({ type, key, code, windowsVirtualKeyCode: 27 });
    this.actions.push(`at ${time.toFixed(3)} key escape`);
  }

  async screenshot(t, name) {
    const time = await this.at(t);
    const shot = await this.c.Page.captureScreenshot({ format: 'png' });
    fs.writeFileSync(path.join(out, `web-${name}.png`), Buffer.from(shot.data, 'base64'));
    this.actions.push(`at ${time.toFixed(3)} screenshot ${path.join(out, `native-${name}.png`)}`);
    return name;
  }
}

async function open(client, url) {
  await client.Page.navigate({ url });
  await client.Page.loadEventFired();
}

async function main() {
  const { server, url } = await serve(page);
  const { client, close } = await launch();
  const errors = [];
  try {
    await client.Page.enable();
    await client.Runtime.enable();
    client.Runtime.exceptionThrown((e) => errors.push(e.exceptionDetails.exception?.description || e.exceptionDetails.text));
    client.Runtime.consoleAPICalled((e) => {
      if (e.type === 'error') errors.push(e.args.map((a) => a.value ?? a.description).join(' '));
    });
    await client.Emulation.setDeviceMetricsOverride({ width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false });
    await client.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 5 });
    // A play-through never leaves this machine; the sandboxed setting logs instead.
    await client.Page.addScriptToEvaluateOnNewDocument({ source: "window.tovendaleArguments = ['--set', 'sandboxed=true'];" });

    const started = Date.now();
    await open(client, url);
    const game = new Game(client);
    await game.waitFor('the splash', (s) => s.scene === '0.Splash', 60);
    const firstFrameMs = Date.now() - started;
    const shots = [];
    await game.tap(1, 'Canvas/Title');
    await game.waitFor('the main menu', (s) => s.scene === '1.MainMenu');
    await game.tap(6, 'ServicesCanvas/GDPRPanel/Card/Accept');
    shots.push(await game.screenshot(7, 'menu'));
    await game.tap(7.5, 'Canvas/Play');
    await game.waitFor('the town map', (s) => s.scene === '2.Selection');
    shots.push(await game.screenshot(10, 'town-map'));
    await game.tap(10.5, 'Canvas/WashRoomCard');
    await game.waitFor('the loading screen', (s) => s.scene === '4.Loading');
    shots.push(await game.screenshot(16.5, 'loading'));
    await game.tap(17, 'Canvas/Screen/TapToContinue');
    await game.waitFor('the washroom', (s) => s.scene === '3.WashRoom');
    await game.tap(19, 'Canvas/Room/Cabin/DoorL');
    await game.drag(19.5, 'Canvas/Panel/Content/Boy', 'Canvas/Areas/ToiletSeat');
    shots.push(await game.screenshot(22, 'washroom'));
    const seat = await game.where('Canvas/Areas/ToiletSeat');
    const boy = await game.where('Boy');
    await game.key(22.5, 'Escape', 'Escape');
    await game.waitFor('the town map again', (s) => s.scene === '2.Selection');
    await game.tap(24.5, 'Canvas/KitchenCard');
    await game.waitFor('the kitchen loading screen', (s) => s.scene === 'Loading.Kitchen');
    await game.tap(31, 'Canvas/Screen/TapToContinue');
    await game.waitFor('the kitchen', (s) => s.scene === '7.Kitchen');
    await game.tap(33, 'Canvas/Room/Clock');
    shots.push(await game.screenshot(34, 'kitchen'));
    await game.at(35);
    const clockBefore = (await game.probe('_tovendale_probe_float', 'clock')).value;

    // The page goes away as a closed tab does; the next load must find the progress.
    await open(client, url);
    await game.waitFor('the splash after the reload', (s) => s.scene === '0.Splash', 60);
    const clockAfter = (await game.probe('_tovendale_probe_float', 'clock')).value;
    await game.waitFor('the main menu after the reload', (s) => s.scene === '1.MainMenu');
    const privacyAgain = await game.probe('_tovendale_probe_object', 'ServicesCanvas/GDPRPanel/Card/Accept');
    shots.push(await game.screenshot(6, 'menu-after-reload'));

    // Once loaded, the page plays with no network: the server is gone, the service worker answers.
    await game.evaluate('navigator.serviceWorker.ready.then(() => true)');
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
    await open(client, url);
    const offline = await game.waitFor('the splash without a server', (s) => s.scene === '0.Splash', 60).then(() => true, () => false);

    check('the first frame comes within 10 s of the page load', () =>
      assert.ok(firstFrameMs < 10000, `${firstFrameMs} ms`));
    check('the boy sits on the toilet seat', () =>
      assert.ok(Math.abs(boy.x - seat.x) < 150 && Math.abs(boy.y - seat.y) < 250, `boy ${JSON.stringify(boy)}, seat ${JSON.stringify(seat)}`));
    check('starting the kitchen clock counts for its achievement', () => assert.ok(clockBefore > 0, `clock ${clockBefore}`));
    check('the progress won before the reload is still counted after it', () =>
      assert.strictEqual(clockAfter, clockBefore));
    check('the accepted privacy note does not come back after the reload', () => assert.ok(!privacyAgain.found));
    check('the page plays again with its server gone', () => assert.ok(offline));
    check('no error in the page', () => assert.deepStrictEqual(errors, []));

    replayNatively(game.actions.filter((a) => !a.includes('menu-after-reload')));
    for (const name of shots.filter((n) => n !== 'menu-after-reload')) {
      check(`the ${name} looks as it does natively`, () => {
        const d = compare(path.join(out, `web-${name}.png`), path.join(out, `native-${name}.png`));
        assert.ok(d <= TOLERANCE, `mean difference ${d.toFixed(4)} > ${TOLERANCE}`);
      });
    }
  } catch (e) {
    // What the page itself said is most of the story of a page that stopped.
    if (errors.length) console.log(`the page said:\n  ${errors.join('\n  ')}`);
    throw e;
  } finally {
    await close();
    if (server.listening) server.close();
  }
}

// The same touches at the same game times, in the native game's headless script form.
function replayNatively(actions) {
  const script = path.join(out, 'native.script');
  fs.writeFileSync(script, actions.join('\n') + '\n');
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tovendale-native-'));
  try {
    execFileSync(native, ['--headless', '--seed', '1', '--data', data, '--script', script, '--set', 'sandboxed=true'],
                 { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

main()
  .catch((e) => results.push(['the play-through', e]) && console.log(`FAILED: ${e.stack}`))
  .finally(() => {
    const failed = results.filter(([, e]) => e).length;
    console.log(`screenshots in ${out}`);
    console.log(`${results.length - failed} passed, ${failed} failed`);
    process.exitCode = failed || results.length === 0 ? 1 : 0;
  });
