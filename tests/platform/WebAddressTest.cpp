#include "platform/WebAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace vm {
namespace {

struct AddressCase {
  const char* stored;
  std::optional<const char*> handed;  // nothing: refused
};

std::ostream& operator<<(std::ostream& os, const AddressCase& c) {
  return os << '"' << c.stored << '"';
}

class WebAddressFilter : public ::testing::TestWithParam<AddressCase> {};

// Records what would have been handed to the desktop; no browser starts.
struct ShellRecorder {
  ShellRecorder() {
    setShellOpenHandler([this](const QString& a) {
      handed.push_back(a);
      return 33;
    });
  }
  ~ShellRecorder() { setShellOpenHandler({}); }
  std::vector<QString> handed;
};

TEST_P(WebAddressFilter, HandsOnlyWebAddressesToTheDesktop) {
  const AddressCase& c = GetParam();
  const std::optional<QString> result = webAddressToOpen(QString::fromUtf8(c.stored));
  ShellRecorder shell;
  const bool opened = OpenWebAddress(QString::fromUtf8(c.stored));
  if (c.handed) {
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toStdString(), *c.handed);
    EXPECT_TRUE(opened);
    ASSERT_EQ(shell.handed.size(), 1u);
    EXPECT_EQ(shell.handed[0].toStdString(), *c.handed);
  } else {
    EXPECT_FALSE(result) << result->toStdString();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(shell.handed.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, WebAddressFilter,
    ::testing::Values(
        AddressCase{"http://www.example.org", "http://www.example.org"},
        AddressCase{"https://www.example.org/recipes/ipa.html",
                    "https://www.example.org/recipes/ipa.html"},
        AddressCase{"ftp://ftp.example.org/pub/", "ftp://ftp.example.org/pub/"},
        AddressCase{"mailto:brewer@example.org", "mailto:brewer@example.org"},
        // Scheme and host compare without case; the path keeps its own.
        AddressCase{"HTTP://WWW.Example.ORG/Kits", "http://www.example.org/Kits"},
        // A stored text keeps trailing blanks out; leading ones are ignored too.
        AddressCase{"  http://www.example.org/  ", "http://www.example.org/"},
        // Bare host names are opened as http.
        AddressCase{"www.example.org", "http://www.example.org"},
        AddressCase{"homebrew.example.co.uk/forum?topic=12#last",
                    "http://homebrew.example.co.uk/forum?topic=12#last"},
        AddressCase{"192.168.0.10:8080/status", "http://192.168.0.10:8080/status"},
        AddressCase{"www.example.org:8080", "http://www.example.org:8080"},
        // A name that looks like a program goes to the browser as a site,
        // never to the desktop as a file.
        AddressCase{"notepad.exe", "http://notepad.exe"},
        // Blanks and quotes are escaped, so no browser command line can be
        // broken out of.
        AddressCase{"http://www.example.org/a b\"c", "http://www.example.org/a%20b%22c"},
        AddressCase{"mailto:brewer@example.org?subject=Spare yeast",
                    "mailto:brewer@example.org?subject=Spare%20yeast"},
        AddressCase{"https://bücher.example/", "https://xn--bcher-kva.example/"},
        // The primed text of a new link is a (hopeless) web address, harmless.
        AddressCase{"http://www.", "http://www."}));

INSTANTIATE_TEST_SUITE_P(
    Refused, WebAddressFilter,
    ::testing::Values(AddressCase{"", std::nullopt}, AddressCase{"   ", std::nullopt},
                      AddressCase{"file:///etc/passwd", std::nullopt},
                      AddressCase{"FILE:C:/Windows/System32/calc.exe", std::nullopt},
                      AddressCase{"javascript:alert(1)", std::nullopt},
                      AddressCase{"vbscript:msgbox", std::nullopt},
                      AddressCase{"data:text/html,<b>hi</b>", std::nullopt},
                      AddressCase{"shell:startup", std::nullopt},
                      AddressCase{"ms-settings:privacy", std::nullopt},
                      AddressCase{"C:\\Windows\\System32\\calc.exe", std::nullopt},
                      AddressCase{"\\\\server\\share\\setup.exe", std::nullopt},
                      AddressCase{"/usr/bin/xterm", std::nullopt},
                      AddressCase{"calc", std::nullopt},
                      AddressCase{"cmd.exe /c del *.*", std::nullopt},
                      AddressCase{"www.example.org & calc", std::nullopt},
                      AddressCase{"http://www.example.org\ncalc", std::nullopt},
                      AddressCase{"http:www.example.org", std::nullopt},
                      AddressCase{"http://", std::nullopt},
                      AddressCase{"https:///path-only", std::nullopt},
                      AddressCase{"mailto:", std::nullopt},
                      AddressCase{"//www.example.org", std::nullopt},
                      AddressCase{"brewer@example.org", std::nullopt},
                      AddressCase{"www..example.org", std::nullopt},
                      AddressCase{"-bad.example.org", std::nullopt}));

}  // namespace
}  // namespace vm
