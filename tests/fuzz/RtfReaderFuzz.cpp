// libFuzzer target for the RTF reader: whatever the bytes, reading must not
// crash, hang or run away with memory, and what we then write must read
// back whole, to a document that writes the same RTF again.  Built only with -DVM_FUZZ=ON and
// clang; run by bench/fuzz.sh.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/richtext/Rtf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "rtf_fuzz";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // fonts for QTextDocument; lives for the run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  QTextDocument doc;
  vm::rtf::read(in, doc);
  vm::rtf::plainText(in);
  vm::rtf::holdsAnything(in);
  const std::string out = vm::rtf::write(doc);
  if (!out.empty()) {
    QTextDocument back;
    if (!vm::rtf::read(out, back)) std::abort();    // our own RTF is never damaged
    if (vm::rtf::write(back) != out) std::abort();  // and reads back to what was written
  }
  return 0;
}
