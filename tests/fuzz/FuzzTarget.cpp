// One libFuzzer target around one of the checks in FuzzChecks.h, chosen by
// VM_FUZZ_CHECK when it is compiled.  A check that fails prints what did not
// hold and aborts, so libFuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The settings check writes its file in the current folder: one of our own.
  char folder[] = "/tmp/vm_fuzz_XXXXXX";
  if (::mkdtemp(folder)) std::filesystem::current_path(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure =
      VM_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failure.empty()) {
    std::fprintf(stderr, "check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
