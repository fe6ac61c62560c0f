// Exports the media sample with pextor, plays the movie in the independent player and checks
// the screenshots: the JPEG picture's colours where the photo stands, the backdrop through the
// GIF badge's transparent pixels, and what the mouse does: pointing at the button lights it
// blue, clicking it lights the lamp yellow. The console must show no complaint beyond what
// playerConsole.mjs allows.
//
// Usage: node checkMediaMovie.mjs --pextor <exe> --design <media.kvd> --work <folder>
//                                 --modules <folder holding node_modules>
// Writes <work>/media.swf and <work>/media-<n>.png; exits 0 when every check passes.

import {playMovie} from "./playMovie.mjs";
import {exportDesign, keepShot, movieCheckArgs, Tally} from "./movieCheck.mjs";

const args = movieCheckArgs("checkMediaMovie");

// The media sample (examples/MakeMediaSample.cpp), stage 480 x 320 pixels:
//   Backdrop  rectangle   0,   0, 480 x 320  (230, 230, 200)
//   Photo     JPEG 80 x 60 at 20, 20 shown 160 x 120: quarters red, green / blue, yellow
//   Badge     GIF 24 x 24 at 220, 20 shown 120 x 120 (5 pixels each): transparent square,
//             purple ring (7 <= distance < 11 from the middle), white dot (distance < 3)
//   Button    rectangle  40, 200, 120 x 60   (60, 60, 60); mouse over: (70, 110, 230)
//   Lamp      ellipse   240, 190,  80 x 80   (80, 80, 80); button clicked: (255, 220, 0)
const backdrop = [ 230, 230, 200 ];
const badgePixel = (x, y) => [ 220 + 5 * x + 2, 20 + 5 * y + 2 ];
const button = [ 100, 230 ];
const lamp = [ 280, 230 ];

const still = [
    {what : "photo, red quarter", at : [ 60, 50 ], colour : [ 200, 40, 40 ], tolerance : 16},
    {what : "photo, green quarter", at : [ 140, 50 ], colour : [ 40, 160, 60 ], tolerance : 16},
    {what : "photo, blue quarter", at : [ 60, 110 ], colour : [ 40, 80, 200 ], tolerance : 16},
    {what : "photo, yellow quarter", at : [ 140, 110 ], colour : [ 230, 200, 40 ], tolerance : 16},
    {what : "backdrop left of the photo", at : [ 10, 60 ], colour : backdrop},
    {what : "badge, white dot", at : badgePixel(12, 12), colour : [ 255, 255, 255 ]},
    {what : "badge, purple ring", at : badgePixel(21, 12), colour : [ 120, 40, 160 ]},
    {what : "badge, ring left side", at : badgePixel(2, 12), colour : [ 120, 40, 160 ]},
    {what : "backdrop through the badge's hole", at : badgePixel(17, 12), colour : backdrop},
    {what : "backdrop through the badge's corner", at : badgePixel(1, 1), colour : backdrop},
];
const grey = {what : "button before the mouse", at : button, colour : [ 60, 60, 60 ]};
const lampOff = {what : "lamp before the click", at : lamp, colour : [ 80, 80, 80 ]};
const pointed = {what : "button under the mouse", at : button, colour : [ 70, 110, 230 ]};
const lampOn = {what : "lamp after the click", at : lamp, colour : [ 255, 220, 0 ]};

// Colours reach the movie through 8.8 colour transforms, so a channel may come out one or two
// off; JPEG pictures a few more.
const tolerance = 6;

const swf = exportDesign(args, "media");

const result = await playMovie({
    swf,
    modules : args.modules,
    steps : [
        async (page) => page.mouse.move(button[0], button[1], {steps : 4}),
        async (page) => page.mouse.click(button[0], button[1]),
    ],
});

const tally = new Tally();
const check = tally.check;
tally.checkPlayer(result);

function checkShot(png, name, expectations) {
    tally.checkColours(keepShot(args, `media-${name}`, png), expectations, tolerance, name);
}

if (result.png)
    checkShot(result.png, "still", [...still, grey, lampOff ]);
check(result.shots.length === 2, "a screenshot after the mouse-over and after the click");
if (result.shots.length === 2) {
    check(result.shots.every((shot) => shot.settled), "each settled on a still picture");
    checkShot(result.shots[0].png, "pointed", [...still, pointed, lampOff ]);
    checkShot(result.shots[1].png, "clicked", [...still, pointed, lampOn ]);
}

tally.finish();
