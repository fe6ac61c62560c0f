/*
 * Plays a movie file in a web view that runs the player's script on a page held in memory. One
 * custom scheme serves three things: the page, the files from the player folder and the movie,
 * which is read from the owner's current path each time it is requested. Host calls become script
 * text that is queued until the page says "ready" and is then run in one go. Messages from the
 * page update the owner's playing state and problem lines, and settle the current load. A shared
 * pointer, cleared when the player goes, keeps late toolkit events from reaching a destroyed
 * object.
 */
#include "platform/gui/FlashPlayer.h"

#include "platform/gui/ControlImpl.h"

#include <wx/filesys.h>
#include <wx/mstream.h>
#include <wx/webview.h>
#include <wx/wfstream.h>

#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

// The scheme the page, the player's files and the movie come through. It is registered in this
// process only, so nothing else can ask it for the movie.
const char *const kScheme = "kivo-player";
// The page asks for the movie at this fixed URL with a load number added as a query; the scheme
// handler drops the query and serves whatever path the owner holds at that moment.
const char *const kPageUrl = "kivo-player:///player.html";
const char *const kMovieUrl = "kivo-player:///movie.swf";
// Must match the name the page posts to (window.webkit.messageHandlers.kivoHost).
const char *const kMessageHandler = "kivoHost";
// The player's own script; the rest of its files it loads from the same folder.
const char *const kPlayerScript = "ruffle.js";

// The page: one player element over the whole view. It reports to the host through the script
// message handler as "<kind> <text>": "ready", "loaded 1|0", "playing 1|0", "failed <why>",
// "problem <line>". Calls from the host: kivo.setMovie(url), kivo.setPlaying(bool),
// kivo.setBackground(text). Movies set in one go are loaded once, the last one.
const char *const kPage = R"PAGE(<!DOCTYPE html>
<html lang="en-US">
<head>
<meta charset="utf-8">
<title>Movie</title>
<style>
  html, body { margin: 0; padding: 0; width: 100%; height: 100%; overflow: hidden; }
  #stage { width: 100%; height: 100%; }
  #stage > * { display: block; width: 100%; height: 100%; }
</style>
<script>
  const host = (kind, text) =>
      window.webkit.messageHandlers.kivoHost.postMessage(kind + " " + (text || ""));
  const kivo = {
    player: null, movieUrl: null, background: null, wantPlaying: false,
    loadQueued: false, generation: 0, loaded: false, done: false,
    finish(ok, why) {
      if (this.done) return;
      this.done = true;
      if (ok) host("loaded", this.player.ruffle().isPlaying ? "1" : "0"); else host("failed", why);
    },
    report() {
      if (this.player && this.loaded) host("playing", this.player.ruffle().isPlaying ? "1" : "0");
    },
    setMovie(url) {
      this.movieUrl = url;
      if (!this.loadQueued) { this.loadQueued = true; setTimeout(() => this.startLoad(), 0); }
    },
    setPlaying(on) {
      this.wantPlaying = !!on;
      if (!this.player || !this.loaded) return;
      if (on) this.player.ruffle().resume(); else this.player.ruffle().suspend();
      this.report();
    },
    setBackground(text) {
      this.background = /^#[0-9a-fA-F]{6}$/.test(text) ? text : null;
    },
    startLoad() {
      this.loadQueued = false;
      if (!this.player || !this.movieUrl) return;
      const generation = ++this.generation;
      this.loaded = false; this.done = false;
      const options = Object.assign({}, window.RufflePlayer.config, {
        url: this.movieUrl + "?" + generation,
        backgroundColor: this.background,
        // The movie starts only when it has loaded and the host wants it playing, so the
        // first frame shown is the movie's first frame.
        autoplay: "off",
      });
      this.player.ruffle().load(options).catch((e) => {
        if (generation === this.generation) this.finish(false, "load: " + String(e));
      });
    },
  };
  window.kivo = kivo;

  // The player reports its problems as console lines that start "%cERROR" or "%cWARN".
  for (const level of ["log", "info", "warn", "error"]) {
    const original = console[level].bind(console);
    console[level] = (...args) => {
      const first = typeof args[0] === "string" ? args[0] : "";
      if (first.startsWith("%cERROR") || first.startsWith("%cWARN")) {
        // Each "%c" in the first argument takes one style argument; the rest is the message.
        const styles = (first.match(/%c/g) || []).length;
        const line = [first.replace(/%c/g, "")].concat(args.slice(1 + styles).map(String))
                         .join(" ").replace(/\s+/g, " ").trim();
        host("problem", line);
        if (first.startsWith("%cERROR") && !kivo.loaded) kivo.finish(false, line);
      }
      original(...args);
    };
  }
  window.addEventListener("error", (e) => host("problem", "page: " + e.message));

  window.RufflePlayer = window.RufflePlayer || {};
  window.RufflePlayer.config = {
    publicPath: "kivo-player:///ruffle/",
    polyfills: false,
    preferredRenderer: "canvas",
    autoplay: "off",
    unmuteOverlay: "hidden",
    splashScreen: false,
    contextMenu: "off",
    warnOnUnsupportedContent: false,
    showSwfDownload: false,
    allowNetworking: "none",
    openUrlMode: "deny",
    upgradeToHttps: false,
    logLevel: "warn",
  };

  window.addEventListener("DOMContentLoaded", () => {
    if (!window.RufflePlayer.newest) { host("failed", "the player's script did not load"); return; }
    const player = window.RufflePlayer.newest().createPlayer();
    document.getElementById("stage").appendChild(player);
    kivo.player = player;
    // Paused, the player draws a play button over the movie; the host starts the movie.
    const hideButton = document.createElement("style");
    hideButton.textContent = "#play-button { display: none !important; }";
    player.shadowRoot.appendChild(hideButton);
    player.addEventListener("loadeddata", () => {
      kivo.loaded = true;
      if (kivo.wantPlaying) kivo.player.ruffle().resume();
      kivo.finish(true);
    });
    // The player shows its panic screen instead of the movie on an unrecoverable failure.
    setInterval(() => {
      const panic = player.shadowRoot && player.shadowRoot.querySelector("#panic");
      if (panic && !kivo.panicked) {
        kivo.panicked = true;
        kivo.loaded = false;
        host("playing", "0");
        kivo.finish(false, "the player stopped: " + panic.innerText.replace(/\s+/g, " ").trim());
      }
    }, 100);
    host("ready");
  });
</script>
<script src="kivo-player:///ruffle/ruffle.js"></script>
</head>
<body><div id="stage"></div></body>
</html>
)PAGE";

// A text as a JavaScript string literal.
std::string scriptString(const std::string &text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

std::string mimeTypeOf(const std::string &name) {
    // Only the last extension counts, and the comparison is case-sensitive, so "MOVIE.SWF" gets
    // the generic binary type.
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == ".js")
        return "text/javascript";
    if (extension == ".wasm")
        return "application/wasm";
    if (extension == ".html")
        return "text/html";
    if (extension == ".swf")
        return "application/x-shockwave-flash";
    return "application/octet-stream";
}

} // namespace

// The web side of the player: the view, its scheme handler and the calls queued until the
// page is ready.
struct FlashPlayer::Player {
    // The owner outlives this object, since it holds it through a unique pointer, so reaching back
    // into its fields is sound while this object lives.
    FlashPlayer &owner;
    // The player folder; the scheme handler serves the ruffle/ URLs from it.
    std::string folder;
    // The toolkit destroys the view with its form, which may outlive this object or be closed
    // before it.
    wxWeakRef<wxWebView> view;
    // What the view's handlers reach this object through; cleared when it goes.
    std::shared_ptr<Player *> self = std::make_shared<Player *>(this);
    // Becomes true when the page reports "ready"; until then call() only adds to queuedScript.
    bool pageReady = false;
    std::string queuedScript;

    class SchemeHandler : public wxWebViewHandler {
    public:
        explicit SchemeHandler(std::shared_ptr<Player *> player)
            : wxWebViewHandler(kScheme), player(std::move(player)) {}

        wxFSFile *GetFile(const wxString &uri) override {
            // The Player is gone; nothing is served any more.
            if (!*player)
                return nullptr;
            std::string path = fromWxUtf8(uri);
            const std::string prefix = std::string(kScheme) + ":";
            if (path.compare(0, prefix.size(), prefix) != 0)
                return nullptr;
            path.erase(0, prefix.size());
            path.erase(0, path.find_first_not_of('/'));
            const size_t end = path.find_first_of("?#");
            if (end != std::string::npos)
                path.erase(end);
            if (path == "player.html")
                return new wxFSFile(new wxMemoryInputStream(kPage, std::strlen(kPage)), uri,
                                    "text/html", wxEmptyString, wxDateTime::Now());
            // Stays empty for any other path, which then yields no file.
            std::string file;
            if (path == "movie.swf") {
                // The movie is served from the path as it is when the request arrives, so a later
                // setMovie changes what the next load reads.
                file = (*player)->owner.moviePath;
            } else if (path.compare(0, 7, "ruffle/") == 0) {
                const std::string name = path.substr(7);
                // Only the folder's own files, never a path out of it.
                if (name.empty() || name.find('/') != std::string::npos ||
                    name.find("..") != std::string::npos)
                    return nullptr;
                file = (std::filesystem::path((*player)->folder) / name).string();
            }
            std::error_code error;
            // A missing file, a folder or a failed check all answer the request with nothing.
            if (file.empty() || !std::filesystem::is_regular_file(file, error))
                return nullptr;
            // The toolkit file object takes over the stream, so only a failed open deletes it
            // here.
            auto *stream = new wxFileInputStream(toWxPath(file));
            if (!stream->IsOk()) {
                delete stream;
                return nullptr;
            }
            return new wxFSFile(stream, uri, toWxUtf8(mimeTypeOf(file)), wxEmptyString,
                                wxDateTime::Now());
        }

    private:
        std::shared_ptr<Player *> player;
    };

    Player(FlashPlayer &owner, wxWindow *parent, const std::string &folder)
        : owner(owner), folder(folder) {
        // On either failure the view stays null, so available() is false, call() does nothing and
        // failureText explains why.
        if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit)) {
            owner.failureText = "No web view is available to play movies in.";
            return;
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / kPlayerScript,
                                              error)) {
            owner.failureText = "The Flash player (Ruffle) was not found in \"" + folder +
                                "\"; run the set-up (tools/setup main) to install it.";
            return;
        }
        // The scheme handler is registered before Create and before LoadURL, so the very first
        // page load can already be served through it.
        view = wxWebView::New(wxWebViewBackendWebKit);
        view->RegisterHandler(wxSharedPtr<wxWebViewHandler>(new SchemeHandler(self)));
        view->Create(parent, wxID_ANY, "about:blank", wxDefaultPosition, parent->GetClientSize(),
                     wxBORDER_NONE);
        // The control starts hidden, as the header promises; the size is the parent's whole client
        // area.
        view->Hide();
        view->EnableContextMenu(false);
        auto *native = WEBKIT_WEB_VIEW(view->GetNativeBackend());
        // The player refuses to start unless the page knows a preferred language, and the
        // process's locale may name none (C.UTF-8).
        const gchar *languages[] = {"en-US", nullptr};
        webkit_web_context_set_preferred_languages(webkit_web_view_get_context(native), languages);
        // KIVO_PLAYER_CONSOLE=1 shows the page's console (the player's own log) on stdout.
        const char *console = std::getenv("KIVO_PLAYER_CONSOLE");
        webkit_settings_set_enable_write_console_messages_to_stdout(
            webkit_web_view_get_settings(native), console && *console == '1');
        // The page reaches received() through this handler; each lambda holds its own copy of
        // `self` and checks it before use.
        view->AddScriptMessageHandler(kMessageHandler);
        view->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, [self = self](wxWebViewEvent &event) {
            if (*self)
                (*self)->received(fromWxUtf8(event.GetString()));
        });
        // The page stays the player: a movie cannot take the view to another address.
        view->Bind(wxEVT_WEBVIEW_NAVIGATING, [](wxWebViewEvent &event) {
            const std::string url = fromWxUtf8(event.GetURL());
            if (url != kPageUrl && url != "about:blank")
                event.Veto();
        });
        // Only failed host scripts are reported, and they are kept as problem lines.
        view->Bind(wxEVT_WEBVIEW_SCRIPT_RESULT, [self = self](wxWebViewEvent &event) {
            if (*self && event.IsError())
                (*self)->received("problem script: " + fromWxUtf8(event.GetString()));
        });
        // A movie is never allowed to open another window.
        view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent &event) { event.Veto(); });
        view->Bind(wxEVT_WEBVIEW_ERROR, [self = self](wxWebViewEvent &event) {
            // Only a failure of the page itself settles the load; a failed sub-resource does not.
            if (*self && fromWxUtf8(event.GetURL()) == kPageUrl)
                (*self)->owner.settle(false, "the player page did not load: " +
                                                 fromWxUtf8(event.GetString()));
        });
        view->LoadURL(kPageUrl);
    }

    // Handlers still held by the view will now find a null pointer and do nothing.
    ~Player() { *self = nullptr; }

    // Without a view every call is dropped. Before "ready", calls are joined with ";\n" and sent
    // later as one script, so several setMovie calls reach the page together and the page loads
    // only the last of them.
    void call(const std::string &script) {
        if (!view)
            return;
        if (!pageReady) {
            queuedScript += script + ";\n";
            return;
        }
        run(script);
    }

    void run(const std::string &script) {
        if (const char *console = std::getenv("KIVO_PLAYER_CONSOLE"); console && *console == '1')
            std::fprintf(stderr, "player call: %s\n", script.c_str());
        view->RunScriptAsync(toWxUtf8(script));
    }

    void received(const std::string &message) {
        if (const char *console = std::getenv("KIVO_PLAYER_CONSOLE"); console && *console == '1')
            std::fprintf(stderr, "player: %s\n", message.c_str());
        // The kind runs up to the first blank. A message with no blank, such as "ready", gets an
        // empty text.
        const size_t blank = message.find(' ');
        const std::string kind = message.substr(0, blank);
        const std::string text = blank == std::string::npos ? "" : message.substr(blank + 1);
        if (kind == "ready") {
            pageReady = true;
            // Queued calls run in the order they were made.
            if (!queuedScript.empty()) {
                run(queuedScript);
                queuedScript.clear();
            }
        } else if (kind == "loaded") {
            // A load reports "loaded 1" when the movie is already running, because the page
            // resumes it before reporting.
            owner.reportedPlaying = text == "1";
            owner.settle(true, std::string());
        } else if (kind == "playing") {
            owner.reportedPlaying = text == "1";
        } else if (kind == "failed") {
            owner.reportedPlaying = false;
            // The failure text comes from the page, for example "load: <error>" or the player's
            // first ERROR line.
            owner.settle(false, text);
        } else if (kind == "problem") {
            // Kinds the host does not know are ignored.
            owner.problemLines.push_back(text);
        }
    }
};

FlashPlayer::FlashPlayer(Control &parent, const std::string &playerFolder) {
    // The Player may fail to make a view and records why in failureText, which is why that field
    // is declared before it is needed here.
    player = std::make_unique<Player>(*this, windowOf(parent), playerFolder);
    // Only with a view does the control have a window; otherwise it has none.
    if (player->view)
        impl->window = player->view.get();
}

FlashPlayer::~FlashPlayer() = default;

bool FlashPlayer::available() const { return player && player->view; }

// Every movie shares one URL; the page adds a load number to it so that each load makes a fresh
// request. The state is reset first, so settled() and playing() read false until the page reports
// again. A pending onSettled handler is kept and fires for this new movie.
void FlashPlayer::setMovie(const std::string &path) {
    moviePath = path;
    isSettled = false;
    reportedPlaying = false;
    failureText.clear();
    player->call(std::string("kivo.setMovie(") + scriptString(kMovieUrl) + ")");
}

void FlashPlayer::setPlaying(bool playing) {
    // The page records the wish even when nothing is loaded yet, so a movie loaded later starts in
    // this state.
    player->call(std::string("kivo.setPlaying(") + (playing ? "true" : "false") + ")");
}

void FlashPlayer::setBackgroundColor(const std::string &text) {
    // The page checks the text itself; only "#RRGGBB" takes effect, and only for the next load,
    // since the colour is read when loading starts.
    player->call("kivo.setBackground(" + scriptString(text) + ")");
}

void FlashPlayer::onSettled(std::function<void()> handler) {
    // When the player is unavailable nothing will ever settle, so the handler runs at once rather
    // than waiting forever.
    if (isSettled || !available()) {
        if (handler)
            handler();
        return;
    }
    // Only one handler is kept; a second call before settling replaces the first.
    settledHandler = std::move(handler);
}

void FlashPlayer::settle(bool ok, const std::string &problem) {
    // The first result for a movie wins; later "loaded" or "failed" messages are ignored until
    // setMovie resets isSettled.
    if (isSettled)
        return;
    isSettled = true;
    if (!ok) {
        reportedPlaying = false;
        failureText = problem;
    }
    if (settledHandler) {
        // The handler is taken out before it runs, so it may call onSettled or setMovie again
        // without being overwritten or run twice.
        auto handler = std::move(settledHandler);
        settledHandler = nullptr;
        handler();
    }
}

} // namespace platform
