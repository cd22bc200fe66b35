/*
 * Supplies BrewPageSource with its rows. A BrewReader, chosen by the view's key in setView, turns
 * an anchor and a count into an ordered run of records. The page moves build from those runs the
 * window of rows_ and the selected index sel_. Every move reads relative to records already held
 * (the first or last row, or a found record), never by offset, so a page stays in place as records
 * are added or removed around it. set is where rows and selection are replaced together, keeping
 * sel_ inside the rows, or at -1 when there are none.
 */
#include "brews/BrewPageSource.h"

#include <algorithm>
#include <optional>

namespace vm {

namespace {

// Reads a key's own order straight from the table. A null anchor means the first or last page, and
// a limit of 0 or less answers with an empty page without reaching the table.
class KeyOrderReader : public BrewReader {
 public:
  explicit KeyOrderReader(Table<BrewRecord>& t) : t_(t) {}
  Status after(const View& v, const BrewRecord* anchor, int n,
               std::vector<BrewRecord>& out) override {
    if (n <= 0) return none(out);
    return anchor ? t_.pageAfter(v, *anchor, n, out) : t_.firstPage(v, n, out);
  }
  Status before(const View& v, const BrewRecord* anchor, int n,
                std::vector<BrewRecord>& out) override {
    if (n <= 0) return none(out);
    return anchor ? t_.pageBefore(v, *anchor, n, out) : t_.lastPage(v, n, out);
  }
  Status from(const View& v, const FieldValue& value, int n,
              std::vector<BrewRecord>& out) override {
    if (n <= 0) return none(out);
    return t_.pageFrom(v, value, n, out);
  }

 private:
  // A limit of 0 would read every record: nothing is what was asked for.
  static Status none(std::vector<BrewRecord>& out) {
    out.clear();
    return Status::Ok;
  }
  Table<BrewRecord>& t_;
};

// Date Down (newest first), then unscored before scored, each group in the
// key's own order.  A position is (Date Down, scored, record); reading walks
// the groups (D, unscored), (D, scored), (older D, unscored) ... forward and
// the reverse backward, each group read through the date index with its Date
// Down and score named in the filter.
class DateOrderReader : public BrewReader {
 public:
  explicit DateOrderReader(Table<BrewRecord>& t) : t_(t) {}

  // With no anchor, one read of the key's first record gives the newest Date Down, and the walk
  // starts at that day's unscored group. An empty table or a failed read returns that status with
  // out left empty.
  Status after(const View& v, const BrewRecord* anchor, int n,
               std::vector<BrewRecord>& out) override {
    out.clear();
    if (n <= 0) return Status::Ok;
    if (anchor) return forward(v, anchor->dateDown, hasTastingScore(*anchor), anchor, n, out);
    std::vector<BrewRecord> top;
    if (Status s = t_.firstPage(v, 1, top); s != Status::Ok || top.empty()) return s;
    return forward(v, top.front().dateDown, false, nullptr, n, out);
  }

  // With no anchor, the oldest Date Down comes from the key's last record. The walk starts at that
  // day's scored group, which is the last group in forward order.
  Status before(const View& v, const BrewRecord* anchor, int n,
                std::vector<BrewRecord>& out) override {
    out.clear();
    if (n <= 0) return Status::Ok;
    if (anchor) return backward(v, anchor->dateDown, hasTastingScore(*anchor), anchor, n, out);
    std::vector<BrewRecord> bottom;
    if (Status s = t_.lastPage(v, 1, bottom); s != Status::Ok || bottom.empty()) return s;
    return backward(v, bottom.front().dateDown, true, nullptr, n, out);
  }

  // Finds the first record at or after value in the key, then starts at the beginning of that
  // record's Date Down, its unscored group. The page therefore begins with the whole day rather
  // than at the record itself.
  Status from(const View& v, const FieldValue& value, int n,
              std::vector<BrewRecord>& out) override {
    out.clear();
    if (n <= 0) return Status::Ok;
    std::vector<BrewRecord> at;
    if (Status s = t_.pageFrom(v, value, 1, at); s != Status::Ok || at.empty()) return s;
    return forward(v, at.front().dateDown, false, nullptr, n, out);
  }

 private:
  // Narrows the caller's view to one group. Its filter is kept and two conditions are added: Date
  // Down equal to day, and ALE:OVERALL above 0 for scored or at most 0 for unscored, matching
  // hasTastingScore.
  static View group(const View& v, DayNumber day, bool scored) {
    View g = v;
    g.filter.push_back({brew::kDateDown, FilterOp::Equal, std::int64_t{day}});
    g.filter.push_back(
        {brew::kOverall, scored ? FilterOp::Greater : FilterOp::LessOrEqual, std::int64_t{0}});
    return g;
  }
  // Adds a single condition on Date Down. forward and backward use it with Less and Greater to
  // find the neighbouring day.
  static View dates(const View& v, FilterOp op, DayNumber day) {
    View d = v;
    d.filter.push_back({brew::kDateDown, op, std::int64_t{day}});
    return d;
  }

  // Walks the groups forward from (day, scored), after `anchor` within the
  // first one; day 0 is the end of the key.
  Status forward(const View& v, DayNumber day, bool scored, const BrewRecord* anchor, int n,
                 std::vector<BrewRecord>& out) {
    std::optional<BrewRecord> a;
    if (anchor) a = *anchor;  // the anchor may be one of out's records
    out.clear();
    // Each pass reads at most the rows still wanted from one group, so reading stops as soon as
    // the page is full. Example with n = 5: day D holds 2 unscored brews and 1 scored, and the
    // next older day E holds 4 unscored. The passes read 2, then 1, then find E and read 2, and
    // the loop ends with 5.
    while (day != 0 && static_cast<int>(out.size()) < n) {
      const int wanted = n - static_cast<int>(out.size());
      std::vector<BrewRecord> part;
      const View g = group(v, day, scored);
      // Only the first group is read after the anchor; every later group is read from its start.
      Status s = a ? t_.pageAfter(g, *a, wanted, part) : t_.firstPage(g, wanted, part);
      if (s != Status::Ok) return s;
      out.insert(out.end(), part.begin(), part.end());
      a.reset();
      if (!scored) {
        scored = true;
        continue;
      }
      // The next older Date Down.
      std::vector<BrewRecord> next;
      // In the key's newest-first order, the first record with an earlier Date Down carries the
      // next older day. No record means the end of the list.
      if ((s = t_.firstPage(dates(v, FilterOp::Less, day), 1, next)) != Status::Ok) return s;
      day = next.empty() ? 0 : next.front().dateDown;
      scored = false;
    }
    return Status::Ok;
  }

  Status backward(const View& v, DayNumber day, bool scored, const BrewRecord* anchor, int n,
                  std::vector<BrewRecord>& out) {
    std::optional<BrewRecord> a;
    // Copied before any read, as in forward, because the anchor may be one of out's records; out
    // is replaced only at the end, from acc.
    if (anchor) a = *anchor;
    std::vector<BrewRecord> acc;
    while (day != 0 && static_cast<int>(acc.size()) < n) {
      const int wanted = n - static_cast<int>(acc.size());
      std::vector<BrewRecord> part;
      const View g = group(v, day, scored);
      Status s = a ? t_.pageBefore(g, *a, wanted, part) : t_.lastPage(g, wanted, part);
      if (s != Status::Ok) return s;
      // Each group read backward ends just before what acc already holds, so it goes in front and
      // acc stays in forward order.
      acc.insert(acc.begin(), part.begin(), part.end());
      a.reset();
      if (scored) {
        scored = false;
        continue;
      }
      // The next newer Date Down.
      std::vector<BrewRecord> previous;
      // The last record among the newer days is the oldest of them, which is the next newer day.
      // The walk enters that day at its scored group, its last group in forward order.
      if ((s = t_.lastPage(dates(v, FilterOp::Greater, day), 1, previous)) != Status::Ok) return s;
      day = previous.empty() ? 0 : previous.front().dateDown;
      scored = true;
    }
    out = std::move(acc);
    return Status::Ok;
  }

  Table<BrewRecord>& t_;
};

}  // namespace

std::unique_ptr<BrewReader> makeDateOrderReader(Table<BrewRecord>& table) {
  return std::make_unique<DateOrderReader>(table);
}
std::unique_ptr<BrewReader> makeKeyOrderReader(Table<BrewRecord>& table) {
  return std::make_unique<KeyOrderReader>(table);
}

BrewPageSource::BrewPageSource(Table<BrewRecord>& table, View view) : table_(table) {
  setView(std::move(view));
}

// Only the Date key needs the grouped walk. Rows read under the old view may not belong to the new
// one, so the page is emptied, and the next move, finding no rows, starts from first.
void BrewPageSource::setView(View view) {
  view_ = std::move(view);
  reader_ = view_.key == brew::kByDateKey ? makeDateOrderReader(table_) : makeKeyOrderReader(table_);
  rows_.clear();
  sel_ = -1;
}

// A field the definition cannot give reads as integer 0. row must index rows_, as nothing here
// checks it.
FieldValue BrewPageSource::field(int row, int number) const {
  auto v = getField(definition(), &rows_[static_cast<std::size_t>(row)], number);
  return v ? *v : FieldValue{std::int64_t{0}};
}

// The selection is clamped into the new rows, so callers may pass an old index or -1. An empty
// page always leaves sel_ at -1.
void BrewPageSource::set(std::vector<BrewRecord> rows, int at) {
  rows_ = std::move(rows);
  sel_ = rows_.empty() ? -1 : std::clamp(at, 0, size() - 1);
}

Status BrewPageSource::first(int n) {
  std::vector<BrewRecord> p;
  if (Status s = reader_->after(view_, nullptr, n, p); s != Status::Ok) return s;
  set(std::move(p), 0);
  return Status::Ok;
}

// The selection goes to the bottom row. On an empty result, at is -1 and set leaves no selection.
Status BrewPageSource::last(int n) {
  std::vector<BrewRecord> p;
  if (Status s = reader_->before(view_, nullptr, n, p); s != Status::Ok) return s;
  const int at = static_cast<int>(p.size()) - 1;
  set(std::move(p), at);
  return Status::Ok;
}

Status BrewPageSource::pageForward(int n) {
  if (rows_.empty()) return first(n);
  std::vector<BrewRecord> more;
  if (Status s = reader_->after(view_, &rows_.back(), n, more); s != Status::Ok) return s;
  // When no rows follow, the page stays and only the selection drops to the bottom row.
  if (more.empty()) {
    sel_ = size() - 1;
    return Status::Ok;
  }
  // A full read replaces the whole page and keeps the selected index. A short read means the end
  // was reached, so old rows fill the rest of the page and the last row is selected. Example with
  // n = 10: 4 rows follow, the 14 joined rows lose their first 4, and row 9 is selected.
  const bool full = static_cast<int>(more.size()) >= n;
  std::vector<BrewRecord> all = rows_;
  all.insert(all.end(), more.begin(), more.end());
  if (static_cast<int>(all.size()) > n) all.erase(all.begin(), all.end() - n);
  const int at =
      full ? std::min(sel_, static_cast<int>(all.size()) - 1) : static_cast<int>(all.size()) - 1;
  set(std::move(all), at);
  return Status::Ok;
}

Status BrewPageSource::pageBack(int n) {
  if (rows_.empty()) return first(n);
  std::vector<BrewRecord> more;
  if (Status s = reader_->before(view_, &rows_.front(), n, more); s != Status::Ok) return s;
  if (more.empty()) {
    sel_ = 0;
    return Status::Ok;
  }
  // Mirrors pageForward: new rows go in front, the page is cut back to its first n rows, and a
  // short read selects row 0.
  const bool full = static_cast<int>(more.size()) >= n;
  more.insert(more.end(), rows_.begin(), rows_.end());
  if (static_cast<int>(more.size()) > n) more.resize(static_cast<std::size_t>(n));
  const int at = full ? std::min(sel_, static_cast<int>(more.size()) - 1) : 0;
  set(std::move(more), at);
  return Status::Ok;
}

// Moves only the selection while it is above the bottom row. At the bottom, one record is read and
// the page scrolls by one, dropping rows from the top.
Status BrewPageSource::oneForward(int n) {
  if (rows_.empty()) return first(n);
  if (sel_ < size() - 1) {
    ++sel_;
    return Status::Ok;
  }
  std::vector<BrewRecord> next;
  if (Status s = reader_->after(view_, &rows_.back(), 1, next); s != Status::Ok) return s;
  if (next.empty()) return Status::Ok;
  // The page is appended to, then trimmed from the top to n rows but never below one, so the
  // record just read always stays.
  rows_.push_back(std::move(next.front()));
  while (size() > std::max(n, 1)) rows_.erase(rows_.begin());
  sel_ = size() - 1;
  return Status::Ok;
}

// Mirror of oneForward: the record before the top row goes in front, and rows are dropped from the
// bottom.
Status BrewPageSource::oneBack(int n) {
  if (rows_.empty()) return first(n);
  if (sel_ > 0) {
    --sel_;
    return Status::Ok;
  }
  std::vector<BrewRecord> previous;
  if (Status s = reader_->before(view_, &rows_.front(), 1, previous); s != Status::Ok) return s;
  if (previous.empty()) return Status::Ok;
  rows_.insert(rows_.begin(), std::move(previous.front()));
  while (size() > std::max(n, 1)) rows_.pop_back();
  sel_ = 0;
  return Status::Ok;
}

// The page starts at the first record at or after value and selects that record.
Status BrewPageSource::locate(const FieldValue& value, int n) {
  std::vector<BrewRecord> p;
  if (Status s = reader_->from(view_, value, n, p); s != Status::Ok) return s;
  if (p.empty()) return last(n);  // nothing so far on: the end of the list
  int at = 0;
  // Near the end of the list too few records follow, so the rest of the page is read from before
  // the found record, and the selection moves down by that many rows. Example with n = 10: 3
  // records are found and 7 are read before them, putting the found record at row 7.
  if (static_cast<int>(p.size()) < n) {
    std::vector<BrewRecord> before;
    if (Status s = reader_->before(view_, &p.front(), n - static_cast<int>(p.size()), before);
        s != Status::Ok)
      return s;
    at = static_cast<int>(before.size());
    before.insert(before.end(), p.begin(), p.end());
    p = std::move(before);
  }
  set(std::move(p), at);
  return Status::Ok;
}

// Re-reads the page from the record just above its top row. A changed or deleted top row is
// replaced by whatever now follows that position, and fresh copies replace all held rows.
Status BrewPageSource::refresh(int n) {
  if (rows_.empty()) return first(n);
  // The selection is kept by index, not by record.
  const int keep = sel_;
  std::vector<BrewRecord> previous, p;
  if (Status s = reader_->before(view_, &rows_.front(), 1, previous); s != Status::Ok) return s;
  // No record above means the page was at the start, so the read begins at the first record.
  Status s = reader_->after(view_, previous.empty() ? nullptr : &previous.front(), n, p);
  if (s != Status::Ok) return s;
  if (static_cast<int>(p.size()) < n) {
    // The end of the list moved up (a delete): show a full page again.
    if (p.empty()) {
      // Nothing follows any more, so the last page is shown, and set clamps the kept index into
      // it.
      if ((s = reader_->before(view_, nullptr, n, p)) != Status::Ok) return s;
    } else {
      std::vector<BrewRecord> before;
      if ((s = reader_->before(view_, &p.front(), n - static_cast<int>(p.size()), before)) !=
          Status::Ok)
        return s;
      // Rows read in front push the kept selection down by as many. Example with n = 10 and keep
      // 2: 6 rows remain, 4 are read before them, and row 6 is selected.
      const int shift = static_cast<int>(before.size());
      before.insert(before.end(), p.begin(), p.end());
      set(std::move(before), keep + shift);
      return Status::Ok;
    }
  }
  set(std::move(p), keep);
  return Status::Ok;
}

// Shows the record numbered number at row at of an n-row page. A record missing from the table, or
// left out of the view, gives a plain refresh instead.
Status BrewPageSource::showRecord(const FieldValue& number, int at, int n) {
  BrewRecord r;
  Status s = table_.fetchRecord(number, r);
  if (s == Status::NotFound) return refresh(n);
  if (s != Status::Ok) return s;
  // at is clamped to a row of the page, or to 0 when n is 0 or less.
  at = std::clamp(at, 0, std::max(n - 1, 0));
  // The record may be left out of this view (a filter, an empty key): it is
  // in it when it follows the record before it.
  std::vector<BrewRecord> before, after, probe;
  if ((s = reader_->before(view_, &r, 1, before)) != Status::Ok) return s;
  if ((s = reader_->after(view_, before.empty() ? nullptr : &before.back(), 1, probe)) !=
      Status::Ok)
    return s;
  // The record after its predecessor (or the first record, when it has none) must be this record,
  // compared by record number.
  if (probe.empty() || probe.front().recordNumber != r.recordNumber) return refresh(n);
  before.clear();
  // The record lands at row at when enough records precede it; a short read above puts it higher.
  if (at > 0 && (s = reader_->before(view_, &r, at, before)) != Status::Ok) return s;
  const int wanted = n - 1 - static_cast<int>(before.size());
  if (wanted > 0 && (s = reader_->after(view_, &r, wanted, after)) != Status::Ok) return s;
  const int missing = n - 1 - static_cast<int>(before.size() + after.size());
  // Near the end of the list too few records follow, so more are read above the earliest record
  // held. Example with n = 10 and at = 4: 4 are read before, 2 after, and the 3 missing are read
  // above, so the record sits at row 7.
  if (missing > 0) {
    std::vector<BrewRecord> earlier;
    const BrewRecord from = before.empty() ? r : before.front();
    if ((s = reader_->before(view_, &from, missing, earlier)) != Status::Ok) return s;
    earlier.insert(earlier.end(), before.begin(), before.end());
    before = std::move(earlier);
  }
  const int index = static_cast<int>(before.size());
  before.push_back(std::move(r));
  before.insert(before.end(), after.begin(), after.end());
  set(std::move(before), index);
  return Status::Ok;
}

Status BrewPageSource::resize(int n) {
  // A page always keeps at least one row.
  if (n < 1) n = 1;
  if (rows_.empty()) return first(n);
  // Shrinking drops rows from the bottom, or from the top once the selection is the bottom row, so
  // the selected record stays on the page.
  while (size() > n) {
    if (sel_ < size() - 1)
      rows_.pop_back();
    else {
      rows_.erase(rows_.begin());
      --sel_;
    }
  }
  // Growing reads below the page first. Near the end it also reads above, and the selection moves
  // down by the rows added in front.
  if (size() < n) {
    std::vector<BrewRecord> more;
    if (Status s = reader_->after(view_, &rows_.back(), n - size(), more); s != Status::Ok)
      return s;
    rows_.insert(rows_.end(), more.begin(), more.end());
  }
  if (size() < n) {
    std::vector<BrewRecord> more;
    if (Status s = reader_->before(view_, &rows_.front(), n - size(), more); s != Status::Ok)
      return s;
    sel_ += static_cast<int>(more.size());
    more.insert(more.end(), rows_.begin(), rows_.end());
    rows_ = std::move(more);
  }
  return Status::Ok;
}

}  // namespace vm
