// What the browser tests share: the page folder served on 127.0.0.1 at a
// free port, Debian's Chromium started headless with a fresh profile, and a
// page of the game opened in its stepped mode (frames run when a test says
// so, with real browser input queued between them).
import { chromium } from "playwright-core";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";

export const source = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const pageDir = process.env.GLEAMHOLLOW_PAGE || join(source, "build/web/page");
export const nativeBinary = process.env.GLEAMHOLLOW_BINARY || join(source, "build/release/gleamhollow");

// This machine has no network: nothing of Chromium's own may reach out.
const quiet = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"];

// A browser with its own profile and the page's server; close() ends both.
export async function openBrowser() {
  const server = await serve(pageDir);
  const profile = await mkdtemp(join(tmpdir(), "gleamhollow-chromium-"));
  const args = [...quiet];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args,
    viewport: { width: 1280, height: 1000 }, hasTouch: true,
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    context, url,
    async close() {
      await context.close();
      await new Promise(done => server.close(done));
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// The game's page, ready, in stepped mode; page errors fail the test.
export async function openGame(browser, { page = null, stepped = true, viewport = null } = {}) {
  page = page || await browser.context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  await page.goto(browser.url + (stepped ? "?step" : ""));
  await page.waitForFunction(() => document.body.dataset.ready === "1", null, { timeout: 20000 });
  return new Game(page, errors);
}

const scriptKeys = { left: "ArrowLeft", right: "ArrowRight", up: "ArrowUp", down: "ArrowDown", space: "Space",
                     ctrl: "Control", escape: "Escape", enter: "Enter", pageup: "PageUp", pagedown: "PageDown" };

export class Game {
  constructor(page, errors) {
    this.page = page;
    this.errors = errors;
  }
  call(name, types = [], args = [], returns = "string") {
    return this.page.evaluate(([n, r, t, a]) => Module.ccall(n, r, t, a), [name, returns, types, args]);
  }
  async status() { return JSON.parse(await this.call("gleamhollow_status")); }
  async dump() { return JSON.parse(await this.call("gleamhollow_dump")); }
  async hash() { return this.call("gleamhollow_hash"); }
  async areas(kind) { return JSON.parse(await this.call("gleamhollow_areas", ["string"], [kind])); }
  // Frames run one after another in the page; input queued before goes to
  // the first of them.
  frames(count) {
    return this.page.evaluate(n => Module.ccall("gleamhollow_run_frames", "number", ["number"], [n], { async: true }),
                              count);
  }
  runUntil(frameGoal, stopOnTick, limit = 100000) {
    return this.page.evaluate(([f, t, l]) => Module.ccall("gleamhollow_run_until", "number",
                                                          ["number", "number", "number"], [f, t, l], { async: true }),
                              [frameGoal, stopOnTick ? 1 : 0, limit]);
  }
  // Runs frames until test(status) holds; fails after limit frames.
  async until(test, limit = 2000) {
    for (let i = 0; i <= limit; ++i) {
      const s = await this.status();
      if (test(s)) return s;
      await this.frames(1);
    }
    throw new Error("the game never got there: " + JSON.stringify(await this.status()));
  }
  // A scene pixel's place on the page (its centre).
  pagePoint(x, y) { return this.page.evaluate(([sx, sy]) => GH.pagePoint(sx, sy), [x, y]); }
  async tile(levelNo) {
    const tile = (await this.areas("o_jump_to_level")).find(t => t.level_no === levelNo);
    if (!tile) throw new Error(`no tile of level ${levelNo}`);
    return tile;
  }
  // Chromium hands pointer moves to the page with its next animation frame:
  // wait for it before a frame is to see them.
  delivered() {
    return this.page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
  }
  // Clicks a scene pixel with the mouse: pressed in one frame, let go in
  // the next, as the headless runner clicks a map's tile.
  async click(x, y) {
    const [px, py] = await this.pagePoint(x, y);
    await this.page.mouse.move(px, py);
    await this.delivered();
    await this.page.mouse.down();
    await this.frames(1);
    await this.page.mouse.up();
    await this.frames(1);
  }
  async key(event, name) {
    const key = scriptKeys[name] || (name.length === 1 ? (/\d/.test(name) ? "Digit" : "Key") + name.toUpperCase() : name);
    if (event === "key_down") await this.page.keyboard.down(key);
    else await this.page.keyboard.up(key);
  }
}

// The tick-relative events of an input script ("t K[+N] EVENT ARGS").
export function scriptEvents(text) {
  const events = [];
  for (const line of text.split("\n")) {
    const m = /^t\s+(\d+)(?:\+(\d+))?\s+(\S+)\s*(.*)$/.exec(line.trim());
    if (m) events.push({ tick: Number(m[1]), offset: Number(m[2] || 0), event: m[3], args: m[4].split(/\s+/) });
  }
  return events;
}

// Plays a script's events into the scene just entered, each in the frame
// the headless runner gives it (N frames after the frame that follows
// tick K), as real key presses; then runs until the scene is left.
export async function playScript(game, text) {
  const pending = scriptEvents(text);
  if (pending.some(e => !e.event.startsWith("key_"))) throw new Error("only key events are played here");
  const start = await game.status();
  const scene = start.scene_number;
  const firstFrame = new Map([[0, start.frame]]);  // tick -> the frame after it
  let lastTick = start.tick;
  while (pending.length) {
    const now = await game.status();
    if (now.scene_number !== scene) throw new Error(`left ${start.scene} with ${pending.length} events to go`);
    if (now.tick !== lastTick) {
      lastTick = now.tick;
      firstFrame.set(now.tick, now.frame);
    }
    const dueAt = e => firstFrame.has(e.tick) ? firstFrame.get(e.tick) + e.offset : Infinity;
    if (pending.some(e => dueAt(e) < now.frame)) throw new Error("an event's frame went by at " + now.frame);
    for (const e of pending.filter(e => dueAt(e) === now.frame)) await game.key(e.event, e.args[0]);
    for (let i = pending.length - 1; i >= 0; --i) if (dueAt(pending[i]) === now.frame) pending.splice(i, 1);
    await game.runUntil(Math.min(...pending.map(dueAt)), true);
  }
  if ((await game.status()).scene_number === scene) await game.runUntil(Infinity, false, 60 * 60 * 10);
  return game.status();
}
