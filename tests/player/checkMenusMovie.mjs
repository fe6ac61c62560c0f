// Exports the menus sample with pextor, plays the movie in the independent player and checks it
// against what the model says (menu_layout prints it from the design): every menu item of the
// first scene shows its highlight colour and its caption's ink where the model puts them, the
// caption as wide as the model measures it; pointing at an item lights its highlight and caption
// in their mouse-over colours; clicking an item that goes to a scene shows that scene's menu
// items and texts instead. The console must show no complaint beyond what playerConsole.mjs
// allows.
//
// The checks are also run once against the wrong expectations (the still picture judged with
// the mouse-over colours): they must fail there.
//
// Usage: node checkMenusMovie.mjs --pextor <exe> --design <menus.kvd> --work <folder>
//                                 --modules <folder holding node_modules>
// Needs KIVO_MENU_LAYOUT, the menu_layout program. Writes <work>/menus.swf, <work>/layout.json
// and <work>/menus-<n>.png; exits 0 when every check passes.

import {execFileSync} from "node:child_process";
import {writeFileSync} from "node:fs";
import {join, resolve} from "node:path";

import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";
import {playMovie} from "./playMovie.mjs";

const args = movieCheckArgs("checkMenusMovie");
if (!process.env.KIVO_MENU_LAYOUT) {
    console.error("checkMenusMovie: KIVO_MENU_LAYOUT is not set");
    process.exit(2);
}
const layoutText =
    execFileSync(resolve(process.env.KIVO_MENU_LAYOUT), [ resolve(args.design) ], {encoding : "utf8"});
const layout = JSON.parse(layoutText);

// Colours reach the movie through 8.8 colour transforms: a channel may be one or two off.
const tolerance = 6;
// A pixel within this distance of the caption colour in every channel is ink; anti-aliased
// edges blend with the highlight.
const inkTolerance = 40;
// The movie draws the font's cell at the point size, the model measures at the rounded pixel
// height: widths may differ this much.
const widthSlack = 10;

const swf = exportDesign(args, "menus");
writeFileSync(join(resolve(args.work), "layout.json"), layoutText);

const home = layout.items.filter((item) => item.scene === 0);
const linked = home.find((item) => item.link && item.link.scene > 0);
const pointed = home.find((item) => item !== linked && item.highlight && item.text);
if (!linked || !pointed) {
    console.error("checkMenusMovie: the first scene needs an item going to a scene and another");
    process.exit(2);
}
const centre = (item) => [ item.box[0] + Math.floor(item.box[2] / 2), item.box[1] + Math.floor(item.box[3] / 2) ];
const destination = layout.items.filter((item) => item.scene === linked.link.scene);

const result = await playMovie({
    swf,
    modules : args.modules,
    steps : [
        async (page) => page.mouse.move(...centre(pointed), {steps : 4}),
        async (page) => page.mouse.click(...centre(linked)),
    ],
});

// A tally that only counts: for checks whose failure is the expected outcome.
class QuietTally extends Tally {
    constructor() {
        super();
        this.check = (ok) => (ok ? this.passed++ : this.failed++);
    }
}

function isInk(image, x, y, colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return false;
    const seen = image.pixel(x, y);
    return colour.every((channel, i) => Math.abs(seen[i] - channel) <= inkTolerance);
}

// Ink of the colour inside the rectangle: how many pixels and from which x to which.
function ink(image, [ x, y, w, h ], colour) {
    const found = {count : 0, minX : Infinity, maxX : -Infinity};
    for (let py = y; py < y + h; py++) {
        for (let px = x; px < x + w; px++) {
            if (isInk(image, px, py, colour)) {
                found.count++;
                found.minX = Math.min(found.minX, px);
                found.maxX = Math.max(found.maxX, px);
            }
        }
    }
    return found;
}

// The item's highlight at its free point and its caption's ink, in the normal or mouse-over
// colours.
function checkItem(tally, image, item, hovered, label) {
    const what = `${label}: ${item.menu} "${item.caption}"`;
    if (item.highlight) {
        tally.checkColours(image, [ {
                               what : `${what}, highlight`,
                               at : item.highlight.at,
                               colour : hovered ? item.highlight.hover : item.highlight.colour,
                           } ],
                           tolerance);
    }
    if (item.text)
        checkText(tally, image, item.text, hovered ? item.text.hover : item.text.colour, what);
}

function checkText(tally, image, text, colour, what) {
    const found = ink(image, text.rect, colour);
    tally.check(found.count >= 15,
                `${what}, "${text.text}": ink of rgb(${colour}) in ${text.rect} (${found.count})`);
    if (found.count < 15)
        return;
    const width = found.maxX - found.minX + 1;
    tally.check(Math.abs(width - text.width) <= widthSlack,
                `${what}, "${text.text}": ${width} pixels of ink, the model measures ${text.width}`);
}

function checkScene(tally, image, index, label, exceptItem) {
    for (const item of layout.items.filter((each) => each.scene === index))
        checkItem(tally, image, item, item === exceptItem, label);
    for (const text of layout.scenes[index].texts)
        checkText(tally, image, text, text.colour, `${label}: text`);
}

const tally = new Tally();
tally.checkPlayer(result);
let still = null;
if (result.png) {
    still = keepShot(args, "menus-still", result.png);
    checkScene(tally, still, 0, "still", null);
}
tally.check(result.shots.length === 2, "a screenshot after the mouse-over and after the click");
if (result.shots.length === 2) {
    tally.check(result.shots.every((shot) => shot.settled), "each settled on a still picture");
    const over = keepShot(args, "menus-pointed", result.shots[0].png);
    checkScene(tally, over, 0, "pointed", pointed);
    const clicked = keepShot(args, "menus-clicked", result.shots[1].png);
    tally.check(destination.length > 0, `scene ${linked.link.scene} has menu items`);
    checkScene(tally, clicked, linked.link.scene, `after clicking "${linked.caption}"`, null);
    // The first scene's items are gone.
    const gone = new QuietTally();
    checkItem(gone, clicked, linked, false, "gone");
    tally.check(gone.failed > 0, `"${linked.caption}" no longer shows after the click`);
}

// The same checks must fail on a picture that does not match: the still picture judged as if
// every item were pointed at.
if (still) {
    const wrong = new QuietTally();
    for (const item of home)
        checkItem(wrong, still, item, true, "wrong expectations");
    console.log(`(the wrong expectations: ${wrong.failed} checks failed, as they must)`);
    tally.check(wrong.failed >= home.length, "the checks fail against the wrong expectations");
}

tally.finish();
