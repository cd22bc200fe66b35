// Reference page dumps: a report's page list, dumped as text, compared with
// a committed file.  With VM_WRITE_REFERENCES set the file is written
// instead; a missing file fails and prints the command that writes it; a
// changed one fails at the first line that differs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vm::test {

inline void expectMatchesReference(const std::string& file, const std::string& dump,
                                   const std::string& writeCommand) {
  if (std::getenv("VM_WRITE_REFERENCES")) {
    std::ofstream(file, std::ios::binary) << dump;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no reference file " << file << "; write it with:\n  VM_WRITE_REFERENCES=1 "
                  << writeCommand;
    return;
  }
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == dump) return;
  std::istringstream a(expected.str()), b(dump);
  std::string la, lb;
  int line = 1;
  while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
  ADD_FAILURE() << file << " differs at line " << line << "\n  expected: " << la
                << "\n  printed:  " << lb;
}

}  // namespace vm::test
