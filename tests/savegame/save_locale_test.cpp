// The save file's bytes do not depend on the language: the real writer and reader, run in a
// process whose LANG and LC_ALL name another locale, write the same bytes as under C and read
// back what they wrote.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct LocaleCase {
  const char* Name;
  // The name localedef gives a locale built from its source and charmap.
  const char* Source;
  const char* Charmap;
  // What the probe prints of the locale's numbers, to show it really was in force.
  const char* Numbers;
};

void PrintTo(const LocaleCase& locale, std::ostream* out) {
  *out << locale.Name;
}

// German groups thousands with "." and writes "," for decimals, Turkish has the dotless i,
// Egyptian Arabic groups with ","; C is the reference.
const LocaleCase Locales[] = {
    {"de_DE.UTF-8", "de_DE", "UTF-8", "decimal_point=, thousands_sep=.\n"},
    {"tr_TR.UTF-8", "tr_TR", "UTF-8", "decimal_point=, thousands_sep=.\n"},
    {"ar_EG.UTF-8", "ar_EG", "UTF-8", "decimal_point=. thousands_sep=,\n"},
    {"C", nullptr, nullptr, "decimal_point=. thousands_sep=\n"},
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs program with args and the environment of this process plus extra; returns the exit
// status and fills output with its standard output.
int RunProgram(const std::vector<std::string>& args,
               const std::map<std::string, std::string>& extra, std::string& output) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) {
      variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
  }
  for (const auto& [name, value] : extra) {
    variables[name] = value;
  }
  // LC_ALL decides every category; LANGUAGE would only choose message catalogues.
  for (const char* name : {"LC_CTYPE", "LC_NUMERIC", "LANGUAGE"}) {
    variables.erase(name);
  }
  std::vector<std::string> environment;
  for (const auto& [name, value] : variables) {
    environment.push_back(name + "=" + value);
  }
  std::vector<char*> argv;
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : environment) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return -1;
  }
  char buffer[256];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveFileUnderLocale : public ::testing::TestWithParam<LocaleCase> {
 public:
  // The locales are built once into a private folder (LOCPATH), so the test needs neither root
  // nor locales generated on the machine.
  static void SetUpTestSuite() {
    std::string made = (fs::temp_directory_path() / "brenvik_locale_XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr) << made;
    root_ = made;
    fs::create_directories(root_ / "locales");
    for (const LocaleCase& locale : Locales) {
      if (locale.Source == nullptr) {
        continue;
      }
      std::string ignored;
      const int status = RunProgram({"/usr/bin/localedef", "-i", locale.Source, "-f",
                                     locale.Charmap, (root_ / "locales" / locale.Name).string()},
                                    {}, ignored);
      // localedef warns (status 1) about details of some sources and still writes the locale.
      built_[locale.Name] = (status == 0 || status == 1) &&
                            fs::exists(root_ / "locales" / locale.Name / "LC_NUMERIC");
    }
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

 protected:
  static inline fs::path root_;
  static inline std::map<std::string, bool> built_;

  // The probe's files under locale, by name; fails the test if the probe did not run there.
  std::map<std::string, std::string> FilesUnder(const LocaleCase& locale) {
    const fs::path out = root_ / (std::string("out_") + locale.Name);
    fs::create_directories(out);
    std::string output;
    const int status = RunProgram(
        {BRENVIK_SAVE_LOCALE_PROBE, out.string()},
        {{"LANG", locale.Name}, {"LC_ALL", locale.Name}, {"LOCPATH", (root_ / "locales").string()}},
        output);
    EXPECT_EQ(status, 0) << "the probe failed under " << locale.Name;
    EXPECT_EQ(output, locale.Numbers)
        << locale.Name << " was not in force in the probe: " << output;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(out)) {
      files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
  }
};

TEST_P(SaveFileUnderLocale, WritesAndReadsTheSameBytesAsUnderC) {
  const LocaleCase& locale = GetParam();
  if (locale.Source != nullptr) {
    ASSERT_TRUE(built_[locale.Name])
        << "localedef could not build " << locale.Name << " (Debian package: locales)";
  }
  const std::map<std::string, std::string> reference = FilesUnder(Locales[3]);
  const std::map<std::string, std::string> files = FilesUnder(locale);
  ASSERT_EQ(files.size(), 48u);
  ASSERT_EQ(files.size(), reference.size());
  // The games hold four-digit row codes, the numbers a locale would group.
  bool sawFourDigitCode = false;
  const std::regex fourDigitCode("1[0-9]{3}");
  for (const auto& [name, bytes] : reference) {
    SCOPED_TRACE(name);
    ASSERT_EQ(files.count(name), 1u);
    EXPECT_EQ(files.at(name), bytes);
    sawFourDigitCode = sawFourDigitCode || std::regex_search(bytes, fourDigitCode);
    if (name.rfind("again_", 0) == 0) {
      // Read back under the locale and written again: the same bytes.
      EXPECT_EQ(bytes, reference.at("game_" + name.substr(6)));
    }
  }
  EXPECT_TRUE(sawFourDigitCode);
}

INSTANTIATE_TEST_SUITE_P(Locales, SaveFileUnderLocale, ::testing::ValuesIn(Locales),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                           std::string name = info.param.Name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) {
                               c = '_';
                             }
                           }
                           return name;
                         });

}  // namespace
