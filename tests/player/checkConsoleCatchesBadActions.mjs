// The console check must be able to fail: plays a small hand-made movie whose one frame runs bad
// actions and checks that consoleFailures reports them, while the allowed complaint the same
// frame causes is let through.
//
// The movie (SWF 5, 100 x 100 pixels, one frame) runs:
//   SetTarget "nowhere", Stop      -> "Stop: Invalid target", allowed (scene ends cause it)
//   Play                           -> "Play: Invalid target", a failure
//   SetTarget "", action code 0x01 -> an unknown action, a failure
//
// Usage: node checkConsoleCatchesBadActions.mjs --work <folder> --modules <folder>
// Exits 0 when the check caught the bad actions and allowed the Stop.

import {mkdirSync, writeFileSync} from "node:fs";
import {join, resolve} from "node:path";
import {parseArgs} from "node:util";

import {playMovie} from "./playMovie.mjs";
import {allowedSeen, consoleFailures} from "./playerConsole.mjs";

const {values : args} = parseArgs({
    options : {
        work : {type : "string"},
        modules : {type : "string"},
    },
});
for (const name of ["work", "modules"]) {
    if (!args[name]) {
        console.error(`checkConsoleCatchesBadActions: --${name} is missing`);
        process.exit(2);
    }
}

function tag(code, body) {
    // Short tag header: code in the upper ten bits, length (below 63) in the lower six.
    const header = Buffer.alloc(2);
    header.writeUInt16LE((code << 6) | body.length);
    return Buffer.concat([ header, body ]);
}

function setTarget(name) {
    const text = Buffer.from(name + "\0", "latin1");
    const head = Buffer.from([ 0x8b, 0, 0 ]);
    head.writeUInt16LE(text.length, 1);
    return Buffer.concat([ head, text ]);
}

function badMovie() {
    // RECT: 5-bit size 12, then x 0..2000 and y 0..2000 twips, padded to whole bytes.
    const bits = "01100" + [ 0, 2000, 0, 2000 ].map((v) => v.toString(2).padStart(12, "0")).join("");
    const rect = Buffer.alloc(Math.ceil(bits.length / 8));
    for (let i = 0; i < bits.length; i++) {
        if (bits[i] === "1")
            rect[i >> 3] |= 0x80 >> (i & 7);
    }
    const actions = Buffer.concat([
        setTarget("nowhere"),
        Buffer.from([ 0x07 ]), // Stop
        Buffer.from([ 0x06 ]), // Play
        setTarget(""),
        Buffer.from([ 0x01 ]), // no such action
        Buffer.from([ 0x00 ]), // end of actions
    ]);
    const body = Buffer.concat([
        rect,
        Buffer.from([ 0x00, 12, 1, 0 ]), // 12 frames per second, one frame
        tag(9, Buffer.from([ 255, 255, 255 ])),
        tag(12, actions),
        tag(1, Buffer.alloc(0)),
        tag(0, Buffer.alloc(0)),
    ]);
    const header = Buffer.from("FWS\x05\0\0\0\0", "latin1");
    header.writeUInt32LE(header.length + body.length, 4);
    return Buffer.concat([ header, body ]);
}

const work = resolve(args.work);
mkdirSync(work, {recursive : true});
const swf = join(work, "bad-actions.swf");
writeFileSync(swf, badMovie());

const result = await playMovie({swf, modules : args.modules});
const failures = consoleFailures(result.console);
const allowed = allowedSeen(result.console);
for (const failure of failures)
    console.log(`caught: ${failure}`);
for (const text of allowed)
    console.log(`allowed: ${text}`);

const problems = [];
if (result.state.phase !== "loaded")
    problems.push(`the player did not load the movie (phase ${result.state.phase})`);
if (!failures.some((f) => f.includes("Play: Invalid target")))
    problems.push("the Play on a missing target was not reported");
if (!failures.some((f) => /ERROR|WARN/.test(f) && f.includes("opcode")))
    problems.push("the unknown action was not reported");
if (failures.some((f) => f.includes("Stop: Invalid target")))
    problems.push("the allowed Stop on a missing target was reported");
if (!allowed.some((a) => a.includes("Stop: Invalid target")))
    problems.push("the Stop on a missing target was never logged");
for (const problem of problems)
    console.log(`FAILED: ${problem}`);
if (problems.length > 0)
    console.log(`the whole console:\n${result.console.lines.join("\n")}`);
process.exit(problems.length === 0 ? 0 : 1);
