// Headless Chromium on a page served from this machine, driven through the DevTools protocol.
'use strict';
const CDP = require('chrome-remote-interface');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.json': 'application/json', '.data': 'application/octet-stream' };

// Serves `folder` on 127.0.0.1 at a free port; resolves to { server, url }.
function serve(folder) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1',
    () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

// Starts Chromium with a fresh profile; resolves to { client, close }.
async function launch(chromium = process.env.CHROMIUM || 'chromium') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tovendale-chromium-'));
  const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--autoplay-policy=no-user-gesture-required', '--window-size=1920,1080',
                 '--remote-debugging-port=0', `--user-data-dir=${profile}`, 'about:blank'];
  if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
  const child = spawn(chromium, flags, { stdio: ['ignore', 'ignore', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('chromium did not start: ' + text)), 30000);
    child.stderr.on('data', (d) => {
      text += d;
      const m = /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) { clearTimeout(timer); resolve(Number(m[1])); }
    });
    child.on('exit', (code) => reject(new Error(`chromium exited (${code}): ${text}`)));
  });
  const target = (await CDP.List({ host: '127.0.0.1', port })).find((t) => t.type === 'page');
  const client = await CDP({ host: '127.0.0.1', port, target });
  const close = async () => {
    await client.close().catch(() => {});
    child.kill();
    await new Promise((r) => child.once('exit', r));
    // Chromium's helper processes may still be writing into the profile for a moment.
    for (let attempt = 0; attempt < 20; ++attempt) {
      try {
        fs.rmSync(profile, { recursive: true, force: true });
        return;
      } catch (e) {
        await new Promise((r) => setTimeout(r, 250));
      }
    }
    console.warn(`could not remove the browser profile ${profile}`);
  };
  return { client, close };
}

module.exports = { serve, launch };
