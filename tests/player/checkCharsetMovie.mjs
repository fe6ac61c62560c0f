// Every character of Windows-1252 in the movie; make_charset_design writes the designs
// (MakeCharsetDesign.cpp).
// - charset.kvd: multi-line texts that each hold one character (the 27 of 0x80-0x9F, a few of
//   0xA0-0xFF and a blank), once as the text the field starts with and once set by an action
//   during play. The player must draw ink inside every field but the blank ones, and none in
//   those.
// - showcase.kvd: the 27 characters, two blanks apart, as effect letters, a banner, menu
//   captions and, while the mouse points at each item, its description lines. The characters
//   drawn are counted as runs of ink columns: at least one run per character in each place.
// The console must show no complaint beyond what playerConsole.mjs allows.
//
// Usage: node checkCharsetMovie.mjs --pextor <exe> --design <make_charset_design> --work <folder>
//                                   --modules <folder holding node_modules>
// Writes the designs, their movies and screenshots into <work>; exits 0 when every check
// passes.

import {execFileSync} from "node:child_process";
import {mkdirSync, rmSync} from "node:fs";
import {join, resolve} from "node:path";

import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";
import {playMovie} from "./playMovie.mjs";

const args = movieCheckArgs("checkCharsetMovie");
const work = resolve(args.work);
rmSync(work, {recursive : true, force : true});
mkdirSync(work, {recursive : true});
const layout = JSON.parse(execFileSync(resolve(args.design), [ work ], {encoding : "utf8"}));

const tally = new Tally();
const check = tally.check;

// The stage is white; a pixel this far from white in some channel is ink. The smallest
// characters (a low comma, a small tilde) at 16 points still give this many such pixels.
const inkDistance = 80;
const leastInk = 4;

function inkIn(image, [ x, y, w, h ]) {
    let count = 0;
    for (let py = y; py < y + h; py++)
        for (let px = x; px < x + w; px++) {
            if (px >= image.width || py >= image.height)
                continue;
            if (image.pixel(px, py).slice(0, 3).some((channel) => 255 - channel > inkDistance))
                count++;
        }
    return count;
}

// Runs of columns holding ink, in the rectangle, against its most frequent colour.
function inkRuns(image, [ x, y, w, h ]) {
    const seen = new Map();
    for (let py = y; py < y + h; py++)
        for (let px = x; px < x + w; px++) {
            const key = image.pixel(px, py).slice(0, 3).join(",");
            seen.set(key, (seen.get(key) || 0) + 1);
        }
    const background =
        [...seen.entries() ].sort((a, b) => b[1] - a[1])[0][0].split(",").map(Number);
    let runs = 0;
    let inRun = false;
    for (let px = x; px < x + w; px++) {
        let ink = false;
        for (let py = y; py < y + h && !ink; py++) {
            const colour = image.pixel(px, py);
            ink = background.some((channel, i) => Math.abs(colour[i] - channel) > inkDistance);
        }
        if (ink && !inRun)
            runs++;
        inRun = ink;
    }
    return runs;
}

const hex = (byte) => `0x${byte.toString(16).toUpperCase()}`;

const swf = exportDesign({...args, design : join(work, "charset.kvd")}, "charset");
const result = await playMovie({swf, modules : args.modules});
tally.checkPlayer(result);
if (result.png) {
    const image = keepShot(args, "charset", result.png);
    const missing = {stored : [], set : []};
    for (const field of layout.fields) {
        for (const kind of ["stored", "set"]) {
            const ink = inkIn(image, field[kind]);
            if (field.byte === 0x20) {
                check(ink === 0, `the blank ${kind} field shows nothing (${ink} ink pixels)`);
            } else if (ink < leastInk) {
                missing[kind].push(hex(field.byte));
            }
        }
    }
    check(missing.stored.length === 0,
          `every stored multi-line text shows its character; none seen for ${missing.stored}`);
    check(
        missing.set.length === 0,
        `every multi-line text set by an action shows its character; none seen for ${missing.set}`);
}

const show = layout.showcase;
const centre = ([ x, y, w, h ]) => [x + Math.floor(w / 2), y + Math.floor(h / 2)];
const showcase = exportDesign({...args, design : join(work, "showcase.kvd")}, "showcase");
const played = await playMovie({
    swf : showcase,
    modules : args.modules,
    steps :
        show.items.map((item) => async (page) => page.mouse.move(...centre(item.box), {steps : 4})),
});
tally.checkPlayer(played);
const runsAtLeast = (image, rect, count, what) => {
    const runs = inkRuns(image, rect);
    check(runs >= count, `${what}: ${runs} characters drawn, ${count} expected`);
};
if (played.png) {
    const still = keepShot(args, "showcase", played.png);
    runsAtLeast(still, show.letters, show.count, "the effect letters");
    runsAtLeast(still, show.banner, show.count, "the banner");
    // Inside the item's frame.
    const inner = ([ x, y, w, h ]) => [x + 3, y + 3, w - 6, h - 6];
    show.items.forEach(
        (item, i) => runsAtLeast(still, inner(item.box), item.count, `menu caption ${i + 1}`));
    for (const kind of ["stored", "set"])
        check(inkIn(still, show[kind]) > 100, `the ${kind} multi-line text is drawn`);
}
check(played.shots.length === show.items.length, "a screenshot while pointing at each item");
played.shots.forEach((shot, i) => {
    const image = keepShot(args, `showcase-item${i + 1}`, shot.png);
    runsAtLeast(image, show.description, show.items[i].count, `the description of item ${i + 1}`);
});
tally.finish();
