// Reads one view of a table a record at a time for a report, fetching a page
// of records per read, so the file is never held between the timer's slices
// (a writer in another window is not kept waiting by a report in preview).
#pragma once

#include <vector>

#include "store/Tables.h"

namespace vm {

template <class R>
class PagedReader {
 public:
  explicit PagedReader(Table<R>& table, int pageSize = 200) : table_(table), size_(pageSize) {}

  void setView(View view) { view_ = std::move(view); }
  const View& view() const { return view_; }

  // The next record of the view in key order, or nullptr at its end (a read
  // that fails ends it too: a report prints what it could read).  The
  // record stays valid until the next call.
  const R* next() {
    if (next_ >= rows_.size()) {
      if (exhausted_) return nullptr;
      const Status s = started_ ? table_.pageAfter(view_, rows_.back(), size_, rows_)
                                : table_.firstPage(view_, size_, rows_);
      started_ = true;
      next_ = 0;
      if (s != Status::Ok || rows_.empty()) {
        exhausted_ = true;
        rows_.clear();
        return nullptr;
      }
      if (static_cast<int>(rows_.size()) < size_) exhausted_ = true;
    }
    // The last row of a page stays in place as the next page's anchor.
    return &rows_[next_++];
  }

 private:
  Table<R>& table_;
  int size_;
  View view_;
  std::vector<R> rows_;
  std::size_t next_ = 0;
  bool started_ = false, exhausted_ = false;
};

}  // namespace vm
