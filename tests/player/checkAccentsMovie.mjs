// Accented design text through the exporter into the independent player: the sample design's
// auto-width text, rewritten in place as "Cafe creme" and as "Caf\xE9 cr\xE8me" (Windows-1252,
// the same ten bytes long), is exported twice and played. The accented movie draws more ink
// above the middle of the text's rectangle (the accents) and about the same below it, and
// neither movie makes the player complain.
//
// Usage: node checkAccentsMovie.mjs --pextor <exe> --design <sample.kvd> --work <folder>
//                                   --modules <folder holding node_modules>
// Writes <work>/plain.* and <work>/accented.*; exits 0 when every check passes.

import {readFileSync, mkdirSync, writeFileSync} from "node:fs";
import {join, resolve} from "node:path";
import {playMovie} from "./playMovie.mjs";
import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";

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

// Counts ink above and below the middle row of the text's rectangle (a few pixels around it).
function inkOf(image) {
    const [x, y, w, h] = rect;
    const middle = y + h / 2;
    let above = 0, below = 0;
    for (let py = y - 3; py < y + h + 3; py++)
        for (let px = x - 3; px < x + w + 20; px++) {
            if (px < 0 || py < 0 || px >= image.width || py >= image.height)
                continue;
            const seen = image.pixel(px, py);
            if (sky.some((channel, i) => Math.abs(seen[i] - channel) > skyTolerance)) {
                if (py < middle)
                    above++;
                else
                    below++;
            }
        }
    return {above, below};
}

const ink = {};
const work = resolve(args.work);
mkdirSync(work, {recursive : true});
for (const [name, text] of [ [ "plain", "Cafe creme" ], [ "accented", "Caf\xE9 cr\xE8me" ] ]) {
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
}
tally.finish();
