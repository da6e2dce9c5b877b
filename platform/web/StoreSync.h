// Saving the store to IndexedDB right after each commit. In the browser the
// store's SQLite file lives in an in-memory file system mirrored to IndexedDB;
// a write reaches IndexedDB only when the page copies that file system over.
// A thin SQLite file-system layer (a VFS over the default one) notices every
// transaction that wrote something and, as soon as its lock is released (the
// commit is complete), asks the page to copy the files over.
#pragma once

#include <functional>

namespace ss::web {

// Installs the layer as SQLite's default, before any database is opened.
// committed runs after each finished write (the journal gone, the lock
// released), at most once per transaction. False when SQLite refused it.
bool installStoreSync(std::function<void()> committed);

// Asks the page to copy the store's files to IndexedDB now (one copy at a
// time; a request during a copy makes one more copy after it).
void requestStoreSave();

}  // namespace ss::web
