// The sample design's texts in a screenshot: ink of each text's colour inside its rectangle and
// none around it, single-line texts placed by their alignment, and a multi-line text's lines
// where the model breaks them (one band of ink per display line, each as wide as the model
// measures it).
//
// The rectangles, colours and line widths are those make_sample prints (examples/MakeSample.cpp).

// Single-line texts, bold "Arial" 16 pixels high: [x, y, width, height].
export const singleLineTexts = [
    {
        what : "left-aligned text",
        rect : [ 190, 2, 150, 16 ],
        colour : [ 200, 0, 0 ],
        align : "left"
    },
    {what : "centred text", rect : [ 190, 20, 150, 16 ], colour : [ 0, 0, 160 ], align : "centre"},
    {
        what : "right-aligned text",
        rect : [ 190, 38, 150, 16 ],
        colour : [ 120, 0, 140 ],
        align : "right"
    },
    {
        what : "stretched text",
        rect : [ 190, 56, 150, 16 ],
        colour : [ 0, 110, 110 ],
        align : "stretch"
    },
    {what : "auto-width text", rect : [ 190, 74, 73, 16 ], colour : [ 170, 70, 0 ], align : "auto"},
];

// The multi-line text, bold "Arial" 11 points, and the widths (pixels) of its display lines as
// the model wraps them: the design's lines first, the lines its action sets after 4 seconds.
export const notes = {
    what : "multi-line text",
    rect : [ 230, 228, 220, 84 ],
    colour : [ 250, 240, 120 ],
    lines : [ 210, 68, 153 ],
    replacedLines : [ 199, 155, 173 ],
};

// A pixel within this distance of the text colour in every channel is ink.
const inkTolerance = 40;
// How far around a rectangle no ink of its colour may show.
const margin = 10;
// How close (pixels) aligned ink must come to the side it is aligned to.
const alignSlack = 3;
// A movie line's ink may differ this much from the model's measure (the movie draws the font's
// cell at the point size, the model measures at the rounded pixel height).
const widthSlack = 10;

function isInk(image, x, y, colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return false;
    const seen = image.pixel(x, y);
    return colour.every((channel, i) => Math.abs(seen[i] - channel) <= inkTolerance);
}

// The ink inside the rectangle (count and extent) and the ink found in the margin around it.
function inkAround(image, [ x, y, w, h ], colour) {
    const inside = {count : 0, minX : Infinity, maxX : -Infinity, rows : new Set()};
    let outside = 0;
    for (let py = y - margin; py < y + h + margin; py++) {
        for (let px = x - margin; px < x + w + margin; px++) {
            if (!isInk(image, px, py, colour))
                continue;
            if (px >= x && px < x + w && py >= y && py < y + h) {
                inside.count++;
                inside.minX = Math.min(inside.minX, px);
                inside.maxX = Math.max(inside.maxX, px);
                inside.rows.add(py);
            } else {
                outside++;
            }
        }
    }
    return {inside, outside};
}

// Runs of rows that hold ink, top to bottom, each with its ink extent.
function bands(image, [ x, y, w, h ], colour) {
    const found = [];
    let current = null;
    for (let py = y; py < y + h; py++) {
        let minX = Infinity, maxX = -Infinity;
        for (let px = x; px < x + w; px++) {
            if (isInk(image, px, py, colour)) {
                minX = Math.min(minX, px);
                maxX = Math.max(maxX, px);
            }
        }
        if (minX === Infinity) {
            current = null;
            continue;
        }
        if (!current) {
            current = {top : py, bottom : py, minX, maxX};
            found.push(current);
        } else {
            current.bottom = py;
            current.minX = Math.min(current.minX, minX);
            current.maxX = Math.max(current.maxX, maxX);
        }
    }
    return found;
}

// The single-line texts and the multi-line text's design lines.
export function checkTexts(image, check) {
    for (const text of singleLineTexts) {
        const [x, , w] = text.rect;
        const {inside, outside} = inkAround(image, text.rect, text.colour);
        check(inside.count >= 20, `${text.what}: ink of rgb(${text.colour}) inside its rectangle ` +
                                      `(${inside.count} pixels)`);
        check(outside === 0, `${text.what}: no ink of its colour around its rectangle ` +
                                 `(${outside} pixels)`);
        if (inside.count === 0)
            continue;
        const left = inside.minX - x;
        const right = x + w - 1 - inside.maxX;
        const centre = (inside.minX + inside.maxX) / 2 - (x + (w - 1) / 2);
        const placed = {
            left : left <= alignSlack && right > 20,
            centre : Math.abs(centre) <= alignSlack && left > 20,
            right : right <= alignSlack && left > 20,
            stretch : left <= alignSlack + 1 && right <= alignSlack + 1,
            auto : left <= alignSlack && right <= alignSlack,
        }[text.align];
        check(placed, `${text.what}: ink from x ${inside.minX} to ${inside.maxX} in a box from ` +
                          `${x} to ${x + w - 1} (${text.align})`);
    }
    checkLines(image, notes.lines, "design lines", check);
}

// The multi-line text's lines after its action.
export function checkReplacedLines(image, check) {
    checkLines(image, notes.replacedLines, "lines set by the action", check);
}

function checkLines(image, widths, what, check) {
    const {outside} = inkAround(image, notes.rect, notes.colour);
    check(outside === 0, `${notes.what}: no ink of its colour around its rectangle (${outside})`);
    const found = bands(image, notes.rect, notes.colour);
    check(found.length === widths.length,
          `${notes.what}, ${what}: ${widths.length} lines of ink (found ${found.length}: ` +
              found.map((b) => `rows ${b.top}-${b.bottom} x ${b.minX}-${b.maxX}`).join(", ") + ")");
    for (let i = 0; i < Math.min(found.length, widths.length); i++) {
        const band = found[i];
        const width = band.maxX - band.minX + 1;
        check(band.minX - notes.rect[0] <= alignSlack,
              `${notes.what}, ${what}, line ${i + 1}: starts at the left edge (x ${band.minX})`);
        check(Math.abs(width - widths[i]) <= widthSlack,
              `${notes.what}, ${what}, line ${i + 1}: ${width} pixels wide, the model ` +
                  `measures ${widths[i]}`);
    }
}
