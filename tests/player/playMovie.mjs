// Plays one movie in the self-hosted player inside headless Chromium and takes a screenshot of
// the stage once the movie has settled past its preloader.
//
// The page, the player's files and the movie are served from a loopback HTTP server (the player
// loads its WebAssembly over http, never from file://). Nothing leaves 127.0.0.1: the browser
// runs with a fresh profile and with background networking, component updates and sync off.

import {mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from "node:fs";
import {createServer} from "node:http";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {dirname, extname, join, normalize, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";

import {consoleFailures, watchConsole} from "./playerConsole.mjs";

const here = dirname(fileURLToPath(import.meta.url));

const mimeTypes = {
    ".html" : "text/html; charset=utf-8",
    ".js" : "text/javascript; charset=utf-8",
    ".map" : "application/json",
    ".wasm" : "application/wasm",
    ".swf" : "application/x-shockwave-flash",
};

// Serves /player.html, /ruffle/<file> from the player package and /movie.swf; nothing else.
function startServer(ruffleDir, swfPath) {
    const server = createServer((request, response) => {
        const url = new URL(request.url, "http://127.0.0.1");
        let file = null;
        if (url.pathname === "/player.html") {
            file = join(here, "player.html");
        } else if (url.pathname === "/movie.swf") {
            file = swfPath;
        } else if (url.pathname.startsWith("/ruffle/")) {
            const candidate = normalize(join(ruffleDir, decodeURIComponent(url.pathname.slice(8))));
            if (candidate.startsWith(ruffleDir + sep))
                file = candidate;
        }
        let body = null;
        try {
            if (file && statSync(file).isFile())
                body = readFileSync(file);
        } catch {
            body = null;
        }
        if (!body) {
            response.writeHead(url.pathname === "/favicon.ico" ? 204 : 404);
            response.end();
            return;
        }
        response.writeHead(200, {
            "Content-Type" : mimeTypes[extname(file)] || "application/octet-stream",
            "Content-Length" : body.length,
            "Cache-Control" : "no-store",
        });
        response.end(body);
    });
    return new Promise((resolvePromise, reject) => {
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => resolvePromise(server));
    });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Options:
//   swf          path of the movie
//   modules      folder whose node_modules holds @ruffle-rs/ruffle and playwright-core
//   chromium     browser executable (default $KIVO_CHROMIUM or /usr/bin/chromium)
//   settleFrames frames the movie plays before the first screenshot (default: its frame count
//                plus a few, at least one second), enough to pass the preloader and dispatcher
//   timeoutMs    limit for loading, for the screenshots to settle and for the traces to arrive
//   traces       optional list of trace messages: instead of playing settleFrames, the first
//                screenshot waits until the movie has traced every one of them (a movie that
//                comes to rest after its traces, as swfStopAt.mjs makes them); throws when they
//                do not all arrive within timeoutMs
//   steps        optional list of async (page) => {...} actions (mouse moves, clicks); after
//                each the picture is let settle again and screenshot into the result's shots
// Returns { png, state, console, shots }, console being the watch of playerConsole.mjs (judge it
// with consoleFailures). Throws when the browser cannot start or the player never reports the
// movie as loaded.
export async function playMovie(options) {
    const modules = resolve(options.modules);
    const requireFromModules = createRequire(join(modules, "package.json"));
    const {chromium} = requireFromModules("playwright-core");
    const ruffleDir = dirname(requireFromModules.resolve("@ruffle-rs/ruffle/package.json"));
    const executablePath = options.chromium || process.env.KIVO_CHROMIUM || "/usr/bin/chromium";
    const timeoutMs = options.timeoutMs || 30000;

    const server = await startServer(ruffleDir, resolve(options.swf));
    const profile = mkdtempSync(join(tmpdir(), "kivo-player-"));
    let context = null;
    try {
        // The player refuses to start without a preferred language it knows, and the C locale
        // gives none: the browser runs in US English whatever the caller's locale.
        context = await chromium.launchPersistentContext(profile, {
            executablePath,
            headless : true,
            locale : "en-US",
            viewport : {width : 800, height : 600},
            deviceScaleFactor : 1,
            timeout : timeoutMs,
            env : {
                ...process.env,
                LANG : "en_US.UTF-8",
                LANGUAGE : "en_US:en",
                LC_ALL : "en_US.UTF-8"
            },
            args : [
                "--no-sandbox",
                "--disable-gpu",
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                "--no-first-run",
                "--lang=en-US",
            ],
        });
        const page = context.pages()[0] || (await context.newPage());
        const consoleWatch = watchConsole(page);

        const port = server.address().port;
        await page.goto(`http://127.0.0.1:${port}/player.html`, {timeout : timeoutMs});
        await page.waitForFunction(() => window.playerState.phase !== "starting", null, {
            timeout : timeoutMs,
            polling : 50,
        });
        let state = await page.evaluate(() => window.playerState);
        if (state.phase !== "loaded") {
            return {png : null, state, console : consoleWatch, shots : []};
        }

        // The player exposes no frame counter, so the movie plays for a fixed number of frames
        // and then counts as settled once two screenshots in a row are the same.
        const settleFrames = options.settleFrames || state.numFrames + 5;
        const frameRate = state.frameRate > 0 ? state.frameRate : 12;
        const clip = {x : 0, y : 0, width : state.width, height : state.height};
        const settle = async (waitMs) => {
            await sleep(waitMs);
            let previous = await page.screenshot({clip, type : "png"});
            const deadline = Date.now() + timeoutMs;
            while (Date.now() < deadline) {
                await sleep(250);
                const next = await page.screenshot({clip, type : "png"});
                if (next.equals(previous))
                    return {png : next, settled : true};
                previous = next;
            }
            return {png : previous, settled : false};
        };
        let first = null;
        if (options.traces) {
            await page.waitForFunction(
                (wanted) => wanted.every((m) => window.playerState.traces.includes(m)),
                options.traces, {timeout : timeoutMs, polling : 50});
            first = await settle(0);
        } else {
            first = await settle(Math.max(1000, (settleFrames * 1000) / frameRate));
        }
        const png = first.settled ? first.png : null;
        const previous = first.png;
        const shots = [];
        for (const step of options.steps || []) {
            await step(page);
            shots.push(await settle(500));
        }
        state = await page.evaluate(() => window.playerState);
        state.settled = png !== null;
        return {png : png || previous, state, console : consoleWatch, shots};
    } finally {
        if (context)
            await context.close().catch(() => {});
        server.close();
        rmSync(profile, {recursive : true, force : true});
    }
}

// Run directly: node playMovie.mjs <movie.swf> <screenshot.png> <folder holding node_modules>
if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [swf, out, modules] = process.argv.slice(2);
    if (!swf || !out || !modules) {
        console.error("usage: node playMovie.mjs <movie.swf> <screenshot.png> <modules folder>");
        process.exit(2);
    }
    const result = await playMovie({swf, modules});
    if (result.png)
        writeFileSync(out, result.png);
    const failures = consoleFailures(result.console);
    console.log(JSON.stringify({...result, png : result.png ? out : null, failures}, null, 2));
    process.exit(result.png && result.state.errors.length === 0 && failures.length === 0 ? 0 : 1);
}
