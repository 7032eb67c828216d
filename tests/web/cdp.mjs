// A Chrome DevTools Protocol client over --remote-debugging-pipe: the browser reads commands
// on its fd 3 and writes answers and events on its fd 4, each message JSON ended by a NUL.
import { spawn } from 'node:child_process';

export class Browser {
  static launch(executable, args) {
    const child = spawn(executable, [...args, '--remote-debugging-pipe'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
    });
    return new Browser(child);
  }

  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = new Set();
    this.stderr = '';
    this.closed = false;
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        const text = buffered.slice(0, end);
        buffered = buffered.slice(end + 1);
        this.receive(JSON.parse(text));
      }
    });
    child.stderr.on('data', (chunk) => {
      // Kept short: only the tail matters when the browser fails to start.
      this.stderr = (this.stderr + chunk.toString('utf8')).slice(-8000);
    });
    child.on('exit', () => {
      this.closed = true;
      for (const { reject } of this.waiting.values()) reject(new Error('the browser exited\n' + this.stderr));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const w = this.waiting.get(message.id);
      if (!w) return;
      this.waiting.delete(message.id);
      if (message.error) w.reject(new Error(`${w.method}: ${message.error.message}`));
      else w.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(new Error('the browser has exited'));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // The next event `method` (of `sessionId`) for which `accept` holds.
  waitForEvent(method, sessionId, timeoutMs, accept = () => true) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.listeners.delete(listener);
        reject(new Error(`no ${method} within ${timeoutMs} ms`));
      }, timeoutMs);
      const listener = (m) => {
        if (m.method !== method || (sessionId && m.sessionId !== sessionId) || !accept(m.params)) return;
        clearTimeout(timer);
        this.listeners.delete(listener);
        resolve(m.params);
      };
      this.listeners.add(listener);
    });
  }

  // A page in a new tab, attached so that its commands go through `page.send`.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return {
      sessionId,
      targetId,
      send: (method, params) => this.send(method, params, sessionId),
      waitForEvent: (method, timeoutMs, accept) => this.waitForEvent(method, sessionId, timeoutMs, accept),
    };
  }

  // Closes a tab and waits until it is gone, so that the next tab is the one in front: a tab
  // still closing can take the front back, and a tab behind it gets few animation frames.
  async closePage(page, timeoutMs = 5000) {
    await this.send('Target.closeTarget', { targetId: page.targetId }).catch(() => {});
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      const { targetInfos } = await this.send('Target.getTargets');
      if (!targetInfos.some((t) => t.targetId === page.targetId)) return;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async close() {
    if (this.closed) return;
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
  }
}
