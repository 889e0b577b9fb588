// A locale category set for one test, and put back afterwards. Where the
// system lacks the locale it is built with localedef (Debian's locales)
// into a folder of the temporary directory that LOCPATH names, and kept
// there for the next run, so the test runs everywhere.
#pragma once
#include <string>

class TestLocale {
 public:
  // `category` as for setlocale (LC_CTYPE, LC_NUMERIC); `name` such as
  // "de_DE.UTF-8", built from the definition `source` ("de_DE") in the
  // character map `charmap` ("UTF-8") when it is missing.
  TestLocale(int category, const std::string& name, const std::string& source,
             const std::string& charmap);
  ~TestLocale();
  TestLocale(const TestLocale&) = delete;
  TestLocale& operator=(const TestLocale&) = delete;
  bool ok() const { return ok_; }

 private:
  int category_;
  std::string was_;
  bool ok_ = false;
  bool locpath_ = false;
};
