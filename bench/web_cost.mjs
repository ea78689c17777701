// What the browser build costs, measured in headless Chromium (make web-cost):
// the bytes the page transfers, the time from navigation to the first frame
// on the canvas (ready to play), and the game's own work per shown frame
// (its frames run and drawn on the canvas), on the first map left alone and
// in a level played from its solution. Beside the level's work stands, as
// its floor in the same run, the work of the first map's frames in the same
// stepped page (a scene with little to do: snow, the credit line).
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { openBrowser, openGame, playScript, source } from "../tests/web/page.mjs";

const loads = Number(process.argv[2] || 3);
const fmt = ms => ms.toFixed(3) + " ms";

async function load(browser) {
  const page = await browser.context.newPage();
  let bytes = 0;
  page.on("requestfinished", async request => {
    const sizes = await request.sizes().catch(() => null);
    if (sizes) bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  });
  const game = await openGame(browser, { page, stepped: false });
  const ready = await page.evaluate(() => GH.readyAt);
  return { game, bytes, ready };
}

const browser = await openBrowser();
try {
  const readies = [];
  let bytes = 0, game = null;
  for (let i = 0; i < loads; ++i) {
    const l = await load(browser);
    readies.push(l.ready);
    bytes = l.bytes;
    if (i + 1 < loads) await l.game.page.close();
    else game = l.game;
  }
  readies.sort((a, b) => a - b);
  console.log(`page transferred: ${(bytes / 1048576).toFixed(2)} MB`);
  console.log(`ready to play: median ${readies[readies.length >> 1].toFixed(0)} ms of ${loads} loads ` +
              `(best ${readies[0].toFixed(0)}, worst ${readies[readies.length - 1].toFixed(0)})`);

  // The first map for three seconds of the page's own frames.
  await game.call("gleamhollow_frame_costs", ["number"], [1]);
  await game.page.waitForTimeout(3000);
  const idleCosts = JSON.parse(await game.call("gleamhollow_frame_costs", ["number"], [1]));
  const idle = idleCosts.frame;
  console.log(`first map, live: ${idle.frames} frames, median ${fmt(idle.median_ms)}, p95 ${fmt(idle.p95_ms)}, ` +
              `max ${fmt(idle.max_ms)}`);
  console.log(`  of which painting: median ${fmt(idleCosts.painting.median_ms)}, p95 ${fmt(idleCosts.painting.p95_ms)}`);
  await game.page.close();

  // A level played from its solution, every frame drawn.
  const stepped = await openGame(browser);
  await stepped.until(s => s.scene === "Overworld1" && !s.pending && s.scene_frame >= 1);
  const tile = await stepped.tile(0);
  await stepped.click(Math.floor(tile.x + tile.w / 2), Math.floor(tile.y + tile.h / 2));
  await stepped.until(s => s.scene === "dirt_and_emeralds" && !s.pending);
  await stepped.call("gleamhollow_frame_costs", ["number"], [1]);
  await playScript(stepped, await readFile(join(source, "levels/solutions/dirt_and_emeralds.all.input"), "utf8"));
  const playCosts = JSON.parse(await stepped.call("gleamhollow_frame_costs", ["number"], [1]));
  const play = playCosts.frame;
  console.log(`dirt_and_emeralds played: ${play.frames} frames, median ${fmt(play.median_ms)}, ` +
              `p95 ${fmt(play.p95_ms)}, max ${fmt(play.max_ms)}`);
  console.log(`  of which painting: median ${fmt(playCosts.painting.median_ms)}, p95 ${fmt(playCosts.painting.p95_ms)}`);
  // The floor: the first map's frames in the same page.
  await stepped.frames(120);
  await stepped.call("gleamhollow_frame_costs", ["number"], [1]);
  await stepped.frames(600);
  const floor = JSON.parse(await stepped.call("gleamhollow_frame_costs", ["number"], [1])).frame;
  console.log(`floor (the first map, stepped): median ${fmt(floor.median_ms)}; played / floor: ` +
              `${(play.median_ms / Math.max(floor.median_ms, 0.001)).toFixed(1)} x`);
} finally {
  await browser.close();
}
