// Damaged and hostile input: the reader keeps what it can read, says the
// input was damaged, and never crashes, hangs or runs away with memory.
// Inputs the fuzzer once tripped over are kept in tests/fuzz/rtf_regressions
// and read here on every run.
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <chrono>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/richtext/Rtf.h"

namespace {

std::string repeat(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

struct BadCase {
  const char* name;
  std::string rtf;
  std::string text;  // what is read all the same
  bool ok;           // whether the reader calls the input sound
};

std::string garbage(unsigned seed, size_t n) {
  std::mt19937 gen(seed);
  std::string s = "{\\rtf1 ";
  for (size_t i = 0; i < n; ++i) s += static_cast<char>(gen() & 0xFF);
  return s;
}

const BadCase badCases[] = {
    {"truncated in text", "{\\rtf1 Hello wor", "Hello wor", false},
    {"truncated in a control word", "{\\rtf1 Hello\\par wor\\b", "Hello\nwor", false},
    {"truncated after backslash", "{\\rtf1 Hello\\", "Hello", false},
    {"truncated hex", "{\\rtf1 Hello\\'e", "Helloe", false},
    {"bad hex", "{\\rtf1 a\\'zzb}", "azzb", false},
    {"truncated font table", "{\\rtf1{\\fonttbl{\\f0 Ari", "", false},
    {"text after the document ends", "{\\rtf1 kept}not kept", "kept", true},
    {"extra closing braces", "{\\rtf1 a}}}}b", "a", true},
    {"unbalanced opening braces", "{\\rtf1 a{{{b", "ab", false},
    {"deep nesting", "{\\rtf1 " + repeat("{", 100000) + "deep" + repeat("}", 100000) + " end}",
     "deep end", true},
    {"deep nesting never closed", "{\\rtf1 " + repeat("{\\b ", 50000) + "x", "x", false},
    {"huge parameters",
     "{\\rtf1\\fs99999999999999999999999999 a\\li-99999999999999999999 b\\uc999999999 "
     "\\u99999999999c}",
     "ab\xef\xbf\xbf", true},
    {"binary beyond the end", "{\\rtf1 a\\bin999999999 zzz", "a", false},
    {"negative binary length", "{\\rtf1 a\\bin-5 b}", "ab", true},
    {"huge tables",
     "{\\rtf1{\\colortbl" + repeat(";", 100000) + "}{\\fonttbl" + repeat("{\\f9 x;}", 10000) +
         "}ok}",
     "ok", true},
    {"many tab stops", "{\\rtf1 " + repeat("\\tx100", 100000) + repeat("{", 200) + "t}", "t",
     false},
    {"unicode skip past a group end", "{\\rtf1 {\\uc5\\u8364}x}", "\xe2\x82\xacx", true},
    {"control characters in plain text", std::string("\x00\x01\x02 plain", 9), " plain", true},
    {"long control word", "{\\rtf1 \\" + repeat("a", 100000) + " x}", "x", true},
    {"lone surrogate", "{\\rtf1 \\u-10180?}", "?", true},
};

class Bad : public testing::TestWithParam<BadCase> {};

TEST_P(Bad, ReadsWhatItCan) {
  const auto start = std::chrono::steady_clock::now();
  QTextDocument doc;
  EXPECT_EQ(vm::rtf::read(GetParam().rtf, doc), GetParam().ok);
  EXPECT_EQ(vm::rtf::plainText(GetParam().rtf), GetParam().text);
  // Linear time: even the largest case here reads in well under a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // What was read can be written again.
  vm::rtf::write(doc);
}

INSTANTIATE_TEST_SUITE_P(Input, Bad, testing::ValuesIn(badCases),
                         [](const testing::TestParamInfo<BadCase>& i) {
                           std::string n;
                           for (const char* p = i.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST(RtfRobustness, RandomBytesNeverCrash) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const std::string s = garbage(seed, 2000);
    QTextDocument doc;
    vm::rtf::read(s, doc);
    vm::rtf::plainText(s);
    const std::string again = vm::rtf::write(doc);
    QTextDocument back;
    EXPECT_TRUE(again.empty() || vm::rtf::read(again, back)) << "seed " << seed;
    EXPECT_EQ(vm::rtf::write(back), again) << "seed " << seed;
  }
}

TEST(RtfRobustness, FuzzerFindingsStayFixed) {
  const QDir dir(QStringLiteral(RTF_REGRESSIONS));
  const QStringList files = dir.entryList(QDir::Files);
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray data = f.readAll();
    const std::string s(data.constData(), static_cast<size_t>(data.size()));
    QTextDocument doc;
    vm::rtf::read(s, doc);
    vm::rtf::plainText(s);
    const std::string again = vm::rtf::write(doc);
    QTextDocument back;
    // Our own output always reads back whole, and to what it was written
    // from: writing it again gives the same RTF.
    EXPECT_TRUE(again.empty() || vm::rtf::read(again, back)) << name.toStdString();
    EXPECT_EQ(vm::rtf::write(back), again) << name.toStdString();
  }
}

}  // namespace
