// What all the system calls share: their return codes, and handles that release what they hold.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// An errno value, or noError.
using ReturnCode = std::uint32_t;
constexpr ReturnCode noError = 0;

using ByteView = std::span<const std::uint8_t>;

inline ByteView bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Owns an object whose type only the system layer knows. Null while nothing is open.
template <class Object>
struct Release {
    void operator()(Object* object) const;
};

template <class Object>
using Handle = std::unique_ptr<Object, Release<Object>>;
