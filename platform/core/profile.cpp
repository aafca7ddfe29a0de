/*
 * Reads the whole file into Contents for each query; a write changes one line there and puts the
 * whole text back. IProfile itself keeps just the file name and the current application, so
 * setDefaultApplication has to come before the operations on keys. Values stay escaped inside
 * Contents: the public methods escape before store and unescape after escapedValue. The task texts
 * become the middle of the message when a step fails.
 */
#include "platform/core/profile.h"

#include "platform/core/exception.h"
#include "platform/os/file.h"
#include "platform/os/staged_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace {

constexpr std::size_t integerSize = 4;

[[noreturn]] void fail(const IString& task, const IString& reason)
{
    throw IException("Cannot " + task + ": " + reason + ".");
}

void require(ReturnCode rc, const IString& task)
{
    if (rc != noError)
        fail(task, std::generic_category().message(static_cast<int>(rc)));
}

IString inQuotes(const IString& name)
{
    return '"' + name + '"';
}

IString escapeByte(std::uint8_t byte)
{
    return '%' + hexDigits(byte);
}

// Turns %XX into one byte and copies everything else. Both digits have to parse, so from_chars
// must stop exactly at start + 3; a lone % or %4z is kept as it stands. For %41B the first pass
// takes three characters and adds A, the second takes one and adds B.
IString unescape(std::string_view escaped)
{
    IString bytes;
    while (!escaped.empty()) {
        std::uint8_t byte = 0;
        const char* const start = escaped.data();
        const bool isEscape = escaped.size() >= 3 && escaped.front() == '%' &&
                              std::from_chars(start + 1, start + 3, byte, 16).ptr == start + 3;
        bytes += isEscape ? static_cast<char>(byte) : escaped.front();
        escaped.remove_prefix(isEscape ? 3 : 1);
    }
    return bytes;
}

// The file line by line, so that a write changes one line and keeps the others to the byte.
class Contents {
public:
    Contents(const IString& fileName, const IString& task)
    {
        IString text;
        // A missing file counts as an empty one, so a query finds nothing and a write makes the
        // file anew.
        if (const ReturnCode rc = DosReadFile(fileName, text); rc != ENOENT)
            require(rc, task);

        std::istringstream stream(text);
        std::optional<IString> application;
        for (IString line; std::getline(stream, line);) {
            // Each line is filed under the latest header. Empty lines are allowed anywhere, but
            // text before the first header or without an equals sign is refused, so that no write
            // builds on a misread file.
            if (line.starts_with('[') && line.ends_with(']'))
                application = line.substr(1, line.size() - 2);
            else if (!line.empty() && (!application || line.find('=') == IString::npos))
                fail(task, "line " + std::to_string(lines.size() + 1) + " is damaged");
            lines.push_back({application, line});
        }
    }

    bool contains(const IString& application) const
    {
        return std::ranges::find(lines, application, &Line::application) != lines.end();
    }

    std::optional<IString> escapedValue(const IString& application, const IString& key)
    {
        const auto line = find(application, key);
        if (line == lines.end())
            return std::nullopt;
        return line->text.substr(key.size() + 1);
    }

    void set(const IString& application, const IString& key, const IString& escapedValue)
    {
        auto line = find(application, key);
        if (line == lines.end()) {
            if (!contains(application))
                lines.push_back({application, '[' + application + ']'});
            // The new line goes behind the application's last line that is not empty. With [A],
            // x=1, a blank and [B], the search from the back stops at x=1, and base() is the
            // position after it, before the blank. The header counts as a line, so the search
            // cannot fail.
            const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& other) {
                return other.application == application && !other.text.empty();
            });
            line = lines.insert(last.base(), {application, {}});
        }
        line->text = key + '=' + escapedValue;
    }

    IString text() const
    {
        IString joined;
        for (const Line& line : lines)
            joined += line.text + '\n';
        return joined;
    }

private:
    struct Line {
        std::optional<IString> application;
        IString text;
    };

    std::vector<Line>::iterator find(const IString& application, const IString& key)
    {
        // The equals sign is part of the comparison, or the key COM would match COM Port. The
        // first of two equal keys wins.
        return std::ranges::find_if(lines, [&](const Line& line) {
            return line.application == application && line.text.starts_with(key + '=');
        });
    }

    std::vector<Line> lines;
};

ReturnCode writeFile(const IString& fileName, const IString& text, IfExists ifExists)
{
    StagedFileHandle file;
    if (const ReturnCode rc = DosOpen(fileName, file, ifExists))
        return rc;
    DosWrite(file, bytesOf(text));
    return DosCommit(file);
}

// A profile that is a symbolic link stays one: it is the file behind it that is replaced.
IString behindLink(const IString& fileName)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(fileName, error))
        return fileName;
    const std::filesystem::path target = std::filesystem::canonical(fileName, error);
    return error ? fileName : target.string();
}

} // namespace

IProfile::IProfile(IString fileName) : fileName(std::move(fileName))
{
    // IfExists::fail keeps an existing profile from being replaced, so EEXIST is no error here.
    if (const ReturnCode rc = writeFile(this->fileName, "", IfExists::fail); rc != EEXIST)
        require(rc, task("create"));
}

bool IProfile::containsApplication(const IString& name) const
{
    return Contents(fileName, task("read")).contains(name);
}

void IProfile::setDefaultApplication(IString name)
{
    application = std::move(name);
}

bool IProfile::containsKey(const IString& key) const
{
    return Contents(fileName, task("read", key)).escapedValue(application, key).has_value();
}

IString IProfile::elementWithKey(const IString& key) const
{
    const auto value = Contents(fileName, task("read", key)).escapedValue(application, key);
    if (!value)
        fail(task("read", key), "there is no such key");
    return unescape(*value);
}

std::int32_t IProfile::integerWithKey(const IString& key) const
{
    const IString bytes = elementWithKey(key);
    if (bytes.size() != integerSize)
        fail(task("read", key), "its value is not a 4-byte integer");
    // The lowest byte comes first: 02 01 00 00 gives 2 + 256 = 258. The sum is unsigned so that
    // the last byte can reach the top bit; FE FF FF FF becomes -2 in the final cast.
    std::uint32_t integer = 0;
    for (std::size_t index = 0; index < integerSize; ++index)
        integer |= std::uint32_t{bytesOf(bytes)[index]} << (8 * index);
    return static_cast<std::int32_t>(integer);
}

IProfile& IProfile::addOrReplaceElementWithKey(const IString& key, const IString& text)
{
    IString escaped;
    for (const char character : text) {
        // The percent sign is escaped as well, or a text holding %41 would come back as A.
        if (character == '%' || isControlCharacter(character))
            escaped += escapeByte(static_cast<std::uint8_t>(character));
        else
            escaped += character;
    }
    store(key, escaped);
    return *this;
}

IProfile& IProfile::addOrReplaceElementWithKey(const IString& key, std::int32_t integer)
{
    IString escaped;
    // All four bytes are escaped, even printable ones: 65 becomes %41%00%00%00.
    for (std::size_t index = 0; index < integerSize; ++index)
        escaped += escapeByte(static_cast<std::uint8_t>(integer >> (8 * index)));
    store(key, escaped);
    return *this;
}

void IProfile::store(const IString& key, const IString& escapedValue)
{
    // The order matters. The link is resolved first, since the lock belongs to the directory of
    // the real file. The read comes after the lock, or two writers could start from the same text
    // and the later one would undo the earlier one's key. The lock lasts until turn goes out of
    // scope, after the write.
    const IString path = behindLink(fileName);
    const FileHandle turn = DosLockDirectoryOf(path);
    Contents contents(path, task("write", key));
    contents.set(application, key, escapedValue);
    require(writeFile(path, contents.text(), IfExists::replace), task("write", key));
}

IString IProfile::task(const char* verb) const
{
    return verb + (" the profile " + inQuotes(fileName));
}

IString IProfile::task(const char* verb, const IString& key) const
{
    return verb + (" the key " + inQuotes(key)) + " of " + inQuotes(application) +
           " in the profile " + inQuotes(fileName);
}
