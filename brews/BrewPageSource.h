// BrewPageSource: the pages of brews the brew browser lists, for every one of
// its tabs.  Five tabs list in the order of one BREWSV3 key and read it as any
// browse list does.  The Date tab orders by Date Down (newest first) and,
// within one Date Down, by whether the brew has a tasting score: brews
// without a score (ALE:OVERALL of 0 or less) come first, then those with one,
// as the expression "ALE:Overall > 0" sorts when false comes before true.
// Inside each of those groups brews keep the key's own order.  No index holds
// that second level, so the Date order is read group by group: each read
// names the Date Down and the score condition, which SQLite answers from the
// date index, and a page costs a few short reads whatever the table's size.
//
// The page moves (first, last, page and row either way, locate, refresh,
// showRecord, resize) are those of TablePageSource, written once here over
// either way of reading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/browse/PageSource.h"
#include "store/Records.h"
#include "store/Tables.h"

namespace vm {

// One way of reading brews in an order: pages after or before a record of
// that order, or from a value of the key's component.  Pages are always in
// the order, whichever way they were read.
class BrewReader {
 public:
  virtual ~BrewReader() = default;
  // Up to n records after `anchor` (from the start when null).
  virtual Status after(const View& view, const BrewRecord* anchor, int n,
                       std::vector<BrewRecord>& out) = 0;
  // Up to n records before `anchor` (up to the end when null).
  virtual Status before(const View& view, const BrewRecord* anchor, int n,
                        std::vector<BrewRecord>& out) = 0;
  // Up to n records from the first one at or after `value` of the key.
  virtual Status from(const View& view, const FieldValue& value, int n,
                      std::vector<BrewRecord>& out) = 0;
};

// The Date tab's order over `table` (see above); the view's key must be
// ALE:ByDateKey, its filter applies to every group.
std::unique_ptr<BrewReader> makeDateOrderReader(Table<BrewRecord>& table);
// A key's own order.
std::unique_ptr<BrewReader> makeKeyOrderReader(Table<BrewRecord>& table);

// Whether the Date tab's second level counts the brew as scored.
inline bool hasTastingScore(const BrewRecord& r) {
  return r.overall > 0;
}

class BrewPageSource : public PageSource {
 public:
  BrewPageSource(Table<BrewRecord>& table, View view);

  const BrewRecord& row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
  const std::vector<BrewRecord>& rows() const { return rows_; }
  const BrewRecord* current() const {
    return sel_ >= 0 && sel_ < size() ? &rows_[static_cast<std::size_t>(sel_)] : nullptr;
  }
  // Replaces the highlighted record's copy (after it was written).
  void replaceCurrent(const BrewRecord& r) {
    if (sel_ >= 0 && sel_ < size()) rows_[static_cast<std::size_t>(sel_)] = r;
  }

  const TableDef& definition() const override { return BrewRecord::definition(); }
  const View& view() const override { return view_; }
  void setView(View view) override;
  int size() const override { return static_cast<int>(rows_.size()); }
  int selected() const override { return sel_; }
  void select(int row) override {
    if (row >= 0 && row < size()) sel_ = row;
  }
  FieldValue field(int row, int number) const override;
  FieldValue recordNumber(int row) const override {
    return FieldValue{std::int64_t{rows_[static_cast<std::size_t>(row)].recordNumber}};
  }

  Status first(int n) override;
  Status last(int n) override;
  Status pageForward(int n) override;
  Status pageBack(int n) override;
  Status oneForward(int n) override;
  Status oneBack(int n) override;
  Status locate(const FieldValue& value, int n) override;
  Status refresh(int n) override;
  Status showRecord(const FieldValue& recordNumber, int at, int n) override;
  Status resize(int n) override;
  Status count(std::int64_t& result) override { return table_.count(view_, result); }
  const std::string& errorText() const override { return table_.errorText(); }

 private:
  void set(std::vector<BrewRecord> rows, int at);

  Table<BrewRecord>& table_;
  View view_;
  std::unique_ptr<BrewReader> reader_;
  std::vector<BrewRecord> rows_;
  int sel_ = -1;
};

}  // namespace vm
