// Serves build/web as static files:
//   node scripts/web/serve.mjs [--host H] [--port P] [--root DIR] [--tls DIR]
// With --tls, over https with DIR/key.pem and DIR/cert.pem: phones hand out their motion
// sensors only to secure pages. Only files under the root are served; the browser test starts
// the same server on a free port.
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.ico': 'image/x-icon',
};

// The file under `root` that `urlPath` names, or null when it would lie outside it.
export function resolveUnder(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const rel = decoded.endsWith('/') ? decoded + 'index.html' : decoded;
  const full = path.resolve(root, '.' + path.posix.normalize('/' + rel));
  const base = path.resolve(root);
  return full === base || full.startsWith(base + path.sep) ? full : null;
}

export function startServer({ root, host = '127.0.0.1', port = 8080, tls = null }) {
  const handler = async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = resolveUnder(root, req.url || '/');
    let stat = null;
    if (file) stat = await fs.stat(file).catch(() => null);
    if (!file || !stat || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
      // A rebuilt game is picked up on reload.
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    createReadStream(file).pipe(res);
  };
  const server = tls ? https.createServer(tls, handler) : http.createServer(handler);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const root = path.resolve(option('--root', path.join(here, '../../build/web')));
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  try {
    await fs.access(path.join(root, 'index.html'));
  } catch {
    console.error(`serve: ${root} has no index.html (run make web first)`);
    process.exit(1);
  }
  const tlsDir = option('--tls', '');
  let tls = null;
  if (tlsDir) {
    try {
      tls = { key: await fs.readFile(path.join(tlsDir, 'key.pem')), cert: await fs.readFile(path.join(tlsDir, 'cert.pem')) };
    } catch (e) {
      console.error(`serve: no key.pem and cert.pem in ${tlsDir}: ${e.message}`);
      process.exit(1);
    }
  }
  const server = await startServer({ root, host, port, tls }).catch((e) => {
    console.error(`serve: cannot listen on ${host}:${port}: ${e.message}`);
    process.exit(1);
  });
  const shown = host === '0.0.0.0' ? '<this computer\'s address>' : host;
  const scheme = tls ? 'https' : 'http';
  console.log(`Serving ${root} at ${scheme}://${shown}:${server.address().port}/ (Ctrl-C stops)`);
}
