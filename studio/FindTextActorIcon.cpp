/*
 * Other observers are ignored; the first text actor icon is kept, ends the visit and is fitted.
 */
#include "studio/FindTextActorIcon.h"

#include "model/IObserver.h"
#include "stage/TextActorIcon.h"

void FindTextActorIcon::visit(IObserver *observer) {
    auto *icon = dynamic_cast<TextActorIcon *>(observer);
    if (!icon)
        return;
    found = icon;
    setDone(true);
    icon->fitWidth(1.0);
}
