#include "platform/web/StoreSync.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <utility>

namespace ss::web {

namespace {

// SQLite's registry of file systems is process-wide, so the layer is too.
struct Layer {
  sqlite3_vfs vfs{};
  sqlite3_vfs* base = nullptr;
  std::function<void()> committed;
  bool dirty = false;  // something was written or deleted since the last save
};
Layer* gLayer = nullptr;

// Our file: the base file system's file follows it in the same allocation,
// aligned for any member it may have.
struct alignas(16) File {
  sqlite3_file head;
  bool mainDatabase;  // not a journal or a temporary file
  sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* ours(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

void finished() {
  if (!gLayer->dirty) return;
  gLayer->dirty = false;
  if (gLayer->committed) gLayer->committed();
}

int fileClose(sqlite3_file* f) {
  sqlite3_file* b = ours(f)->base();
  const int rc = b->pMethods ? b->pMethods->xClose(b) : SQLITE_OK;
  // A journal is closed before it is deleted: only the database's own close ends the writing.
  if (ours(f)->mainDatabase) finished();
  return rc;
}
int fileRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xRead(b, out, n, at);
}
int fileWrite(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  sqlite3_file* b = ours(f)->base();
  gLayer->dirty = true;
  return b->pMethods->xWrite(b, in, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_file* b = ours(f)->base();
  gLayer->dirty = true;
  return b->pMethods->xTruncate(b, size);
}
int fileSync(sqlite3_file* f, int flags) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xSync(b, flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xFileSize(b, size);
}
int fileLock(sqlite3_file* f, int level) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xLock(b, level);
}
int fileUnlock(sqlite3_file* f, int level) {
  sqlite3_file* b = ours(f)->base();
  const int rc = b->pMethods->xUnlock(b, level);
  // The database down to a shared lock or none: the transaction is over, the
  // journal gone, its writes complete.
  if (rc == SQLITE_OK && level <= SQLITE_LOCK_SHARED && ours(f)->mainDatabase) finished();
  return rc;
}
int fileCheckReservedLock(sqlite3_file* f, int* out) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xCheckReservedLock(b, out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xFileControl(b, op, arg);
}
int fileSectorSize(sqlite3_file* f) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xSectorSize(b);
}
int fileDeviceCharacteristics(sqlite3_file* f) {
  sqlite3_file* b = ours(f)->base();
  return b->pMethods->xDeviceCharacteristics(b);
}

// Version 1: no shared memory (the browser build has no WAL) and no mapping.
const sqlite3_io_methods kFileMethods = {
    1,           fileClose,       fileRead,        fileWrite,  fileTruncate,
    fileSync,    fileSize,        fileLock,        fileUnlock, fileCheckReservedLock,
    fileControl, fileSectorSize, fileDeviceCharacteristics,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = ours(f);
  file->head.pMethods = nullptr;
  file->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  const int rc = gLayer->base->xOpen(gLayer->base, name, file->base(), flags, outFlags);
  if (rc == SQLITE_OK) file->head.pMethods = &kFileMethods;
  return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // Deleting the rollback journal is the commit itself.
  gLayer->dirty = true;
  return gLayer->base->xDelete(gLayer->base, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gLayer->base->xAccess(gLayer->base, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return gLayer->base->xFullPathname(gLayer->base, name, n, out);
}
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return gLayer->base->xRandomness(gLayer->base, n, out); }
int vfsSleep(sqlite3_vfs*, int micros) { return gLayer->base->xSleep(gLayer->base, micros); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return gLayer->base->xCurrentTime(gLayer->base, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) {
  return gLayer->base->xGetLastError ? gLayer->base->xGetLastError(gLayer->base, n, out) : 0;
}

}  // namespace

bool installStoreSync(std::function<void()> committed) {
  if (gLayer) {
    gLayer->committed = std::move(committed);
    return true;
  }
  sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
  if (!base) return false;
  auto* layer = new Layer;  // registered with SQLite for the life of the page
  layer->base = base;
  layer->committed = std::move(committed);
  sqlite3_vfs& v = layer->vfs;
  v.iVersion = 1;
  v.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
  v.mxPathname = base->mxPathname;
  v.zName = "stack-serve-saving";
  v.xOpen = vfsOpen;
  v.xDelete = vfsDelete;
  v.xAccess = vfsAccess;
  v.xFullPathname = vfsFullPathname;
  v.xDlOpen = nullptr;
  v.xDlError = nullptr;
  v.xDlSym = nullptr;
  v.xDlClose = nullptr;
  v.xRandomness = vfsRandomness;
  v.xSleep = vfsSleep;
  v.xCurrentTime = vfsCurrentTime;
  v.xGetLastError = vfsGetLastError;
  gLayer = layer;
  if (sqlite3_vfs_register(&layer->vfs, 1) != SQLITE_OK) {
    gLayer = nullptr;
    delete layer;
    return false;
  }
  return true;
}

void requestStoreSave() {
  EM_ASM({ if (Module.storage) Module.storage.save(); });
}

}  // namespace ss::web
