// Accented design text through the exporter into the independent player: the sample design's
// auto-width text, rewritten in place as "Cafe creme" and as "Caf\xE9 cr\xE8me" (Windows-1252,
// the same ten bytes long), is exported twice and played. The accented movie draws more ink
// above the middle of the text's rectangle (the accents) and the same pixels below it (the
// letters are as wide as their plain ones), the plain text's ink above the middle stays, the
// added ink makes exactly two accents, and neither movie makes the player complain.
//
// Usage: node checkAccentsMovie.mjs --pextor <exe> --design <sample.kvd> --work <folder>
//                                   --modules <folder holding node_modules>
// Writes <work>/plain.* and <work>/accented.*; exits 0 when every check passes.

import {mkdirSync, readFileSync, writeFileSync} from "node:fs";
import {join, resolve} from "node:path";

import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";
import {playMovie} from "./playMovie.mjs";

const args = movieCheckArgs("checkAccentsMovie");
const tally = new Tally();
const check = tally.check;

// The auto-width text of the sample and the sky behind it (examples/MakeSample.cpp). Accents
// are thin and antialiased: every pixel clearly off the sky counts as ink.
const rect = [ 190, 74, 73, 16 ];
const sky = [ 200, 225, 255 ];
const skyTolerance = 50;

const original = readFileSync(resolve(args.design));
const stored = Buffer.concat([ Buffer.from([ 10 ]), Buffer.from("Auto width", "latin1") ]);
const at = original.indexOf(stored);
check(at > 0, "the sample holds its auto-width text");

// The ink pixels around the text's rectangle (a few pixels around it), as "x,y" keys, and how
// many lie above and below its middle row.
const middle = rect[1] + rect[3] / 2;
function inkOf(image) {
    const [x, y, w, h] = rect;
    const pixels = new Set();
    let above = 0, below = 0;
    for (let py = y - 3; py < y + h + 3; py++)
        for (let px = x - 3; px < x + w + 20; px++) {
            if (px < 0 || py < 0 || px >= image.width || py >= image.height)
                continue;
            const seen = image.pixel(px, py);
            if (sky.some((channel, i) => Math.abs(seen[i] - channel) > skyTolerance)) {
                pixels.add(`${px},${py}`);
                if (py < middle)
                    above++;
                else
                    below++;
            }
        }
    return {above, below, pixels};
}

// The ink one picture has and the other lacks, as [x, y] pairs.
const lacking = (from, seen) => [...from.pixels]
                                    .filter((key) => !seen.pixels.has(key))
                                    .map((key) => key.split(",").map(Number));

// Groups of columns holding the given pixels, columns more than one apart starting a new group.
function columnGroups(pixels) {
    const columns = [...new Set(pixels.map(([ px ]) => px)) ].sort((a, b) => a - b);
    return columns.filter((px, i) => i === 0 || px - columns[i - 1] > 2).length;
}

const ink = {};
const work = resolve(args.work);
mkdirSync(work, {recursive : true});
for (const [name, text] of [[ "plain", "Cafe creme" ], [ "accented", "Caf\xE9 cr\xE8me" ]]) {
    const design = Buffer.from(original);
    Buffer.from(text, "latin1").copy(design, at + 1);
    const designPath = join(work, `${name}.kvd`);
    writeFileSync(designPath, design);
    const swf = exportDesign({...args, design : designPath}, name);
    const result = await playMovie({swf, modules : args.modules});
    tally.checkPlayer(result);
    if (result.png)
        ink[name] = inkOf(keepShot(args, name, result.png));
}
if (ink.plain && ink.accented) {
    console.log(`ink above/below: plain ${ink.plain.above}/${ink.plain.below}, ` +
                `accented ${ink.accented.above}/${ink.accented.below}`);
    check(ink.plain.below > 20, "the plain text is drawn");
    check(ink.accented.above > ink.plain.above + 5, "the accents show above the letters");
    check(Math.abs(ink.accented.below - ink.plain.below) <= 5 + ink.plain.below / 10,
          "the letters themselves are drawn alike");
    // A character left out or drawn as another moves or changes the letters' own pixels; an
    // accent lost or added changes the groups of added ink.
    const changedBelow =
        [...lacking(ink.plain, ink.accented), ...lacking(ink.accented, ink.plain) ].filter(
            ([, py ]) => py >= middle);
    check(changedBelow.length <= 3, `below the accents the letters are the plain text's pixels (${
                                        changedBelow.length} differ)`);
    const lostAbove = lacking(ink.plain, ink.accented).filter(([, py ]) => py < middle);
    check(lostAbove.length <= 3,
          `the plain letters' ink above the middle stays (${lostAbove.length} pixels lost)`);
    const accents = columnGroups(lacking(ink.accented, ink.plain).filter(([, py ]) => py < middle));
    check(accents === 2, `the added ink makes two accents (${accents} groups of columns)`);
}
tally.finish();
