/*
 * Builds the main menu as nested lists, innermost first, because each MenuItem takes a copy of its
 * submenu's items.
 */
#include "resources/resources.h"

MenuResource mainMenu()
{
    // Names the third field of each entry, where a bare true would not show what it sets.
    constexpr bool disabled = true;
    const std::vector<MenuItem> thumbnail{
        {"~Colour", idColourThumbnail, disabled},
        {"~Grayscale", idGrayscaleThumbnail, disabled},
    };
    const std::vector<MenuItem> select{
        {"~All", idSelectAll, disabled},
        {"~None", idSelectNone, disabled},
        {"~Toggle", idSelectToggle, disabled},
    };
    const std::vector<MenuItem> file{
        {"~Connect", idConnect, disabled},
        {"~Disconnect", idDisconnect, disabled},
        MenuItem::separator(),
        {"~Retrieve thumbnail", idRetrieveThumbnail, disabled, thumbnail},
        {"~Transfer", idTransfer, disabled},
        {"~Select", idSelect, disabled, select},
        {"D~elete", idDelete, disabled},
    };
    const std::vector<MenuItem> settings{
        {"~Options", idOptions, disabled},
        {"~Save options", idSaveOptions, disabled},
    };
    const std::vector<MenuItem> help{
        {"~Debug output", idDebugOutput, disabled},
        {"~About", idAbout, disabled},
    };
    // The top menus name only text and items, so their id stays 0 and they are not disabled
    // themselves.
    return {mainResourceId,
            {
                {.text = "~File", .items = file},
                {.text = "~Settings", .items = settings},
                {.text = "~Help", .items = help},
            }};
}
