// Judges one screenshot of the effects movie against the model's play at the same frame, as
// effect_play_state prints it (one entry of its "frames").
//
// What the model says, and what must show:
//   - Rectangles (copies of a rectangle target, unrotated or turned by half turns): at points
//   inside them and inside the
//     target's own place, the colour the model's stacking gives: the stage colour, then every
//     shown rectangle over the point in drawing order, each blended in by its intensity (fade:
//     intensity; slide: position; an effect that makes nothing, such as wipe and iris: only the
//     stage where the target stood).
//   - Letters and texts (unrotated, nearly opaque): ink of the text colour inside each one's
//     rectangle (fly, wave, implode and explode, typewriter, compress: position), and no such ink
//     at points of the target's place that no shown text covers.
// Points where the model cannot say what a pixel shows are left out: near the edge of any shown
// rectangle (antialiasing), inside or near any shown text, and around rotated actors.
//
// checkFrame(image, frame, report) calls report(effectName, ok, text) once per check.

// A channel may come out a few steps off through the 8.8 colour transforms and blending.
const colourTolerance = 8;
// A pixel this close to the text colour in every channel is ink.
const inkTolerance = 40;
// Points this near a rectangle's edge are antialiased; this near a text, its glyphs may reach.
const edgeMargin = 3;
const textMargin = 4;
// Below this intensity a letter's ink no longer reaches the text colour.
const opaqueEnough = 7000;

// Actors turn about their centre, so a half turn leaves a rectangle where it was.
const unrotated = (actor) => actor.rotation % 180 === 0;

function inside([ x, y, width, height ], px, py, margin = 0) {
    return px >= x - margin && px < x + width + margin && py >= y - margin &&
           py < y + height + margin;
}

// Every shown generated actor of the frame, in drawing order, with its effect actor.
function shownActors(frame) {
    const list = [];
    for (const effect of frame.effects)
        for (const actor of effect.actors)
            if (actor.shown && actor.intensity > 0)
                list.push({...actor, effect});
    return list;
}

// The colour the model's stacking gives at a point, or null where it cannot say.
function expectedColour(actors, background, px, py) {
    let colour = background;
    for (const actor of actors) {
        if (!unrotated(actor)) {
            // A rotated actor keeps within the circle around its centre through its corners.
            const [x, y, w, h] = actor.rect;
            const dx = px - (x + w / 2);
            const dy = py - (y + h / 2);
            if (Math.hypot(dx, dy) <= Math.hypot(w, h) / 2 + textMargin)
                return null;
            continue;
        }
        if (actor.kind === "text") {
            if (inside(actor.rect, px, py, textMargin))
                return null;
            continue;
        }
        if (inside(actor.rect, px, py, edgeMargin) && !inside(actor.rect, px, py, -edgeMargin))
            return null;
        if (!inside(actor.rect, px, py))
            continue;
        if (actor.kind !== "rectangle" || !actor.effect.target.colour)
            return null;
        const alpha = actor.intensity / 10000;
        colour =
            colour.map((channel, i) => channel + (actor.effect.target.colour[i] - channel) * alpha);
    }
    return colour.map(Math.round);
}

function gridPoints([ x, y, width, height ]) {
    const points = [];
    for (const fx of [0.1, 0.3, 0.5, 0.7, 0.9])
        for (const fy of [0.25, 0.5, 0.75])
            points.push([ Math.floor(x + fx * width), Math.floor(y + fy * height) ]);
    return points;
}

function onStage(image, [ px, py ]) {
    return px >= 0 && py >= 0 && px < image.width && py < image.height;
}

function near(seen, colour, tolerance) {
    return seen.every((channel, i) => Math.abs(channel - colour[i]) <= tolerance);
}

export function checkFrame(image, frame, background, report) {
    const actors = shownActors(frame);

    for (const effect of frame.effects) {
        const name = effect.name;
        // Colours where rectangles are, or where the target stood.
        const regions = [ effect.target.rect ];
        for (const actor of effect.actors)
            if (actor.shown && actor.kind === "rectangle" && unrotated(actor))
                regions.push(actor.rect);
        for (const region of regions) {
            for (const point of gridPoints(region)) {
                if (!onStage(image, point))
                    continue;
                const colour = expectedColour(actors, background, ...point);
                if (!colour)
                    continue;
                const seen = image.pixel(...point);
                report(name, near(seen, colour, colourTolerance),
                       `colour at (${point}): expected rgb(${colour}), saw rgb(${seen})`);
            }
        }

        if (effect.target.kind !== "text" || !effect.target.colour)
            continue;
        const ink = effect.target.colour;
        const isInk = (px, py) => near(image.pixel(px, py), ink, inkTolerance);
        // Ink inside every letter the model shows (on the stage, unrotated, nearly opaque).
        for (const actor of effect.actors) {
            if (!actor.shown || !unrotated(actor) || actor.intensity < opaqueEnough)
                continue;
            const [x, y, width, height] = actor.rect.map(Math.round);
            if (x < 0 || y < 0 || x + width > image.width || y + height > image.height)
                continue;
            let found = false;
            for (let py = y; py < y + height && !found; ++py)
                for (let px = x; px < x + width && !found; ++px)
                    found = isInk(px, py);
            report(name, found, `"${actor.text}" shows ink in [${[x, y, width, height]}]`);
        }
        // No ink in the target's place where no text stands.
        const [x, y, width, height] = effect.target.rect;
        const stray = [];
        for (let py = y; py < y + height; py += 2) {
            for (let px = x; px < x + width; px += 2) {
                if (!onStage(image, [ px, py ]))
                    continue;
                const covered =
                    actors.some((actor) => (actor.kind === "text" || !unrotated(actor)) &&
                                           expectedColour([ actor ], background, px, py) === null);
                if (!covered && isInk(px, py))
                    stray.push(`(${px}, ${py})`);
            }
        }
        report(name, stray.length === 0,
               `no ink where the model shows no letter; seen at ${stray.slice(0, 5).join(" ")}`);
    }
}
