// A copy of an exported movie whose first scene comes to rest at a chosen frame, so that the
// player's picture of that frame can be checked without racing the clock.
//
// The exporter's movie plays each scene as a sprite placed on the main timeline's frame labelled
// "sf0", "sf1", ...; inside it every layer, group and effect actor is a sprite of its own, placed
// in its parent's first frame and recorded frame for frame with it, so all of them show frame n
// at the same moment. The copy adds, to frame n of the scene sprite and of every sprite placed
// (at any depth) inside it, the actions [Push "stopped <sprite id>", Trace, Stop]. The player
// reports each trace to the page (playMovie's `traces`), and once every one has arrived the whole
// scene stands still on frame n. A nested sprite with n frames or fewer has already come to rest
// on its own, as the exporter closes every sprite, and is left as it is. So is one whose frames
// from n on follow a frame label: those are mouse-event timelines, which play only when the
// event comes (until then the sprite rests in its first frames).
//
// Only what this check needs of the file format is read: the uncompressed header, tag headers,
// DefineSprite bodies, FrameLabel texts and PlaceObject2's character id. Anything else in the
// file is copied byte for byte.

const kEnd = 0;
const kShowFrame = 1;
const kDoAction = 12;
const kPlaceObject2 = 26;
const kDefineSprite = 39;
const kFrameLabel = 43;

const kActionStop = 0x07;
const kActionTrace = 0x26;
const kActionPush = 0x96;

// The tags of a run up to and including End: {code, body, raw} with raw the whole tag's bytes.
function readTags(bytes, start, end, where) {
    const tags = [];
    let offset = start;
    while (offset < end) {
        if (offset + 2 > end)
            throw new Error(`${where}: a tag header runs past the end`);
        const word = bytes.readUInt16LE(offset);
        const code = word >> 6;
        let length = word & 0x3f;
        let headerLength = 2;
        if (length === 0x3f) {
            if (offset + 6 > end)
                throw new Error(`${where}: a long tag header runs past the end`);
            length = bytes.readUInt32LE(offset + 2);
            headerLength = 6;
        }
        const bodyStart = offset + headerLength;
        if (bodyStart + length > end)
            throw new Error(`${where}: tag ${code} at byte ${offset} runs past the end`);
        tags.push({
            code,
            body : bytes.subarray(bodyStart, bodyStart + length),
            raw : bytes.subarray(offset, bodyStart + length),
        });
        offset = bodyStart + length;
        if (code === kEnd)
            return tags;
    }
    throw new Error(`${where}: no End tag`);
}

// A tag with a long header, which every tag code allows.
function writeTag(code, body) {
    const header = Buffer.alloc(6);
    header.writeUInt16LE((code << 6) | 0x3f, 0);
    header.writeUInt32LE(body.length, 2);
    return Buffer.concat([ header, body ]);
}

function placedCharacter(tag) {
    const flags = tag.body[0];
    const hasCharacter = (flags & 0x02) !== 0;
    return hasCharacter ? tag.body.readUInt16LE(3) : null;
}

function stopAction(message) {
    const text = Buffer.from(message + "\0", "latin1");
    const push = Buffer.alloc(3);
    push[0] = kActionPush;
    push.writeUInt16LE(text.length + 1, 1);
    return Buffer.concat([
        push, Buffer.from([ 0 ]), text, Buffer.from([ kActionTrace ]),
        Buffer.from([ kActionStop, 0 ])
    ]);
}

// The movie's bytes with its scene `scene` (0 for the first) stopping at `frame` (1 for the first
// frame). Returns {bytes, traces, scene: the scene sprite's id, frames: its frame count, sprites:
// the ids of the sprites that stop}. Throws when the movie is not laid out as described above or
// the scene and every sprite inside it are shorter than the frame.
export function stopSceneAt(movie, frame, scene = 0) {
    const bytes = Buffer.from(movie);
    if (bytes.toString("latin1", 0, 3) !== "FWS")
        throw new Error("the movie is not an uncompressed SWF file");
    if (bytes.readUInt32LE(4) !== bytes.length)
        throw new Error(`the header's file length ${bytes.readUInt32LE(4)} is not ${bytes.length}`);
    const rectBits = bytes[8] >> 3;
    const tagsStart = 8 + Math.ceil((5 + 4 * rectBits) / 8) + 4;
    const tags = readTags(bytes, tagsStart, bytes.length, "the main timeline");

    const sprites = new Map();
    for (const tag of tags) {
        if (tag.code !== kDefineSprite)
            continue;
        const id = tag.body.readUInt16LE(0);
        const spriteTags = readTags(tag.body, 4, tag.body.length, `sprite ${id}`);
        // The frames the sprite plays from its start: those before its first label.
        let playedFrames = 0;
        for (const inner of spriteTags) {
            if (inner.code === kFrameLabel)
                break;
            if (inner.code === kShowFrame)
                playedFrames++;
        }
        sprites.set(id, {
            tag,
            frameCount : tag.body.readUInt16LE(2),
            playedFrames,
            tags : spriteTags,
        });
    }

    // The sprite placed on the main timeline in the frame labelled "sf<scene>".
    const label = `sf${scene}`;
    let sceneId = null;
    let inLabelledFrame = false;
    for (const tag of tags) {
        if (tag.code === kFrameLabel)
            inLabelledFrame = tag.body.toString("latin1").replace(/\0.*$/s, "") === label;
        else if (tag.code === kShowFrame)
            inLabelledFrame = false;
        else if (inLabelledFrame && tag.code === kPlaceObject2 && sprites.has(placedCharacter(tag)))
            sceneId = placedCharacter(tag);
    }
    if (sceneId === null)
        throw new Error(`no sprite is placed in the main timeline's frame "${label}"`);
    const sceneFrames = sprites.get(sceneId).frameCount;
    if (!(frame >= 1))
        throw new Error(`frame ${frame} is not a frame of the scene`);

    // The scene sprite and every sprite placed inside it, at any depth.
    const stopping = [];
    const seen = new Set([ sceneId ]);
    const pending = [ sceneId ];
    while (pending.length > 0) {
        const id = pending.shift();
        const sprite = sprites.get(id);
        if (sprite.playedFrames > frame)
            stopping.push(id);
        for (const tag of sprite.tags) {
            const child = tag.code === kPlaceObject2 ? placedCharacter(tag) : null;
            if (child !== null && sprites.has(child) && !seen.has(child)) {
                seen.add(child);
                pending.push(child);
            }
        }
    }

    // A scene that never ends keeps only the frames up to its own last change, and so may be
    // shorter than the sprites inside it; the frame must lie inside one of them at least.
    if (stopping.length === 0)
        throw new Error(`frame ${frame} is not inside the scene's sprites (the scene has ` +
                        `${sceneFrames} frames)`);

    const traces = [];
    const replaced = new Map();
    for (const id of stopping) {
        const sprite = sprites.get(id);
        const message = `stopped ${id}`;
        traces.push(message);
        const parts = [ sprite.tag.body.subarray(0, 4) ];
        let shown = 0;
        for (const tag of sprite.tags) {
            if (tag.code === kShowFrame && ++shown === frame)
                parts.push(writeTag(kDoAction, stopAction(message)));
            parts.push(tag.raw);
        }
        replaced.set(sprite.tag, writeTag(kDefineSprite, Buffer.concat(parts)));
    }

    const out = Buffer.concat(
        [ bytes.subarray(0, tagsStart), ...tags.map((tag) => replaced.get(tag) || tag.raw) ]);
    out.writeUInt32LE(out.length, 4);
    return {bytes : out, traces, scene : sceneId, frames : sceneFrames, sprites : stopping};
}
