// The main timeline and the navigation actions of SwfProductionManager.

#include "exporter/driver/SwfProductionManager.h"

#include "document/production/Production.h"
#include "exporter/driver/MainTimeline.h"
#include "exporter/run/FontManager.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfDoAction.h"
#include "platform/Color.h"

namespace {

// The stored value is first resolved by the platform, then split into the movie's red, green and
// blue bytes.
SwfRgb movieColor(uint32_t value) {
    const uint32_t color = platform::resolveColor(value);
    return SwfRgb{platform::redOf(color), platform::greenOf(color), platform::blueOf(color)};
}

} // namespace

// Fills MainTimeline's settings from the pixel size exportToSwf read off the production and from
// the production's scene count and colours; the fonts are added through the callback, at the point
// MainTimeline chooses.
void SwfProductionManager::buildMainTimeline() {
    SwfExportSession *session = getSwfExportSession();
    Production *production = getProduction();
    // Without a session or a production no frame is written.
    if (!session || !production)
        return;
    MainTimeline::Settings settings;
    settings.widthPx = movieWidthPx;
    settings.heightPx = movieHeightPx;
    settings.sceneCount = production->getSceneCount();
    settings.background = movieColor(production->getBackgroundColor());
    settings.foreground = movieColor(production->getForegroundColor());
    FontManager &fonts = session->getFontManager();
    MainTimeline::build(session->getMovie(), settings, session->takeStageRectangle(),
                        [&fonts](SwfMovie &movie) { fonts.addFonts(movie); });
}

std::unique_ptr<SwfDoAction> SwfProductionManager::makeNavigationAction(DesignElement *element) {
    // Answers only a request aimed at this element that has a URL or a nonzero kind; a URL wins
    // over the kind, and clearing the request afterwards keeps another exporter from repeating it.
    const std::string &url = getNavigationUrl();
    const uint8_t kind = getNavigationKind();
    // A request for another element stays for that element's exporter.
    if (getNavigationTarget() != element || (url.empty() && kind == 0))
        return nullptr;
    auto action = std::make_unique<SwfDoAction>();
    if (!url.empty())
        action->actions().getUrl(url, getNavigationWindow());
    else
        action->actions() = MainTimeline::navigationActions(kind, getNavigationScene());
    clearNavigation();
    return action;
}
