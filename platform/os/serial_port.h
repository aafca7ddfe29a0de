// The serial ports COM1 to COM9. A port is used by one thread at a time.
//
// COM1 to COM4 are the built-in ports and COM5 to COM9 the USB adapters, unless the current
// directory holds symbolic links of these names: then those links are the only ports.
#pragma once

#include "platform/os/types.h"

#include <chrono>
#include <string>

struct SerialPort;
using PortHandle = Handle<SerialPort>;

// Opens a port for this process alone. Its settings stay as they are until they are set.
ReturnCode DosOpen(const std::string& portName, PortHandle& port);
ReturnCode DosClose(PortHandle& port);

// Both return the count of bytes moved. It is short when the line has stood still for the
// time-out, or at once when the port is gone.
std::size_t DosRead(const PortHandle& port, std::span<std::uint8_t> buffer);
std::size_t DosWrite(const PortHandle& port, ByteView bytes);

// Waits until the output has been sent, or for the write time-out at the longest. Discards nothing.
void DosResetBuffer(const PortHandle& port);

// Discards input until none has come for quietTime, or for the read time-out at the longest.
// True when there was any.
bool DosDiscardInput(const PortHandle& port, std::chrono::milliseconds quietTime);

struct DeviceControlBlock {
    enum Flag : std::uint8_t {
        readTimeoutNormal = 0x02,
        bufferingMask = 0x18, // all clear when the port has no extended buffering
        bufferingEnabled = 0x10,
        receiveTriggerEight = 0x40,
        transmitSixteen = 0x80,
    };

    std::uint16_t writeTimeout = 0; // hundredths of a second
    std::uint16_t readTimeout = 0;  // hundredths of a second
    std::uint8_t flags = 0;         // kept and read back; the kernel runs the FIFO itself
};

// The functions of DosDevIOCtl, each with its parameters.
struct SetBitRate {
    std::int32_t rate;
};

// Eight data bits, no parity, one stop bit, no flow control: every byte value passes unchanged.
struct SetLineControl8N1 {};

struct GetControlBlock {
    DeviceControlBlock& block;
};

struct SetControlBlock {
    DeviceControlBlock block;
};

ReturnCode DosDevIOCtl(const PortHandle& port, SetBitRate function);
ReturnCode DosDevIOCtl(const PortHandle& port, SetLineControl8N1 function);
ReturnCode DosDevIOCtl(const PortHandle& port, GetControlBlock function);
ReturnCode DosDevIOCtl(const PortHandle& port, SetControlBlock function);
