// Rpt_WebLinks: the web links with an address, in the order of their
// addresses (A to Z, case ignored), the name in bold above the address.
#pragma once

#include "reports/PagedReader.h"
#include "reports/ReportRun.h"

class QWidget;

namespace vm {

class WebLinksReport : public ReportRun {
 public:
  static constexpr const char* kProcedure = "Rpt_WebLinks";
  WebLinksReport();

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  std::int64_t expectedRecords() override;
  bool printNext() override;

 private:
  WebLinkTable links_;
  PagedReader<WebLinkRecord> reader_{links_};
  const WebLinkRecord* link_ = nullptr;
  report::Band detail_;
};

// Runs on its own: the browser that asks for it stays usable.
void Rpt_WebLinks(QWidget* caller = nullptr);

}  // namespace vm
