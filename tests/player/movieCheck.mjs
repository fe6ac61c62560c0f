// What every movie check shares: its command line, exporting the design with pextor, the tally
// of passed and failed checks, the player's own state and console, and colours at points of a
// screenshot.

import {execFileSync} from "node:child_process";
import {mkdirSync, writeFileSync} from "node:fs";
import {join, resolve} from "node:path";
import {parseArgs} from "node:util";

import {allowedSeen, consoleFailures} from "./playerConsole.mjs";
import {decodePng} from "./png.mjs";

// Reads --pextor, --design, --work, --modules and the check's own further options (names of
// string options); a missing one ends the check with exit code 2.
export function movieCheckArgs(checkName, more = []) {
    const names = [ "pextor", "design", "work", "modules", ...more ];
    const {values : args} = parseArgs({
        options : Object.fromEntries(names.map((name) => [name, {type : "string"}])),
    });
    for (const name of names) {
        if (!args[name]) {
            console.error(`${checkName}: --${name} is missing`);
            process.exit(2);
        }
    }
    return args;
}

// Exports the design into <work>/<name>.swf and returns the movie's path.
export function exportDesign(args, name) {
    const work = resolve(args.work);
    mkdirSync(work, {recursive : true});
    const swf = join(work, `${name}.swf`);
    execFileSync(resolve(args.pextor), [ "-e", resolve(args.design), swf ], {stdio : "inherit"});
    return swf;
}

export class Tally {
    constructor() {
        this.passed = 0;
        this.failed = 0;
        this.check = (ok, text) => {
            if (ok) {
                this.passed++;
            } else {
                this.failed++;
                console.log(`FAILED: ${text}`);
            }
        };
    }

    // The player loaded the movie, reported no error, settled, and its console holds nothing
    // beyond the allow-list.
    checkPlayer(result) {
        const state = result.state;
        this.check(state.phase === "loaded", `the player loaded the movie (phase ${state.phase})`);
        this.check(state.errors.length === 0,
                   `the player reported no error: ${state.errors.join("; ")}`);
        for (const failure of consoleFailures(result.console))
            this.check(false, failure);
        for (const allowed of allowedSeen(result.console))
            console.log(`allowed: ${allowed}`);
        if (state.phase === "loaded")
            this.check(state.settled, "the movie settled on a still picture");
    }

    // Each expectation {what, at: [x, y], colour: [r, g, b], tolerance?} against the image's
    // pixel; `label` names the screenshot in the messages.
    checkColours(image, expectations, tolerance, label = "") {
        const prefix = label ? `${label}: ` : "";
        for (const {what, at, colour, tolerance : own} of expectations) {
            const [x, y] = at;
            const seen = x < image.width && y < image.height ? image.pixel(x, y) : null;
            const limit = own || tolerance;
            const ok = seen && seen.every((channel, i) => Math.abs(channel - colour[i]) <= limit);
            this.check(
                ok, `${prefix}${what} at (${x}, ${y}): expected rgb(${colour}), saw rgb(${seen})`);
        }
    }

    finish() {
        console.log(`${this.passed} passed, ${this.failed} failed`);
        process.exit(this.failed === 0 ? 0 : 1);
    }
}

// Writes the screenshot to <work>/<name>.png, says where, and returns its decoded pixels.
export function keepShot(args, name, png) {
    const file = join(resolve(args.work), `${name}.png`);
    writeFileSync(file, png);
    console.log(`screenshot: ${file}`);
    return decodePng(png);
}

// The frame period as a movie of these bytes plays it: 1000 / rate, rounded half up, in whole
// milliseconds (the rate follows the header's stage rectangle, whose width is in its first bits).
export function moviePeriod(movie) {
    const rectBits = movie[8] >> 3;
    const rate = movie.readUInt16LE(8 + Math.ceil((5 + 4 * rectBits) / 8)) / 256;
    return Math.floor(1000 / rate + 0.5);
}
