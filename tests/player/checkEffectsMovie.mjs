// Exports the effects sample with pextor and checks, in the independent player, a frame inside
// each phase of its effects (arrival, view, departure) against the model's play at that frame.
//
// For each chosen frame a copy of the movie stops the scene there (swfStopAt.mjs), the player
// plays it until every sprite has traced its stop, and the still picture is judged by
// effectFrameChecks.mjs against what effect_play_state prints for the same frame: fade by
// intensity, slide and the letter effects by position, wipe and iris by what they leave visible.
// The console must show no complaint beyond what playerConsole.mjs allows.
//
// The checks must be able to fail: the arrival picture judged by the model's play a few frames
// later, and the view picture judged by the arrival's, must fail for the effects named below.
//
// Usage: node checkEffectsMovie.mjs --pextor <exe> --play-state <effect_play_state>
//            --design <effects.kvd> --work <folder> --modules <folder holding node_modules>
// Writes <work>/effects.swf, the stopped copies and their screenshots; exits 0 when every check
// passes.

import {execFileSync} from "node:child_process";
import {readFileSync, writeFileSync} from "node:fs";
import {join, resolve} from "node:path";

import {checkFrame} from "./effectFrameChecks.mjs";
import {exportDesign, keepShot, movieCheckArgs, moviePeriod, Tally} from "./movieCheck.mjs";
import {playMovie} from "./playMovie.mjs";
import {stopSceneAt} from "./swfStopAt.mjs";

const args = movieCheckArgs("checkEffectsMovie", [ "play-state" ]);

// Effects whose picture changes within the arrival, and those that show nothing while arriving
// but the target while on view; the check must catch a picture of the wrong frame for each.
const movingWhileArriving = [ "Fade effect", "Slide effect", "Fly effect" ];
const hiddenWhileArriving = [ "Wipe effect", "Iris effect" ];
// How far the wrong frame of the arrival lies from the right one.
const wrongFrameOffset = 10;

const tally = new Tally();
const check = tally.check;

const swf = exportDesign(args, "effects");
const work = resolve(args.work);
const movie = readFileSync(swf);

const period = moviePeriod(movie);

function playState(frames) {
    const text = execFileSync(resolve(args["play-state"]),
                              [ resolve(args.design), String(period), ...frames.map(String) ],
                              {encoding : "utf8"});
    return JSON.parse(text);
}

// A frame in the middle of each phase's window, taken from the first effect actor.
const start = playState([ 1 ]);
const phases = [ "arrival", "view", "departure" ];
const first = start.frames[0].effects[0];
check(first.phase === "arrival", `the scene starts in the arrival phase (${first.phase})`);
// Windows of the three phases follow one another: the next starts where one ends.
const phaseWindows = [ first.window ];
while (phaseWindows.length < 3) {
    const end = phaseWindows[phaseWindows.length - 1][1];
    const next = playState([ Math.floor(end / period) + 2 ]).frames[0].effects[0];
    phaseWindows.push(next.window);
}
const chosen = phaseWindows.map(([ from, to ]) => Math.floor((from + to) / 2 / period) + 1);
const wrongArrival = chosen[0] + wrongFrameOffset;
const model = playState([...chosen, wrongArrival ]);
const background = model.background;

const pictures = [];
for (let i = 0; i < 3; ++i) {
    const frame = chosen[i];
    const expected = model.frames[i];
    const what = `${phases[i]} (frame ${frame}, ${expected.time} ms)`;
    for (const effect of expected.effects)
        check(effect.phase === phases[i], `${what}: ${effect.name} is in its ${phases[i]}`);

    const stopped = stopSceneAt(movie, frame);
    const copy = join(work, `effects-frame${frame}.swf`);
    writeFileSync(copy, stopped.bytes);
    const result = await playMovie({
        swf : copy,
        modules : args.modules,
        traces : stopped.traces,
        timeoutMs : 60000,
    });
    console.log(`${what}: ${stopped.sprites.length} sprites stopped`);
    tally.checkPlayer(result);
    const image = keepShot(args, `effects-frame${frame}`, result.png);

    const perEffect = new Map();
    checkFrame(image, expected, background, (effect, ok, text) => {
        perEffect.set(effect, (perEffect.get(effect) || 0) + 1);
        check(ok, `${what}: ${effect}: ${text}`);
    });
    for (const effect of expected.effects)
        check(perEffect.get(effect.name) > 0, `${what}: ${effect.name} had points to check`);
    pictures.push(image);
}

// The checks can fail: a picture judged by the model's play at another frame.
function failingEffects(image, frame) {
    const failing = new Set();
    checkFrame(image, frame, background, (effect, ok) => {
        if (!ok)
            failing.add(effect);
    });
    return failing;
}
const names = new Set(model.frames[0].effects.map((effect) => effect.name));
const wrongForArrival = failingEffects(pictures[0], model.frames[3]);
for (const name of movingWhileArriving)
    check(names.has(name) && wrongForArrival.has(name),
          `the arrival picture judged by frame ${wrongArrival} fails for ${name}`);
const wrongForView = failingEffects(pictures[1], model.frames[0]);
for (const name of hiddenWhileArriving)
    check(names.has(name) && wrongForView.has(name),
          `the view picture judged by the arrival's fails for ${name}`);

tally.finish();
