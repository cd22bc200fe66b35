// A recording file layer for SQLite, for tests only: it sits over the real
// (unix) one and passes every call through, but writes down, in order, every
// write, truncation, sync, file creation, deletion and folder sync that
// touches the folders it watches.  From that log a DiskModel rebuilds what a
// disk would hold if the power had been cut after any entry: only what was
// synced survives (file contents by a sync of the file, names in a folder by
// a sync of the folder); unsynced writes are lost or, at will, some of them
// land.
//
// The folder syncs are seen where the real layer makes them: it opens the
// folder through its "openDirectory" system call, which is replaced by one
// that notes the sync first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace vm::test {

struct DiskEvent {
  enum Kind { Create, Write, Truncate, Sync, Delete, FolderSync, Ack } kind;
  std::string folder;       // the file's folder (or the synced folder)
  std::string name;         // the file's name in it
  std::int64_t offset = 0;  // Write: where; Truncate: the new size
  std::string data;         // Write: the bytes
};

class RecordingVfs {
 public:
  // Registers the layer as SQLite's default; every connection opened
  // afterwards goes through it.  One at a time.
  RecordingVfs();
  ~RecordingVfs();
  RecordingVfs(const RecordingVfs&) = delete;
  RecordingVfs& operator=(const RecordingVfs&) = delete;

  // Starts writing down what touches `folders` (canonical paths); the
  // files already there are taken as synced, names and contents.
  void start(const std::vector<std::filesystem::path>& folders);
  void stop();
  // While the cuts are checked nothing needs to reach the disk: syncs of
  // files and folders are then skipped, which makes a check many times
  // faster on a busy disk.  Only while not recording.
  void skipSyncs(bool skip) { skipSyncs_ = skip; }
  bool skippingSyncs() const { return skipSyncs_ && !on_; }
  // Marks the point where the program was told its last request is done.
  void acknowledge();

  const std::vector<DiskEvent>& events() const { return events_; }
  // The files present when recording started: folder -> name -> bytes.
  const std::map<std::string, std::map<std::string, std::string>>& initial() const {
    return initial_;
  }

  // Called by the layer's functions.
  bool watches(const std::string& path, std::string& folder, std::string& name) const;
  void note(DiskEvent e);

 private:
  bool on_ = false;
  bool skipSyncs_ = false;
  std::set<std::string> folders_;
  std::vector<DiskEvent> events_;
  std::map<std::string, std::map<std::string, std::string>> initial_;
};

// What the disk holds, replayed from the log.  Files are kept apart from the
// names that point at them, as on a real disk: a journal deleted but not yet
// synced out of its folder still has its synced contents behind the old
// name.
class DiskModel {
 public:
  explicit DiskModel(const std::map<std::string, std::map<std::string, std::string>>& initial);
  void apply(const DiskEvent& e);
  // Writes the files that survive a cut now into `target[folder]` for each
  // watched folder.  With `rng`, each write not yet synced lands or not at
  // random (in order); without, none of them does.
  void materialize(const std::map<std::string, std::filesystem::path>& target,
                   std::mt19937* rng) const;
  // Writes that a cut now would lose (or might keep).
  std::size_t unsynced() const;

 private:
  struct Change {
    bool truncate;
    std::int64_t offset;
    std::string data;
  };
  struct File {
    std::string synced;
    std::string current;
    std::vector<Change> pending;
  };
  static void change(std::string& bytes, const Change& c);
  int fileOf(const DiskEvent& e);

  std::vector<File> files_;
  using Names = std::map<std::string, int>;
  std::map<std::string, Names> current_, synced_;
};

}  // namespace vm::test
