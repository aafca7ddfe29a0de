/*
 * Reads the connection settings from the profile once, on construction, and writes them back as a
 * whole on save. Both ways use one application name and one set of keys, so a key changed here no
 * longer finds the value stored under its old name. Between the two, changes to the fields live in
 * memory alone.
 */
#include "app/settings/connection_settings.h"

namespace {

constexpr const char* application = "Connection Settings";

namespace key {
constexpr const char* comPort = "COM Port";
constexpr const char* baudRate = "BAUD Rate";
constexpr const char* directory = "Directory";
constexpr const char* deleteAfterTransfer = "Delete After Transfer";
constexpr const char* overwriteDuplicates = "Overwrite Duplicates";
constexpr const char* automaticallyConnect = "Automatically Connect";
constexpr const char* timeout = "Timeout";
constexpr const char* extendedBuffer = "Extended Buffer";
} // namespace key

} // namespace

ConnectionSettings::ConnectionSettings(IProfile& source) : profile(source)
{
    if (!source.containsApplication(application))
        return;
    source.setDefaultApplication(application);
    comPort = source.integerWithKey(key::comPort);
    baudRate = source.integerWithKey(key::baudRate);
    directory = source.elementWithKey(key::directory);
    deleteAfterTransfer = source.integerWithKey(key::deleteAfterTransfer);
    overwriteDuplicates = source.integerWithKey(key::overwriteDuplicates);
    automaticallyConnect = source.integerWithKey(key::automaticallyConnect);
    // This key and the next may be missing from stored settings. The default then stands: 5
    // seconds here, auto-detect for the buffer. The keys above are read without such a test.
    if (source.containsKey(key::timeout))
        timeout = static_cast<std::uint16_t>(source.integerWithKey(key::timeout));
    if (source.containsKey(key::extendedBuffer))
        extendedBuffer = source.integerWithKey(key::extendedBuffer);
}

void ConnectionSettings::save()
{
    // Must come first, because the calls below name only their keys and write to the default
    // application.
    profile.setDefaultApplication(application);
    profile.addOrReplaceElementWithKey(key::comPort, comPort)
        .addOrReplaceElementWithKey(key::baudRate, baudRate)
        .addOrReplaceElementWithKey(key::directory, directory)
        .addOrReplaceElementWithKey(key::deleteAfterTransfer, deleteAfterTransfer)
        .addOrReplaceElementWithKey(key::overwriteDuplicates, overwriteDuplicates)
        .addOrReplaceElementWithKey(key::automaticallyConnect, automaticallyConnect)
        .addOrReplaceElementWithKey(key::timeout, timeout)
        .addOrReplaceElementWithKey(key::extendedBuffer, extendedBuffer);
}
