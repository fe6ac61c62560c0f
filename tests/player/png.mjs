// Reads the pixels of a PNG as the browser writes its screenshots: 8-bit RGB or RGBA,
// not interlaced. Anything else is refused with a message rather than misread.

import {inflateSync} from "node:zlib";

const signature = Buffer.from([ 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a ]);

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Returns { width, height, pixel(x, y) -> [r, g, b] }.
export function decodePng(buffer) {
    if (buffer.length < 8 || !buffer.subarray(0, 8).equals(signature)) {
        throw new Error("not a PNG file");
    }
    let offset = 8;
    let header = null;
    const data = [];
    while (offset + 8 <= buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString("latin1", offset + 4, offset + 8);
        if (offset + 12 + length > buffer.length)
            throw new Error(`PNG chunk ${type} is cut short`);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === "IHDR") {
            header = {
                width : body.readUInt32BE(0),
                height : body.readUInt32BE(4),
                bitDepth : body[8],
                colorType : body[9],
                interlace : body[12],
            };
        } else if (type === "IDAT") {
            data.push(body);
        } else if (type === "IEND") {
            break;
        }
        offset += 12 + length;
    }
    if (!header)
        throw new Error("PNG has no header chunk");
    const channels = {2 : 3, 6 : 4}[header.colorType];
    if (header.bitDepth !== 8 || !channels || header.interlace !== 0) {
        throw new Error(
            `PNG form not handled (depth ${header.bitDepth}, colour type ${header.colorType}, ` +
                `interlace ${header.interlace})`,
        );
    }
    const {width, height} = header;
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    if (raw.length < height * (stride + 1))
        throw new Error("PNG image data is cut short");
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; i++) {
            const left = i >= channels ? pixels[y * stride + i - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
            let value = line[i];
            if (filter === 1)
                value += left;
            else if (filter === 2)
                value += up;
            else if (filter === 3)
                value += (left + up) >> 1;
            else if (filter === 4)
                value += paeth(left, up, upLeft);
            else if (filter !== 0)
                throw new Error(`PNG line ${y} has unknown filter ${filter}`);
            pixels[y * stride + i] = value & 0xff;
        }
    }
    return {
        width,
        height,
        pixel(x, y) {
            const at = y * stride + x * channels;
            return [ pixels[at], pixels[at + 1], pixels[at + 2] ];
        },
    };
}
