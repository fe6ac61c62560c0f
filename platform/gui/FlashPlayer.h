#pragma once
// The movie player control: plays a Flash movie file with the self-hosted player (Ruffle,
// canvas renderer) in a web view. Page, player files and movie come through a private URI
// scheme of this process; the movie file is read only when the player asks for it, and it is
// served to nothing but this control.
//
// The properties follow the classic control's: Movie (the file), Playing, BGColor. Loading is
// asynchronous: `onSettled` tells when the movie given last has loaded or failed.

#include "platform/gui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class FlashPlayer : public Control {
public:
    // `playerFolder` holds the player's files (ruffle.js and what it loads). Hidden at first.
    FlashPlayer(Control &parent, const std::string &playerFolder);
    ~FlashPlayer() override;

    // False when the player cannot work here: no web view, or no player files in the folder.
    bool available() const;
    // Why it is not available, or the problem that ended the last load.
    const std::string &failure() const { return failureText; }

    // Movie: the path of the movie file. A new movie replaces the one loaded; of several movies
    // set before the player has started loading, only the last is loaded.
    void setMovie(const std::string &path);
    const std::string &movie() const { return moviePath; }
    // Playing: starts or stops the movie; a movie set later starts in the state asked for.
    void setPlaying(bool playing);
    // Whether the player reports the movie running; false while loading and after a failure.
    bool playing() const { return reportedPlaying; }
    // BGColor: "#RRGGBB" draws the stage in that colour; any other text leaves the movie's own.
    void setBackgroundColor(const std::string &text);

    // Runs `handler` once the movie set last has loaded (playing() then tells whether it runs)
    // or failed; at once if that has happened already.
    void onSettled(std::function<void()> handler);
    bool settled() const { return isSettled; }
    // Problem lines the player reported (errors and warnings), in order.
    const std::vector<std::string> &problems() const { return problemLines; }

    struct Player;

private:
    std::unique_ptr<Player> player;
    std::string moviePath;
    std::string failureText;
    bool reportedPlaying = false;
    bool isSettled = false;
    std::vector<std::string> problemLines;
    std::function<void()> settledHandler;

    friend struct Player;
    void settle(bool ok, const std::string &problem);
};

} // namespace platform
