// The web build played in headless Chromium through the page's own input:
// real key presses, mouse clicks and touches reach the game through the
// browser. Each test has a browser of its own (its own profile, so its own
// IndexedDB) and the page's server on a free port.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { nativeBinary, openBrowser, openGame, playScript, source } from "./page.mjs";

const run = promisify(execFile);

async function withGame(body, options) {
  const browser = await openBrowser();
  try {
    const game = await openGame(browser, options);
    await body(game, browser);
    assert.deepEqual(game.errors, [], "the page raised errors");
  } finally {
    await browser.close();
  }
}

const onMap = s => s.scene === "Overworld1" && !s.pending && s.scene_frame >= 1;

// Opens the level of a tile of the first map with a click, as a player does.
async function openLevel(game, levelNo, scene) {
  await game.until(onMap);
  const tile = await game.tile(levelNo);
  await game.click(Math.floor(tile.x + tile.w / 2), Math.floor(tile.y + tile.h / 2));
  return game.until(s => s.scene === scene && !s.pending);
}

function playerCell(dump) {
  const p = dump.cells.find(c => c.kind === "o_player");
  return p && [p.col, p.row];
}

test("the page boots by itself to the first level map, scaled to the window by a whole factor", () =>
  withGame(async game => {
    await game.page.waitForFunction(() => {
      const s = JSON.parse(Module.ccall("gleamhollow_status", "string", [], []));
      return s.scene === "Overworld1" && s.scene_frame > 30;
    }, null, { timeout: 20000 });
    const s = await game.status();
    assert.equal(s.stars_total, 0);
    assert.equal((await game.areas("o_jump_to_level")).length, 18);
    // 1280 x 1000 holds the scene with its bar (640 x 520) once: at 1, centred.
    const r = await game.page.evaluate(() => {
      const b = GH.canvas.getBoundingClientRect();
      return { factor: b.width / GH.canvas.width, left: b.left, right: innerWidth - b.right };
    });
    assert.equal(r.factor, 1);
    assert.equal(r.left, r.right);

    // The first key lets the page sound: the map's music, made in the
    // worker, plays through the game's mixer.
    await game.page.keyboard.press("Shift");
    await game.page.waitForFunction(() => GH.sound.played.heard > 5, null, { timeout: 20000 });
    assert.ok((await game.page.evaluate(() => GH.sound.played.themes)).includes("map"));
  }, { stepped: false }));

test("a click on the tile of level 0 opens level 3, and Escape there opens the pause menu", () =>
  withGame(async game => {
    const s = await openLevel(game, 0, "dirt_and_emeralds");
    assert.equal(s.scene_number, 3);
    await game.frames(5);
    await game.page.keyboard.press("Escape");
    await game.frames(2);
    const paused = await game.status();
    assert.equal(paused.menu, "pause");
    assert.equal(paused.paused, true);
    const frozen = (await game.dump()).globals.level_time;
    await game.frames(120);
    assert.equal((await game.dump()).globals.level_time, frozen, "the clock ran under the menu");
    await game.page.keyboard.press("Escape");
    await game.frames(2);
    assert.equal((await game.status()).menu, "closed");
  }));

test("a shipped solution played as key presses leaves through the exit in the desktop's state, " +
     "and the map keeps its stars across a reload, in a file the desktop game reads alike", () =>
  withGame(async (game, browser) => {
    const solution = join(source, "levels/solutions/dirt_and_emeralds.all.input");
    await openLevel(game, 0, "dirt_and_emeralds");
    const left = await playScript(game, await readFile(solution, "utf8"));
    assert.equal(left.scene, "Overworld1");
    const webHash = await game.hash();

    const data = await mkdtemp(join(tmpdir(), "gleamhollow-native-"));
    try {
      const { stdout } = await run(nativeBinary, ["--headless", "--via-map", "--scene", "dirt_and_emeralds",
                                                  "--input", solution, "--data-dir", data, "--hash"],
                                   { env: { ...process.env, SDL_AUDIODRIVER: "dummy" } });
      assert.equal(webHash, /hash (\w+)/.exec(stdout)[1]);
    } finally {
      await rm(data, { recursive: true, force: true });
    }

    await game.frames(3);
    assert.equal((await game.tile(0)).stars, 3);
    assert.equal((await game.status()).stars_total, 3);
    await game.page.evaluate(() => GH.storage.settled());

    // The progress file the page stored is the desktop's format: the
    // desktop game reads the same stars from it.
    const stored = await game.page.evaluate(() => Array.from(Module.FS.readFile("/data/Overworld1.lvlmap")));
    const desktop = await mkdtemp(join(tmpdir(), "gleamhollow-native-"));
    try {
      await writeFile(join(desktop, "Overworld1.lvlmap"), Buffer.from(stored));
      const { stdout } = await run(nativeBinary, ["--headless", "--scene", "Overworld1", "--frames", "3",
                                                  "--data-dir", desktop, "--dump", "-"],
                                   { env: { ...process.env, SDL_AUDIODRIVER: "dummy" }, maxBuffer: 1 << 26 });
      const state = JSON.parse(stdout.trim().split("\n").pop());
      assert.deepEqual(state.messages, []);
      assert.equal(state.globals.level_stars_total, 3);
      assert.equal(state.objects.find(o => o.kind === "o_jump_to_level" && o.level_no === 0).stars, 3);
    } finally {
      await rm(desktop, { recursive: true, force: true });
    }
    await game.page.reload();
    const again = await openGame(browser, { page: game.page });
    await again.until(onMap);
    assert.equal((await again.tile(0)).stars, 3);
    assert.equal((await again.status()).stars_total, 3);
  }));

test("on a phone's touch screen a level has the touch controls, and a swipe lays a path the player walks", () =>
  withGame(async game => {
    // The scene shrinks to the phone's width.
    const width = await game.page.evaluate(() => GH.canvas.getBoundingClientRect().width);
    assert.equal(Math.round(width), 390);
    // The tile is tapped, as on a phone: from then on the page is a touch system.
    await game.until(onMap);
    const tile = await game.tile(0);
    const [tx, ty] = await game.pagePoint(Math.floor(tile.x + tile.w / 2), Math.floor(tile.y + tile.h / 2));
    await game.page.touchscreen.tap(tx, ty);
    await game.frames(1);
    await game.until(s => s.scene === "dirt_and_emeralds" && !s.pending);
    assert.equal((await game.areas("o_touch_controller")).length, 1);
    await game.until(s => s.tick >= 2, 200);
    const [col, row] = playerCell(await game.dump());
    const touch = await game.page.context().newCDPSession(game.page);
    const at = async c => {
      const [x, y] = await game.pagePoint(c * 32 + 16, row * 32 + 16);
      return [{ x, y }];
    };
    // From the player's cell two cells to the right, a few frames a cell.
    const send = async (type, points) => {
      await touch.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await game.delivered();
      await game.frames(2);
    };
    await send("touchStart", await at(col));
    for (const c of [col + 1, col + 2]) await send("touchMove", await at(c));
    await send("touchEnd", []);
    await game.frames(40);
    assert.deepEqual(playerCell(await game.dump()), [col + 2, row]);
  }, { viewport: { width: 390, height: 844 } }));

test("M mutes the game and the settings keep it across a reload", () =>
  withGame(async (game, browser) => {
    await game.until(onMap);
    const storedMute = async g => {
      await g.page.evaluate(() => GH.storage.settled());
      return g.page.evaluate(() => JSON.parse(Module.FS.readFile("/data/settings.json", { encoding: "utf8" })).mute);
    };
    await game.page.keyboard.press("m");
    await game.frames(2);
    assert.equal(await storedMute(game), true);
    await game.page.reload();
    const again = await openGame(browser, { page: game.page });
    await again.until(onMap);
    await again.page.keyboard.press("m");
    await again.frames(2);
    assert.equal(await storedMute(again), false, "the second press unmutes what the first start kept");
  }));

test("a damaged progress file is reported over the map, which waits until the message is dismissed", () =>
  withGame(async (game, browser) => {
    await game.until(onMap);
    await game.page.evaluate(() => {
      Module.FS.writeFile("/data/Overworld1.lvlmap", "not a progress file at all, and longer than a digest");
      GH.storage.flush(Module.FS);
      return GH.storage.settled();
    });
    await game.page.reload();
    const again = await openGame(browser, { page: game.page });
    // The map's entry shows the message, and its frame waits for the answer.
    let done = false;
    const frames = again.frames(10).then(n => { done = true; return n; });
    await again.page.waitForFunction(() => GH.message === "Savegame File is Corrupted!");
    await again.page.waitForTimeout(300);
    assert.equal(done, false, "frames ran on while the message was up");
    await again.page.keyboard.press("Enter");
    assert.equal(await frames, 10);
    assert.equal(await again.page.evaluate(() => GH.message), null);
    const s = await again.status();
    assert.deepEqual(s.messages, ["Savegame File is Corrupted!"]);
    assert.equal(s.scene, "Overworld1");
    assert.equal(await again.page.evaluate(() => Module.FS.analyzePath("/data/Overworld1.lvlmap").exists), false);
  }));
