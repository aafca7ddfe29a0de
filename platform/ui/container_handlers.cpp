/*
 * Sorts a container's events by type and passes them to the handlers' virtual-style hooks,
 * answering false for types they do not deal with. A cursor change goes to the record itself
 * instead. The menu handler also remembers which container has a row marked as the menu's source,
 * from the request until the menu ends.
 */
#include "platform/ui/container_handlers.h"

#include "platform/ui/menu.h"
#include "platform/ui/qt/details_view.h"
#include "platform/ui/qt/peer.h"

#include <utility>

bool ICnrHandler::dispatch(IEvent& event)
{
    if (auto* emphasis = dynamic_cast<ICnrEmphasisEvent*>(&event)) {
        if (emphasis->changed == ICnrCtl::Emphasis::selected)
            return onSelectionChange(*emphasis);
        emphasis->object.onCursorChange(emphasis->container, emphasis->on);
        return false;
    }
    auto* scroll = dynamic_cast<ICnrScrollEvent*>(&event);
    return scroll != nullptr && onScroll(*scroll);
}

bool ICnrDrawHandler::dispatch(IEvent& event)
{
    auto* draw = dynamic_cast<ICnrDrawItemEvent*>(&event);
    return draw != nullptr && drawThumbnailCell(*draw);
}

bool ICnrMenuHandler::dispatch(IEvent& event)
{
    // The exchange forgets the container as its mark is cleared, so a second end event does
    // nothing.
    if (outlined != nullptr && dynamic_cast<IMenuEndEvent*>(&event) != nullptr)
        widgetOf<DetailsView>(*std::exchange(outlined, nullptr))->clearMenuSource();

    auto* request = dynamic_cast<ICnrMenuEvent*>(&event);
    if (request == nullptr || !buildPopUpMenu(*request))
        return false;
    outlined = &request->container;
    widgetOf<DetailsView>(*outlined)->showMenuSource(request->object);
    return true;
}
