// The program's menu and icon, and the ids of its commands.
#pragma once

#include "platform/ui/resource.h"

constexpr WindowId mainResourceId = 1000;

enum MenuCommand : WindowId {
    idConnect = 1050,
    idDisconnect = 1051,
    idTransfer = 1052,
    idOptions = 1053,
    idSaveOptions = 1054,
    idDebugOutput = 1055,
    idAbout = 1056,
    idRetrieveThumbnail = 1057,
    idColourThumbnail = 1058,
    idGrayscaleThumbnail = 1059,
    idSelect = 1060,
    idSelectAll = 1061,
    idSelectNone = 1062,
    idSelectToggle = 1063,
    idDelete = 1064,

    idFirstCommand = idConnect,
    idLastCommand = idDelete,
};

// Every command in it is disabled.
MenuResource mainMenu();

IconResource programIcon();
