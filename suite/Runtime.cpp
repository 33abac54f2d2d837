/*
 * Registers the SQLite session initializer with connections exactly once per process, however many
 * threads call installEmbeddedObjects.
 */
#include "suite/Runtime.h"

#include "platform/data/Connection.h"
#include "suite/objects/StoredObjects.h"

#include <mutex>

namespace suite {

void installEmbeddedObjects()
{
    static std::once_flag once;
    std::call_once(once, [] {
        platform::data::Connection::addSessionInitializer(platform::data::Engine::Sqlite, objects::initializeSession);
    });
}

}  // namespace suite
