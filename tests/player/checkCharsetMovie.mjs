// Every character of Windows-1252 in the movie; make_charset_design writes the designs
// (MakeCharsetDesign.cpp).
// - charset.kvd: multi-line texts that each hold one character (the 27 of 0x80-0x9F, a few of
//   0xA0-0xFF and a blank), once as the text the field starts with and once set by an action
//   during play. The player must draw ink inside every field but the blank ones, and none in
//   those.
// - showcase.kvd: the 27 characters, two blanks apart, as effect letters, a banner, menu
//   captions and, while the mouse points at each item, its description lines. Each of those
//   lines is compared, character by character (lineMatch.mjs), with the same string drawn in
//   the same picture as a plain single-line text in the same font and size.
// The console must show no complaint beyond what playerConsole.mjs allows.
//
// With KIVO_CHARSET_DROP=1 the check shows that it can fail: the places of showcase.kvd leave
// out three characters (make_charset_design --drop) while their reference lines keep them, and
// every line must then be found to differ.
//
// Usage: node checkCharsetMovie.mjs --pextor <exe> --design <make_charset_design> --work <folder>
//                                   --modules <folder holding node_modules>
// Writes the designs, their movies and screenshots into <work>; exits 0 when every check
// passes.

import {execFileSync} from "node:child_process";
import {mkdirSync, rmSync} from "node:fs";
import {join, resolve} from "node:path";

import {lineMismatch} from "./lineMatch.mjs";
import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";
import {playMovie} from "./playMovie.mjs";

const args = movieCheckArgs("checkCharsetMovie");
const work = resolve(args.work);
rmSync(work, {recursive : true, force : true});
mkdirSync(work, {recursive : true});
const dropping = process.env.KIVO_CHARSET_DROP === "1";
const layout = JSON.parse(execFileSync(
    resolve(args.design), [ work, ...(dropping ? [ "--drop" ] : []) ], {encoding : "utf8"}));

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

const hex = (byte) => `0x${byte.toString(16).toUpperCase()}`;

const result = dropping ? {} : await playMovie({
    swf : exportDesign({...args, design : join(work, "charset.kvd")}, "charset"),
    modules : args.modules,
});
if (!dropping)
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
// Each line against its reference line in the same picture.
const matches = (image, rect, reference, what) => {
    const mismatch = lineMismatch(image, rect, image, reference);
    if (dropping)
        check(mismatch !== null, `${what} with three characters left out is told apart from ` +
                                     `its reference line${mismatch ? `: ${mismatch}` : ""}`);
    else
        check(mismatch === null, `${what} shows the characters of its reference line` +
                                     (mismatch ? `: ${mismatch}` : ""));
};
if (played.png) {
    const still = keepShot(args, "showcase", played.png);
    matches(still, show.letters, show.lettersLine, "the effect letters");
    matches(still, show.banner, show.bannerLine, "the banner");
    // A caption is taller than its item: only the rows inside the item's frame (two pixels
    // wide) show, and only the same rows of its reference line count.
    show.items.forEach((item, i) => {
        const [x, y, w, h] = item.box;
        const [, textTop, , textHeight] = item.caption;
        const top = Math.max(y + 2, textTop);
        const bottom = Math.min(y + h - 2, textTop + textHeight);
        const [rx, ry, rw] = item.captionLine;
        // The reference rectangle starts two rows above its text.
        const referenceTop = ry + 2 + top - textTop;
        matches(still, [ x + 3, top, w - 6, bottom - top ], [ rx, referenceTop, rw, bottom - top ],
                `menu caption ${i + 1}`);
    });
    for (const kind of ["stored", "set"])
        check(inkIn(still, show[kind]) > 100, `the ${kind} multi-line text is drawn`);
}
check(played.shots.length === show.items.length, "a screenshot while pointing at each item");
played.shots.forEach((shot, i) => {
    const image = keepShot(args, `showcase-item${i + 1}`, shot.png);
    matches(image, show.description, show.items[i].descriptionLine,
            `the description of item ${i + 1}`);
});
tally.finish();
