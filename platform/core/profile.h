// Values stored under an application and a key, in a text file:
//
//     [Connection Settings]
//     COM Port=%01%00%00%00
//     Directory=.\pictures
//
// A value is a string of bytes: %XX stands for any byte, any other character for itself.
// Every operation goes to the file, so several objects may share one, and every write replaces
// the file atomically. Every failure raises an IException and leaves the file as it is.
#pragma once

#include "platform/core/istring.h"

class IProfile {
public:
    // Creates the file when there is none.
    explicit IProfile(IString fileName);

    bool containsApplication(const IString& name) const;

    // The operations below work on this application.
    void setDefaultApplication(IString name);

    bool containsKey(const IString& key) const;
    IString elementWithKey(const IString& key) const;
    std::int32_t integerWithKey(const IString& key) const;

    IProfile& addOrReplaceElementWithKey(const IString& key, const IString& text);
    IProfile& addOrReplaceElementWithKey(const IString& key, std::int32_t integer);

private:
    void store(const IString& key, const IString& escapedValue);

    // What was being done, for the text of an error.
    IString task(const char* verb) const;
    IString task(const char* verb, const IString& key) const;

    IString fileName;
    IString application;
};
