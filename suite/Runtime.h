#pragma once
// What the shipped library needs of the stand-in when it opens a connection: the
// embedded engine's stored objects, session triggers and login check. Creating a
// database, its schema, users and demo data is tooling (Database.h) and stays out.

namespace suite {

// Registers the stored objects on every embedded connection that opens from now on
// (and checks its login). Idempotent; call once before opening connections.
void installEmbeddedObjects();

}  // namespace suite
