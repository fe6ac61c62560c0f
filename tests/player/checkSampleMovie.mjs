// Exports the sample design with pextor, plays the movie in the independent player and checks
// the screenshot: every shape of the sample scene shows in its colour at its place, the sky
// and the ground show around them, the texts show where their rectangles and alignments put
// them (sampleTextChecks.mjs), and neither the player nor the page complained on the console
// beyond what playerConsole.mjs allows. A second screenshot, after the multi-line text's action
// has run, shows the lines the action set.
//
// Usage: node checkSampleMovie.mjs --pextor <exe> --design <sample.kvd> --work <folder>
//                                  --modules <folder holding node_modules>
// Writes <work>/sample.swf and <work>/sample.png; exits 0 when every check passes.

import {playMovie} from "./playMovie.mjs";
import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";
import {checkReplacedLines, checkTexts} from "./sampleTextChecks.mjs";

const args = movieCheckArgs("checkSampleMovie");

// The sample scene (examples/MakeSample.cpp), stage 480 x 320 pixels, drawn in this order:
//   Sky     rectangle   0,   0, 480 x 200  (200, 225, 255)
//   Ground  rectangle   0, 200, 480 x 120  ( 90, 160,  70)
//   Sun     ellipse   360,  30,  70 x  70  (255, 210,  40)
//   House   rectangle  80, 140, 140 x 110  (190,  80,  60)
//   Door    rectangle 135, 190,  30 x  60  (100,  60,  30)  rounded corners are not exported
//   Window  rectangle  95, 160,  30 x  30  (255, 255, 255)  3-pixel outline, unfilled
//   Cloud   ellipse    60,  30, 120 x  45  (255, 255, 255)
//   Tree    ellipse   290, 120,  80 x 100  ( 40, 120,  50)
const sky = [ 200, 225, 255 ];
const ground = [ 90, 160, 70 ];
const sun = [ 255, 210, 40 ];
const house = [ 190, 80, 60 ];
const door = [ 100, 60, 30 ];
const white = [ 255, 255, 255 ];
const tree = [ 40, 120, 50 ];

// Points well inside one area each (antialiased edges stay out of it). The corner points of the
// ellipses' bounding boxes must show what lies behind, which tells an ellipse from a rectangle.
const expectations = [
    {what : "sky, top left", at : [ 20, 20 ], colour : sky},
    {what : "sky, middle", at : [ 250, 100 ], colour : sky},
    {what : "sky, right of the tree", at : [ 460, 180 ], colour : sky},
    {what : "ground, bottom left", at : [ 20, 300 ], colour : ground},
    {what : "ground, bottom right", at : [ 460, 300 ], colour : ground},
    {what : "ground, under the house", at : [ 150, 280 ], colour : ground},
    {what : "sun, centre", at : [ 395, 65 ], colour : sun},
    {what : "sun, near its right edge", at : [ 425, 65 ], colour : sun},
    {what : "sky at the sun's bounding-box corner", at : [ 363, 33 ], colour : sky},
    {what : "house, left part", at : [ 88, 230 ], colour : house},
    {what : "house, right part", at : [ 200, 160 ], colour : house},
    {what : "door, centre", at : [ 150, 220 ], colour : door},
    {what : "window frame, left side", at : [ 96, 175 ], colour : white},
    {what : "window frame, top side", at : [ 110, 161 ], colour : white},
    {what : "house through the unfilled window", at : [ 110, 175 ], colour : house},
    {what : "cloud, centre", at : [ 120, 52 ], colour : white},
    {what : "cloud, near its left edge", at : [ 66, 52 ], colour : white},
    {what : "sky at the cloud's bounding-box corner", at : [ 63, 33 ], colour : sky},
    {what : "tree, centre", at : [ 330, 170 ], colour : tree},
    {what : "tree, lower part (over the ground)", at : [ 330, 210 ], colour : tree},
    {what : "sky at the tree's bounding-box corner", at : [ 293, 123 ], colour : sky},
    {what : "ground at the tree's bounding-box corner", at : [ 293, 217 ], colour : ground},
];

// Colours reach the movie through 8.8 colour transforms, so a channel may come out one or two
// below the design value; the tolerance still tells every colour of the scene apart.
const tolerance = 6;

const swf = exportDesign(args, "sample");

// The multi-line text's action runs 4 seconds into the scene: the first screenshot, taken about
// a second in, shows the design's lines, the one after this wait the lines the action set.
const result = await playMovie({
    swf,
    modules : args.modules,
    steps : [ async (page) => page.waitForTimeout(5000) ],
});

const tally = new Tally();
const check = tally.check;
tally.checkPlayer(result);
const state = result.state;
if (state.phase === "loaded") {
    check(state.swfVersion === 5, `the movie is SWF version 5 (got ${state.swfVersion})`);
    check(
        state.width === 480 && state.height === 320,
        `the stage is 480 x 320 (got ${state.width} x ${state.height})`,
    );
}
if (result.png) {
    const image = keepShot(args, "sample", result.png);
    check(
        image.width === 480 && image.height === 320,
        `the screenshot is 480 x 320 (got ${image.width} x ${image.height})`,
    );
    tally.checkColours(image, expectations, tolerance);
    checkTexts(image, check);
}
check(result.shots && result.shots.length === 1 && result.shots[0].settled,
      "a still screenshot after the multi-line text's action");
if (result.shots && result.shots.length === 1)
    checkReplacedLines(keepShot(args, "sample-after", result.shots[0].png), check);

tally.finish();
