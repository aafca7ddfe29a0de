// The error that the platform raises. Its text is written for the user.
#pragma once

#include "platform/core/istring.h"

#include <stdexcept>

class IException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    IString text() const { return what(); }
};
