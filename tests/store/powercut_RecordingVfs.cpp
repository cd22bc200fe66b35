/*
 * Provides a SQLite file layer that passes every call through to the "unix" layer, and a model
 * that replays what it logged. The constructor registers the layer as the default and hooks the
 * unix layer's "openDirectory" system call, and the destructor undoes both. After start(), each
 * write, truncation, sync, creation and deletion under a watched folder reaches the single
 * RecordingVfs through the file-scope pointer `recorder`, via watches() and then note(). A
 * DiskModel built from initial() takes those events in order through apply(), and can then write
 * out what a cut would leave (materialize) or count what is still at risk (unsynced).
 */
#include "powercut_RecordingVfs.h"

#include <sqlite3.h>

#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vm::test {

namespace fs = std::filesystem;

namespace {

// Set by the constructor and cleared by the destructor; the file functions dereference it
// unchecked, so they rely on a RecordingVfs existing while the layer is in use.
RecordingVfs* recorder = nullptr;
sqlite3_vfs* real = nullptr;
// Static storage, because SQLite keeps a pointer to it for as long as it is registered.
sqlite3_vfs layer;
using OpenDirectory = int (*)(const char*, int*);
OpenDirectory realOpenDirectory = nullptr;

// One open file: ours in front, the real layer's right behind it.
struct File {
  // Must stay first so that the sqlite3_file* SQLite hands back can be cast to File*.
  sqlite3_file base;
  // Points into the same allocation, just past this struct, which is why szOsFile is sizeof(File)
  // plus the real layer's size.
  sqlite3_file* real;
  bool watched;
  // SQLite allocates this memory raw, so vOpen constructs these strings with placement new and
  // fClose destroys them by hand.
  std::string folder;
  std::string name;
};

sqlite3_file* realOf(sqlite3_file* f) {
  return reinterpret_cast<File*>(f)->real;
}

int fClose(sqlite3_file* f) {
  File* p = reinterpret_cast<File*>(f);
  int rc = p->real->pMethods ? p->real->pMethods->xClose(p->real) : SQLITE_OK;
  p->folder.~basic_string();
  p->name.~basic_string();
  return rc;
}
int fRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return realOf(f)->pMethods->xRead(realOf(f), buf, n, off);
}
int fWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  File* p = reinterpret_cast<File*>(f);
  // The write is logged before it reaches the real file, so it is recorded even if the real write
  // then fails.
  if (p->watched)
    recorder->note({DiskEvent::Write, p->folder, p->name, off,
                    std::string(static_cast<const char*>(buf), static_cast<std::size_t>(n))});
  return p->real->pMethods->xWrite(p->real, buf, n, off);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
  File* p = reinterpret_cast<File*>(f);
  if (p->watched) recorder->note({DiskEvent::Truncate, p->folder, p->name, size, {}});
  return p->real->pMethods->xTruncate(p->real, size);
}
int fSync(sqlite3_file* f, int flags) {
  File* p = reinterpret_cast<File*>(f);
  // Noted first: the real layer syncs the file before the folder it may
  // sync along with it (a new journal's name).
  if (p->watched) recorder->note({DiskEvent::Sync, p->folder, p->name, 0, {}});
  // skippingSyncs() is false while recording, so a Sync that was noted is never the one that gets
  // skipped.
  if (recorder->skippingSyncs()) return SQLITE_OK;
  return p->real->pMethods->xSync(p->real, flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int fLock(sqlite3_file* f, int l) {
  return realOf(f)->pMethods->xLock(realOf(f), l);
}
int fUnlock(sqlite3_file* f, int l) {
  return realOf(f)->pMethods->xUnlock(realOf(f), l);
}
int fCheckReserved(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fFileControl(sqlite3_file* f, int op, void* arg) {
  return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int fSectorSize(sqlite3_file* f) {
  return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int fDeviceCharacteristics(sqlite3_file* f) {
  return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1: no shared memory and no memory-mapped reads, neither of which
// the rollback journal uses, so every byte written passes through fWrite.
const sqlite3_io_methods methods = {1,
                                    fClose,
                                    fRead,
                                    fWrite,
                                    fTruncate,
                                    fSync,
                                    fFileSize,
                                    fLock,
                                    fUnlock,
                                    fCheckReserved,
                                    fFileControl,
                                    fSectorSize,
                                    fDeviceCharacteristics,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* p = reinterpret_cast<File*>(f);
  p->base.pMethods = nullptr;
  // With a File of 80 bytes, for example, the real layer's file starts 80 bytes into the block.
  p->real = reinterpret_cast<sqlite3_file*>(p + 1);
  new (&p->folder) std::string;
  new (&p->name) std::string;
  // Temporary files have no name and are never watched.
  p->watched = name && recorder->watches(name, p->folder, p->name);
  bool existed = true;
  if (p->watched) {
    int e = 0;
    // Existence is checked before xOpen because the open may create the file, and only a new file
    // should log Create. The return code is ignored, so a failed check leaves e at 0 and the file
    // counts as new.
    real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &e);
    existed = e != 0;
  }
  int rc = real->xOpen(real, name, p->real, flags, outFlags);
  // pMethods stays null on failure, so SQLite will not call fClose; the strings have to be
  // destroyed here instead.
  if (rc != SQLITE_OK) {
    p->folder.~basic_string();
    p->name.~basic_string();
    return rc;
  }
  if (p->watched && !existed) recorder->note({DiskEvent::Create, p->folder, p->name, 0, {}});
  p->base.pMethods = &methods;
  return SQLITE_OK;
}
int vDelete(sqlite3_vfs*, const char* name, int syncFolder) {
  std::string folder, file;
  // Deletion is logged whatever syncFolder says; the folder sync itself arrives separately as
  // FolderSync, through openDirectory.
  if (recorder->watches(name, folder, file))
    recorder->note({DiskEvent::Delete, folder, file, 0, {}});
  return real->xDelete(real, name, syncFolder);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return real->xAccess(real, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return real->xFullPathname(real, name, n, out);
}
void* vDlOpen(sqlite3_vfs*, const char* name) {
  return real->xDlOpen(real, name);
}
void vDlError(sqlite3_vfs*, int n, char* out) {
  real->xDlError(real, n, out);
}
void (*vDlSym(sqlite3_vfs*, void* h, const char* s))(void) {
  return real->xDlSym(real, h, s);
}
void vDlClose(sqlite3_vfs*, void* h) {
  real->xDlClose(real, h);
}
int vRandomness(sqlite3_vfs*, int n, char* out) {
  return real->xRandomness(real, n, out);
}
int vSleep(sqlite3_vfs*, int us) {
  return real->xSleep(real, us);
}
int vCurrentTime(sqlite3_vfs*, double* t) {
  return real->xCurrentTime(real, t);
}
int vGetLastError(sqlite3_vfs*, int n, char* out) {
  return real->xGetLastError(real, n, out);
}
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) {
  return real->xCurrentTimeInt64(real, t);
}

// The real layer opens a file's folder only to sync it.
int openDirectory(const char* fileName, int* fd) {
  // A folder that cannot be opened is synced by nobody; the real layer
  // carries on without it.
  if (recorder && recorder->skippingSyncs()) return SQLITE_CANTOPEN;
  // fileName is the file whose folder is being opened, so watches() takes its parent as the
  // folder. FolderSync is noted only if the open succeeded, which is before the real layer syncs.
  int rc = realOpenDirectory(fileName, fd);
  std::string folder, name;
  if (rc == SQLITE_OK && recorder && recorder->watches(fileName, folder, name))
    recorder->note({DiskEvent::FolderSync, folder, {}, 0, {}});
  return rc;
}

// A file that cannot be opened yields an empty string.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

RecordingVfs::RecordingVfs() {
  assert(!recorder);
  recorder = this;
  // The layer is looked up by name rather than as the default, so it is the system layer even when
  // another default is registered.
  real = sqlite3_vfs_find("unix");
  if (!real) throw std::runtime_error("no unix file layer in this SQLite");
  layer = {};
  // Version 2 adds xCurrentTimeInt64. System calls are hooked on the real layer, not offered here.
  layer.iVersion = 2;
  layer.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  layer.mxPathname = real->mxPathname;
  layer.zName = "vm-recording";
  layer.xOpen = vOpen;
  layer.xDelete = vDelete;
  layer.xAccess = vAccess;
  layer.xFullPathname = vFullPathname;
  layer.xDlOpen = vDlOpen;
  layer.xDlError = vDlError;
  layer.xDlSym = vDlSym;
  layer.xDlClose = vDlClose;
  layer.xRandomness = vRandomness;
  layer.xSleep = vSleep;
  layer.xCurrentTime = vCurrentTime;
  layer.xGetLastError = vGetLastError;
  layer.xCurrentTimeInt64 = vCurrentTimeInt64;
  realOpenDirectory = reinterpret_cast<OpenDirectory>(real->xGetSystemCall(real, "openDirectory"));
  if (!realOpenDirectory) throw std::runtime_error("the unix file layer has no openDirectory");
  // The hook is process-wide for the unix layer, so connections that bypass this layer also reach
  // openDirectory; that is why it checks recorder for null.
  real->xSetSystemCall(real, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(openDirectory));
  sqlite3_vfs_register(&layer, 1);
}

RecordingVfs::~RecordingVfs() {
  sqlite3_vfs_unregister(&layer);
  // Once this layer is unregistered, the real layer is registered again as the default.
  sqlite3_vfs_register(real, 1);
  // A null pointer restores the layer's built-in call.
  real->xSetSystemCall(real, "openDirectory", nullptr);  // back to the original
  recorder = nullptr;
}

void RecordingVfs::start(const std::vector<fs::path>& folders) {
  folders_.clear();
  events_.clear();
  initial_.clear();
  for (const fs::path& f : folders) {
    // Canonical paths make the string match in watches() work, since it compares the parent path
    // of the full names SQLite passes. canonical throws if the folder does not exist.
    const std::string folder = fs::canonical(f).string();
    folders_.insert(folder);
    // An entry is made even for an empty folder, so DiskModel still knows the folder.
    auto& files = initial_[folder];
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files[entry.path().filename().string()] = bytesOf(entry.path());
  }
  on_ = true;
}

void RecordingVfs::stop() {
  on_ = false;
}

void RecordingVfs::acknowledge() {
  // Acknowledgements outside recording are dropped.
  if (on_) events_.push_back({DiskEvent::Ack, {}, {}, 0, {}});
}

bool RecordingVfs::watches(const std::string& path, std::string& folder, std::string& name) const {
  if (!on_) return false;
  const fs::path p(path);
  // For example, "/d/T.TPS-journal" gives folder "/d" and name "T.TPS-journal".
  folder = p.parent_path().string();
  name = p.filename().string();
  return folders_.count(folder) > 0;
}

void RecordingVfs::note(DiskEvent e) {
  events_.push_back(std::move(e));
}

// The starting state is fully synced: each file gets an index into files_ with synced equal to
// current, and the name maps are copied into synced_.
DiskModel::DiskModel(const std::map<std::string, std::map<std::string, std::string>>& initial) {
  for (const auto& [folder, files] : initial) {
    // This keeps an empty folder present in synced_, so materialize still creates its directory.
    current_[folder];
    for (const auto& [name, bytes] : files) {
      current_[folder][name] = static_cast<int>(files_.size());
      files_.push_back({bytes, bytes, {}});
    }
  }
  synced_ = current_;
}

// A truncate resizes to the offset. A write past the end pads with zero bytes: 4 bytes, then 3
// written at offset 6, gives 9 bytes with zeros at 4 and 5.
void DiskModel::change(std::string& bytes, const Change& c) {
  const auto off = static_cast<std::size_t>(c.offset);
  if (c.truncate) {
    bytes.resize(off);
    return;
  }
  if (bytes.size() < off + c.data.size()) bytes.resize(off + c.data.size());
  std::memcpy(bytes.data() + off, c.data.data(), c.data.size());
}

// Resolves the event's name to a file index, adding the file as it now stands on disk if the name
// has not been seen.
int DiskModel::fileOf(const DiskEvent& e) {
  Names& names = current_[e.folder];
  auto it = names.find(e.name);
  if (it != names.end()) return it->second;
  // Opened without being created through the layer: it was put there by
  // other means (a rename) and counts as it stands on the disk now.
  const std::string bytes = bytesOf(fs::path(e.folder) / e.name);
  files_.push_back({bytes, bytes, {}});
  return names[e.name] = static_cast<int>(files_.size()) - 1;
}

void DiskModel::apply(const DiskEvent& e) {
  switch (e.kind) {
    case DiskEvent::Create:
      // The name is rebound to a new, empty file. A previous file stays in files_ and stays behind
      // the name in synced_ until a FolderSync.
      files_.push_back({});
      current_[e.folder][e.name] = static_cast<int>(files_.size()) - 1;
      break;
    case DiskEvent::Write:
    case DiskEvent::Truncate: {
      File& f = files_[fileOf(e)];
      Change c{e.kind == DiskEvent::Truncate, e.offset, e.data};
      change(f.current, c);
      f.pending.push_back(std::move(c));
      break;
    }
    case DiskEvent::Sync: {
      File& f = files_[fileOf(e)];
      // The current contents become durable and nothing remains pending for this file.
      f.synced = f.current;
      f.pending.clear();
      break;
    }
    case DiskEvent::Delete:
      // Only the live name goes; synced_ keeps it, so a cut before FolderSync brings the file
      // back.
      current_[e.folder].erase(e.name);
      break;
    case DiskEvent::FolderSync:
      // Copies the name map, that is the indices, not the contents; contents become durable only
      // through Sync.
      synced_[e.folder] = current_[e.folder];
      break;
    case DiskEvent::Ack:
      break;
  }
}

void DiskModel::materialize(const std::map<std::string, fs::path>& target,
                            std::mt19937* rng) const {
  for (const auto& [folder, names] : synced_) {
    // at() throws if a synced folder has no target.
    const fs::path& to = target.at(folder);
    fs::create_directories(to);
    for (const auto& [name, id] : names) {
      const File& f = files_[id];
      std::string bytes = f.synced;
      if (rng)
        for (const Change& c : f.pending)
          if ((*rng)() % 2) change(bytes, c);
      std::ofstream(to / name, std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  }
}

std::size_t DiskModel::unsynced() const {
  std::size_t n = 0;
  // Counts one for each pending change, plus one for each folder whose live names differ from its
  // synced ones.
  for (const File& f : files_) n += f.pending.size();
  for (const auto& [folder, names] : current_)
    if (synced_.count(folder) == 0 || synced_.at(folder) != names) ++n;
  return n;
}

}  // namespace vm::test
