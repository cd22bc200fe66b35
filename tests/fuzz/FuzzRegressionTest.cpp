// Every input the fuzzers were ever started from or tripped over, fed to the
// same checks in the normal test run: tests/fuzz/seeds/<reader>/ and
// tests/fuzz/regressions/<reader>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "FuzzChecks.h"

namespace {

namespace fs = std::filesystem;

// Pairs a folder name under seeds/ and regressions/ with the check run on every file in it; a
// check returns an empty string when everything held and a description of the failure otherwise.
struct Reader {
  const char* name;
  std::string (*check)(std::string_view);
};

// Each entry becomes one test instance named after its folder, so the names must stay unique and
// usable as test names.
const Reader readers[] = {
    {"settings", vm::fuzz::checkSettings},   {"pictures", vm::fuzz::checkPictures},
    {"decimal", vm::fuzz::checkDecimalText}, {"listformat", vm::fuzz::checkListFormat},
    {"sumpad", vm::fuzz::checkSumpad},       {"textrows", vm::fuzz::checkTextFileRows},
};

class FuzzInputs : public ::testing::TestWithParam<Reader> {
 protected:
  // Each instance runs in a fresh temporary folder, so files a check writes in the current folder
  // do not meet those of another run.
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("vm_fuzzin_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  // The old folder is restored before the removal, so the process is not left inside a folder that
  // no longer exists; a removal error is ignored so that leftovers cannot fail the test.
  void TearDown() override {
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path old_, dir_;
};

TEST_P(FuzzInputs, EveryKeptInputHoldsItsChecks) {
  const Reader& reader = GetParam();
  int inputs = 0;
  for (const char* kind : {"seeds", "regressions"}) {
    const fs::path folder = fs::path(VM_FUZZ_INPUTS) / kind / reader.name;
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      // Read whole and in binary, so carriage returns and NUL bytes reach the check unchanged.
      const std::string bytes(std::istreambuf_iterator<char>(in), {});
      EXPECT_EQ(reader.check(bytes), "") << entry.path();
      ++inputs;
    }
  }
  // A reader whose kept inputs went missing would pass here unseen.
  EXPECT_GT(inputs, 0) << "no inputs kept for " << reader.name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzInputs, ::testing::ValuesIn(readers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
