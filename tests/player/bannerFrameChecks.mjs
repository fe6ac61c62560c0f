// Judges one screenshot of the banners of a movie against the model's play at the same frame, as
// banner_play_state prints it (one entry of its "frames", with the print's "others").
//
// Each banner draws in a colour of its own. What the model says, and what must show:
//   - every letter (and the typewriter's cursor) that is shown, nearly opaque, unrotated, on the
//     stage and clear of other banners' actors and of the design's other actors: ink of its
//     banner's colour inside its rectangle;
//   - nowhere on the stage away from every shown banner actor and from the other actors: no ink
//     of a banner's colour (a letter left behind, or drawn where the model has none).
// Points near a shown actor are left to that actor: glyphs reach past their boxes, antialiased
// edges of one colour pass near another, and rotated letters sweep a circle.
//
// checkBannerFrame(image, frame, others, report) calls report(bannerName, ok, text, kind) per
// check, kind being "letter" or "stray".

// A pixel this close to a banner's colour in every channel is ink.
const inkTolerance = 40;
// Glyphs may reach this far past their boxes; antialiased edges too.
const textMargin = 4;
// Ink this many pixels or more counts: a letter of 19 pixels leaves dozens.
const enoughInk = 3;
// From this intensity a letter's ink reaches its colour.
const opaqueEnough = 9900;
// A glyph narrower than this ("i", "l") is a stroke of a pixel or two, all antialiased: its ink
// need not reach its colour anywhere.
const judgedWidth = 4;

const isBlank = (actor) => actor.kind === "text" && actor.text.trim() === "";
const unrotated = (actor) => actor.rotation % 360 === 0;

// The area an actor may paint: its rectangle and a margin, or the circle around its centre
// through its corners when it is turned.
function reaches(actor, px, py) {
    const [x, y, w, h] = actor.rect;
    if (!unrotated(actor)) {
        const dx = px - (x + w / 2);
        const dy = py - (y + h / 2);
        return Math.hypot(dx, dy) <= Math.hypot(w, h) / 2 + textMargin;
    }
    return px >= x - textMargin && px < x + w + textMargin && py >= y - textMargin &&
           py < y + h + textMargin;
}

function overlaps([ ax, ay, aw, ah ], [ bx, by, bw, bh ], margin) {
    return ax < bx + bw + margin && bx < ax + aw + margin && ay < by + bh + margin &&
           by < ay + ah + margin;
}

function isInk(image, px, py, colour) {
    const seen = image.pixel(px, py);
    return colour.every((channel, i) => Math.abs(seen[i] - channel) <= inkTolerance);
}

export function checkBannerFrame(image, frame, others, report) {
    const shown = [];
    for (const banner of frame.banners)
        for (const actor of banner.actors)
            if (actor.shown && actor.intensity > 0 && !isBlank(actor))
                shown.push({...actor, banner});

    // Letters where the model puts them.
    for (const actor of shown) {
        const [x, y, w, h] = actor.rect.map(Math.round);
        const onStage = x >= 0 && y >= 0 && x + w <= image.width && y + h <= image.height;
        const clear = !shown.some((other) => other.banner !== actor.banner &&
                                             overlaps(actor.rect, other.rect, textMargin)) &&
                      !others.some((rect) => overlaps(actor.rect, rect, textMargin));
        if (actor.intensity < opaqueEnough || !unrotated(actor) || !onStage || !clear ||
            w < judgedWidth)
            continue;
        let ink = 0;
        for (let py = y; py < y + h; py++)
            for (let px = x; px < x + w; px++)
                if (isInk(image, px, py, actor.banner.colour))
                    ink++;
        const what = actor.kind === "text" ? `"${actor.text}"` : actor.kind;
        report(actor.banner.name, ink >= enoughInk,
               `${what} at [${[x, y, w, h]}]: ${ink} pixels of rgb(${actor.banner.colour})`,
               "letter");
    }

    // No ink of a banner's colour away from every shown actor.
    const stray = new Map(frame.banners.map((banner) => [banner.name, []]));
    for (let py = 0; py < image.height; py++) {
        for (let px = 0; px < image.width; px++) {
            if (others.some(([ x, y, w, h ]) => px >= x - textMargin && px < x + w + textMargin &&
                                                py >= y - textMargin && py < y + h + textMargin))
                continue;
            if (shown.some((actor) => reaches(actor, px, py)))
                continue;
            for (const banner of frame.banners)
                if (isInk(image, px, py, banner.colour))
                    stray.get(banner.name).push([ px, py ]);
        }
    }
    for (const banner of frame.banners) {
        const found = stray.get(banner.name);
        report(banner.name, found.length < enoughInk,
               `${found.length} pixels of rgb(${banner.colour}) where the model shows none` +
                   (found.length ? `, first at (${found[0]})` : ""),
               "stray");
    }
}
