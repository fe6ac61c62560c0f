// Designs whose movies pextor must deliver though not everything in them can be shown as
// designed, and clicks that change actors of the common layers.
//
// make_delivery_designs writes the designs and prints their layout (MakeDeliveryDesigns.cpp):
// - faces.kvd: one text per typeface of the applet player's table and "Verdana". pextor must exit
//   with 0, write the movie and no warnings file; the player shows ink of each text's colour
//   inside its rectangle and none around it.
// - events.kvd: pextor must exit with 0 and note on standard error that the 48 kHz clip stays
//   silent. A click on the first button (main layer) turns the lamp of the common foreground
//   layer yellow; a click on the second moves the mover of the common background layer.
// The console must show no complaint beyond what playerConsole.mjs allows.
//
// Usage: node checkDeliveryMovies.mjs --pextor <exe> --designs <make_delivery_designs>
//                                     --work <folder> --modules <folder holding node_modules>
// Writes <work>/<design>.swf and screenshots; exits 0 when every check passes.

import {execFileSync, spawnSync} from "node:child_process";
import {existsSync, mkdirSync, rmSync} from "node:fs";
import {join, resolve} from "node:path";
import {parseArgs} from "node:util";

import {playMovie} from "./playMovie.mjs";
import {keepShot, Tally} from "./movieCheck.mjs";

const names = [ "pextor", "designs", "work", "modules" ];
const {values : args} = parseArgs({
    options : Object.fromEntries(names.map((name) => [name, {type : "string"}])),
});
for (const name of names) {
    if (!args[name]) {
        console.error(`checkDeliveryMovies: --${name} is missing`);
        process.exit(2);
    }
}
const work = resolve(args.work);
rmSync(work, {recursive : true, force : true});
mkdirSync(work, {recursive : true});
const layout = JSON.parse(execFileSync(resolve(args.designs), [ work ], {encoding : "utf8"}));

const tally = new Tally();
const check = tally.check;

// pextor without a display (a warning would open its window otherwise): the exit code, what it
// wrote on standard error, and whether it left a movie and a warnings file.
function exportDesign(name) {
    const movie = join(work, `${name}.swf`);
    const env = {...process.env};
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const run = spawnSync(resolve(args.pextor), [ "-e", join(work, `${name}.kvd`), movie ],
                          {encoding : "utf8", env});
    if (run.stderr)
        process.stdout.write(`pextor on ${name}.kvd said:\n${run.stderr}`);
    check(run.status === 0, `${name}: pextor exits with 0 (saw ${run.status})`);
    check(existsSync(movie), `${name}: the movie is written`);
    check(!existsSync(join(work, "swf_export_warnings.txt")), `${name}: no warnings file`);
    return {movie, stderr : run.stderr || ""};
}

// A pixel within this distance of a text's colour in every channel is its ink.
const inkTolerance = 40;
// How far around a text's rectangle no ink of its colour may show.
const margin = 8;
// Fewest ink pixels that count as a drawn text of a dozen letters 27 pixels high.
const leastInk = 150;

function inkOf(image, [ x, y, w, h ], colour) {
    let inside = 0;
    let outside = 0;
    for (let py = y - margin; py < y + h + margin; py++) {
        for (let px = x - margin; px < x + w + margin; px++) {
            if (px < 0 || py < 0 || px >= image.width || py >= image.height)
                continue;
            const seen = image.pixel(px, py);
            if (!colour.every((channel, i) => Math.abs(seen[i] - channel) <= inkTolerance))
                continue;
            if (px >= x && px < x + w && py >= y && py < y + h)
                inside++;
            else
                outside++;
        }
    }
    return {inside, outside};
}

// Faces.
{
    const {movie} = exportDesign("faces");
    if (existsSync(movie)) {
        const result = await playMovie({swf : movie, modules : args.modules});
        tally.checkPlayer(result);
        if (result.png) {
            const image = keepShot(args, "faces", result.png);
            for (const text of layout.faces) {
                const {inside, outside} = inkOf(image, text.rect, text.colour);
                check(inside >= leastInk,
                      `faces: the ${text.what} text is drawn (${inside} ink pixels)`);
                check(outside === 0,
                      `faces: no ink of the ${text.what} text around it (${outside} pixels)`);
            }
        }
    }
}

// Common layers.
{
    const {movie, stderr} = exportDesign("events");
    check(/pextor: note: The audio clip audio\\studio\.wav stays silent .*48000 Hz/.test(stderr),
          "events: a note on standard error names the 48 kHz clip and why it is silent");
    const e = layout.events;
    const centre = ([ x, y, w, h ]) => [ x + Math.floor(w / 2), y + Math.floor(h / 2) ];
    const [mx, my, mw, mh] = e.mover.rect;
    const moverAt = (x, y) => [ x + Math.floor(mw / 2), y + Math.floor(mh / 2) ];
    const still = [
        {what : "first button", at : centre(e.first.rect), colour : e.first.colour},
        {what : "second button", at : centre(e.second.rect), colour : e.second.colour},
        {what : "backdrop", at : [ 240, 150 ], colour : e.backdrop.colour},
    ];
    const lampOff = {what : "lamp before the click", at : centre(e.lamp.rect), colour : e.lamp.colour};
    const lampOn = {what : "lamp after the click", at : centre(e.lamp.rect), colour : e.lampOn};
    const moverHome = {what : "mover at its place", at : moverAt(mx, my), colour : e.mover.colour};
    const moverGone = {
        what : "backdrop where the mover was",
        at : moverAt(mx, my),
        colour : e.backdrop.colour
    };
    const moverThere = {
        what : "mover at its waypoint",
        at : moverAt(...e.moverTo),
        colour : e.mover.colour
    };
    const moverNotThere = {
        what : "backdrop at the mover's waypoint",
        at : moverAt(...e.moverTo),
        colour : e.backdrop.colour
    };
    if (existsSync(movie)) {
        const [fx, fy] = centre(e.first.rect);
        const [sx, sy] = centre(e.second.rect);
        const result = await playMovie({
            swf : movie,
            modules : args.modules,
            steps : [
                async (page) => page.mouse.click(fx, fy),
                async (page) => page.mouse.click(sx, sy),
            ],
        });
        tally.checkPlayer(result);
        const tolerance = 6;
        const shot = (png, name, expectations) =>
            tally.checkColours(keepShot(args, `events-${name}`, png), expectations, tolerance,
                               name);
        if (result.png)
            shot(result.png, "still", [...still, lampOff, moverHome, moverNotThere ]);
        check(result.shots.length === 2, "events: a screenshot after each click");
        if (result.shots.length === 2) {
            check(result.shots.every((s) => s.settled), "events: each settled on a still picture");
            shot(result.shots[0].png, "first-click", [...still, lampOn, moverHome ]);
            shot(result.shots[1].png, "second-click", [...still, lampOn, moverThere, moverGone ]);
        }
    }
}

tally.finish();
