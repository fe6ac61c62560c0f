// Exports the menus sample with pextor and checks its banners in the independent player: at
// frames while they play and once they rest, each banner's letters stand where the model's play
// puts them at the same frame, and none shows where the model has no letter.
//
// For each chosen frame while they play, a copy of the movie stops the scene there
// (swfStopAt.mjs) and the player plays it until every sprite has traced its stop; for the rest,
// when no sprite plays that long any more, the movie itself plays until its picture is still.
// Each picture is judged by bannerFrameChecks.mjs against what banner_play_state prints for the
// same frame. The console
// must show no complaint beyond what playerConsole.mjs allows.
//
// The checks must be able to fail: a picture judged by the model's play at another frame must
// fail for the banners named below, whose letters move between the two.
//
// Usage: node checkBannersMovie.mjs --pextor <exe> --play-state <banner_play_state>
//            --design <menus.kvd> --work <folder> --modules <folder holding node_modules>
// Writes <work>/banners.swf, the stopped copies and their screenshots; exits 0 when every check
// passes.

import {execFileSync} from "node:child_process";
import {readFileSync, writeFileSync} from "node:fs";
import {join, resolve} from "node:path";

import {checkBannerFrame} from "./bannerFrameChecks.mjs";
import {exportDesign, keepShot, movieCheckArgs, moviePeriod, Tally} from "./movieCheck.mjs";
import {playMovie} from "./playMovie.mjs";
import {stopSceneAt} from "./swfStopAt.mjs";

const args = movieCheckArgs("checkBannersMovie", [ "play-state" ]);

// Times (ms) of the pictures: while the banners play, and when they all rest (the last).
const times = [ 400, 1000, 1800, 4000 ];
// The picture at 1000 ms judged by the model at 1800 ms must fail for these.
const movingBetween = [ "Ticker tape", "Compress right", "Compress left", "Compress centre" ];

const tally = new Tally();
const check = tally.check;

const swf = exportDesign(args, "banners");
const work = resolve(args.work);
const movie = readFileSync(swf);

const period = moviePeriod(movie);
const frames = times.map((t) => Math.floor(t / period) + 1);

const model = JSON.parse(execFileSync(
    resolve(args["play-state"]), [ resolve(args.design), String(period), ...frames.map(String) ],
    {encoding : "utf8"}));
check(model.frames.length === frames.length && model.frames[0].banners.length === 11,
      `the model shows the eleven banners (${model.frames[0].banners.length})`);

const pictures = [];
for (let i = 0; i < frames.length; ++i) {
    const frame = frames[i];
    const expected = model.frames[i];
    const what = `frame ${frame} (${expected.time} ms)`;
    const resting = i === frames.length - 1;
    let result = null;
    if (resting) {
        result = await playMovie({swf, modules : args.modules, timeoutMs : 60000});
    } else {
        const stopped = stopSceneAt(movie, frame);
        const copy = join(work, `banners-frame${frame}.swf`);
        writeFileSync(copy, stopped.bytes);
        result = await playMovie({
            swf : copy,
            modules : args.modules,
            traces : stopped.traces,
            timeoutMs : 60000,
        });
        console.log(`${what}: ${stopped.sprites.length} sprites stopped`);
    }
    tally.checkPlayer(result);
    const image = keepShot(args, `banners-frame${frame}`, result.png);
    const checkedLetters = new Set();
    checkBannerFrame(image, expected, model.others, (banner, ok, text, kind) => {
        check(ok, `${what}: ${banner}: ${text}`);
        if (kind === "letter")
            checkedLetters.add(banner);
    });
    // Letters that overlap others are left out; most banners must still have some to judge.
    check(checkedLetters.size >= 6,
          `${what}: letters of ${checkedLetters.size} banners could be judged, at least 6`);
    pictures.push(image);
}

// The checks can fail: the picture at 1000 ms judged by the model at 1800 ms.
const failing = new Set();
checkBannerFrame(pictures[1], model.frames[2], model.others, (banner, ok) => {
    if (!ok)
        failing.add(banner);
});
for (const name of movingBetween)
    check(failing.has(name), `the picture at ${model.frames[1].time} ms judged by the model at ` +
                                 `${model.frames[2].time} ms fails for ${name}`);

tally.finish();
