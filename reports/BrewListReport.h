// The brew lists: ten reports that print the brew table two lines a brew,
// in the order of one key and for one subset, under one title.  They share
// this layout and differ only as their BrewListMember says; each member is
// described in the file of its procedure (Rpt_BrewsByBatchNo.cpp ...).
#pragma once

#include <string>
#include <vector>

#include "reports/ReportRun.h"
#include "store/Tables.h"

class QWidget;

namespace vm {

struct BrewListMember {
  enum class Layout { Standard, Cost, TasteScore };

  const char* procedure;  // also the progress window's settings section
  const char* title;
  int key;                // brew::kKeyBrewNumber ...
  Layout layout = Layout::Standard;
  float titleWidth = 115;
  bool inStockOnly = false;  // filter "ALE:StockOnHand=1"
  bool batchRange = false;   // GLO:PRINTFROM to GLO:PRINTTO
  bool kitInNameColumn = false;  // ALE:BREWKIT itself instead of LOC:BATCHNAME
  bool costLeft = false;         // the cost left-aligned, 14 wide
};

// The ten members in the order of the Reports menu.
const std::vector<const BrewListMember*>& brewListMembers();
const BrewListMember* brewListMember(const std::string& procedure);

class BrewListReport : public ReportRun {
 public:
  explicit BrewListReport(const BrewListMember& member);

  // The values the report computes, as last computed.
  const std::string& sugarString() const { return sugarStrg_; }
  const std::string& tempString() const { return tempStrg_; }
  const std::string& batchName() const { return batchName_; }
  const std::string& gravity() const { return gravity_; }
  const std::string& alcString() const { return alcStrg_; }

  // LOC:GRAVITY, LOC:ALCSTRG and LOC:BATCHNAME of a brew under the settings
  // in force.
  static std::string gravityDrop(const BrewRecord& brew);
  static std::string alcoholText(const BrewRecord& brew, int alcBasedOn);
  static std::string nameOf(const BrewRecord& brew);

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  std::int64_t expectedRecords() override;
  bool printNext() override;

 private:
  report::PageLayout pageLayout() const;
  report::Band detailBand();

  const BrewListMember& member_;
  BrewTable brews_;
  View view_;
  std::vector<BrewRecord> page_;
  std::size_t next_ = 0;
  bool started_ = false, exhausted_ = false;
  BrewRecord brew_;
  report::Band detail_;
  std::string sugarStrg_, tempStrg_, batchName_, gravity_, alcStrg_;
};

// Starts the brew list `procedure` names; nullptr for an unknown name.
ReportRun* startBrewList(const std::string& procedure, QWidget* caller = nullptr);

// The procedures, each started on its own (the frame's Reports menu).
void Rpt_BrewsByBatchNo(QWidget* caller = nullptr);
void Rpt_BrewsByRecordNo(QWidget* caller = nullptr);
void Rpt_BrewsByKitRecipe(QWidget* caller = nullptr);
void Rpt_BrewsByDateDown(QWidget* caller = nullptr);
void Rpt_BrewsByCost(QWidget* caller = nullptr);
void Rpt_ByTasteScore(QWidget* caller = nullptr);
void Rpt_ByBatchNoSelRange(QWidget* caller = nullptr);
void Rpt_ByBatchNumberInStock(QWidget* caller = nullptr);
void Rpt_ByRecordNumberInStock(QWidget* caller = nullptr);
void Rpt_ByTasteScoreInstock(QWidget* caller = nullptr);

}  // namespace vm
