// Reads what the player and the page say on the browser console while a movie plays, and tells
// which of it fails a check.
//
// The player logs its own errors and warnings as ordinary console lines (type "log") that begin
// "%cERROR" or "%cWARN", followed by the source location and the message. Every such line fails a
// check, except the few that the movies of this exporter cause by their design (allowedComplaints).
// The page's own console errors and uncaught exceptions fail it too.
//
// Use: const watch = watchConsole(page) before the movie loads; after playing,
// consoleFailures(watch) lists one text per failure (empty when the console was clean) and
// allowedSeen(watch) the allowed complaints that were logged.

// Complaints the exporter's movies cause on purpose. Each entry: the level, a pattern on the
// message, and why it is harmless.
export const allowedComplaints = [
    {
        level : "WARN",
        // A finite scene ends with [SetTarget "_level0", goto "mainplay", SetTarget "", Stop]:
        // the goto removes the scene's own sprite, so the last Stop has no target left. The main
        // timeline has already moved on to the dispatcher, which is all the Stop was for.
        pattern : /^Stop: Invalid target\b/,
    },
    {
        level : "WARN",
        // The preloader's "L O A D I N G" text uses the device font "_sans"; the player looks it
        // up among the fonts it knows by name and finds none in a headless browser.
        pattern : /^Unknown device font "/,
    },
];

// The player's log line as {level, source, message}, or null for any other console text.
export function parseComplaint(text) {
    const match = /^%c(ERROR|WARN)%c\s*(\S*)%c\s?([\s\S]*)$/.exec(text);
    if (!match)
        return null;
    // Playwright appends the %c style arguments to the text; the player's are the last three.
    const message = match[3].replace(/\s+color: [^;]*; background: #[0-9a-fA-F]+ color: [\s\S]*$/, "");
    return {level : match[1], source : match[2], message};
}

export function isAllowed(complaint) {
    return allowedComplaints.some(
        (allowed) => allowed.level === complaint.level && allowed.pattern.test(complaint.message));
}

// Collects the console of the page from now on.
export function watchConsole(page) {
    const watch = {lines : [], pageErrors : []};
    page.on("console", (message) => {
        const text = message.text();
        watch.lines.push(text);
        if (message.type() === "error")
            watch.pageErrors.push(text);
    });
    page.on("pageerror", (error) => watch.pageErrors.push("page error: " + error.message));
    return watch;
}

function describe(complaint) {
    return `${complaint.level} ${complaint.source} ${complaint.message}`;
}

// One text per console line that fails the check.
export function consoleFailures(watch) {
    const failures = [];
    for (const text of watch.lines) {
        const complaint = parseComplaint(text);
        if (complaint && !isAllowed(complaint))
            failures.push(`the player logged: ${describe(complaint)}`);
    }
    for (const text of watch.pageErrors) {
        // A player complaint logged as a console error is reported once, above.
        if (!parseComplaint(text))
            failures.push(`the page logged an error: ${text}`);
    }
    return failures;
}

// The allowed complaints that were logged, for the record.
export function allowedSeen(watch) {
    return watch.lines.map(parseComplaint).filter((c) => c && isAllowed(c)).map(describe);
}
