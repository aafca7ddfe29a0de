// What a window tells its handlers.
#pragma once

#include <cstdint>

// The id of a window, a menu item or a command.
using WindowId = std::uint16_t;

class IEvent {
public:
    virtual ~IEvent() = default;
};

// A menu item, a push button or a posted request.
class ICommandEvent : public IEvent {
public:
    explicit ICommandEvent(std::uint32_t parameter1, std::uint32_t parameter2 = 0)
        : parameter1(parameter1), parameter2(parameter2)
    {
    }

    WindowId commandId() const { return static_cast<WindowId>(parameter1); }

    std::uint32_t parameter1;
    std::uint32_t parameter2;
};

enum class SystemCommand { close };

// A command of the system menu, before the frame carries it out.
class ISystemCommandEvent : public IEvent {
public:
    explicit ISystemCommandEvent(SystemCommand command) : command(command) {}

    SystemCommand command;
};

class IResizeEvent : public IEvent {};

class ILostFocusEvent : public IEvent {};
