// Compares a line of text the player drew with the same string drawn as a plain single-line
// text (the reference), character by character, whatever the colours of either.
//
// In a rectangle, the most frequent colour is the background and the colour farthest from it
// the ink; each pixel's coverage is its distance from the background over the ink's (0 to 1).
// Columns holding a pixel of at least kInk coverage are ink columns, and ink columns closer
// than a third of the line's ink height belong to one character: the two blanks between the
// characters of the lines compared are always wider, the gaps inside a character ("...", a low
// double quote) narrower. Each character of the place must match the reference's character of
// the same number in its offset from the first character, its width, its top and bottom (from
// the line's top) and its amount of ink; a character missing, added or drawn as another one
// breaks one of them.

const kInk = 0.3;

function inkOf(image, [ x, y, w, h ]) {
    const seen = new Map();
    for (let py = y; py < y + h; py++)
        for (let px = x; px < x + w; px++) {
            const key = image.pixel(px, py).slice(0, 3).join(",");
            seen.set(key, (seen.get(key) || 0) + 1);
        }
    const background =
        [...seen.entries() ].sort((a, b) => b[1] - a[1])[0][0].split(",").map(Number);
    const distance = (colour) =>
        Math.max(...background.map((channel, i) => Math.abs(colour[i] - channel)));
    let full = 0;
    for (const key of seen.keys())
        full = Math.max(full, distance(key.split(",").map(Number)));
    const coverage = new Float64Array(w * h);
    if (full > 0)
        for (let py = 0; py < h; py++)
            for (let px = 0; px < w; px++) {
                const value = distance(image.pixel(x + px, y + py)) / full;
                coverage[py * w + px] = value >= kInk ? value : 0;
            }
    return {w, h, coverage};
}

// The characters of the line, left to right: {left, right, top, bottom, ink}, with top and
// bottom counted from the line's top ink row.
function charactersOf(image, rect) {
    const {w, h, coverage} = inkOf(image, rect);
    let lineTop = h, lineBottom = -1;
    for (let py = 0; py < h; py++)
        for (let px = 0; px < w; px++)
            if (coverage[py * w + px] > 0) {
                lineTop = Math.min(lineTop, py);
                lineBottom = Math.max(lineBottom, py);
            }
    if (lineBottom < 0)
        return [];
    const gap = Math.max(2, (lineBottom - lineTop + 1) / 3);
    const characters = [];
    let current = null;
    for (let px = 0; px < w; px++) {
        let ink = 0, top = h, bottom = -1;
        for (let py = 0; py < h; py++) {
            const value = coverage[py * w + px];
            if (value > 0) {
                ink += value;
                top = Math.min(top, py);
                bottom = Math.max(bottom, py);
            }
        }
        if (bottom < 0)
            continue;
        if (!current || px - current.right > gap) {
            current = {left : px, right : px, top, bottom, ink : 0};
            characters.push(current);
        }
        current.right = px;
        current.top = Math.min(current.top, top);
        current.bottom = Math.max(current.bottom, bottom);
        current.ink += ink;
    }
    for (const character of characters) {
        character.top -= lineTop;
        character.bottom -= lineTop;
    }
    return characters;
}

// Null when the place's line matches the reference's, else what differs.
export function lineMismatch(image, placeRect, referenceImage, referenceRect) {
    const drawn = charactersOf(image, placeRect);
    const expected = charactersOf(referenceImage, referenceRect);
    if (expected.length === 0)
        return "the reference line shows nothing";
    if (drawn.length !== expected.length)
        return `${drawn.length} characters drawn, ${expected.length} expected`;
    for (let i = 0; i < expected.length; i++) {
        const d = drawn[i], e = expected[i];
        const offset = e.left - expected[0].left;
        const problems = [];
        if (Math.abs(d.left - drawn[0].left - offset) > 3 + offset / 50)
            problems.push(`at ${d.left - drawn[0].left} instead of ${offset}`);
        if (Math.abs(d.right - d.left - (e.right - e.left)) > 2)
            problems.push(`${d.right - d.left + 1} wide instead of ${e.right - e.left + 1}`);
        if (Math.abs(d.top - e.top) > 2 || Math.abs(d.bottom - e.bottom) > 2)
            problems.push(`rows ${d.top}-${d.bottom} instead of ${e.top}-${e.bottom}`);
        if (d.ink < e.ink * 0.75 || d.ink > e.ink / 0.75)
            problems.push(`${d.ink.toFixed(1)} ink instead of ${e.ink.toFixed(1)}`);
        if (problems.length)
            return `character ${i + 1} of ${expected.length}: ${problems.join(", ")}`;
    }
    return null;
}
